#include "warning_guard.h"

#include <array>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QtGlobal>
#include <string_view>

namespace zelvar {

namespace {

// Messages that are not faults of ours, the start of each.
constexpr std::array allowed{
    // The offscreen platform has no window manager to hand sizes to, raise a window with or grab
    // the keyboard for; the xcb and Windows platforms do.
    std::u16string_view(u"This plugin does not support propagateSizeHints()"),
    std::u16string_view(u"This plugin does not support raise()"),
    std::u16string_view(u"This plugin does not support grabbing the keyboard"),
    std::u16string_view(u"This plugin does not support setting window opacity"),
    // A test machine's environment, not the application: CI runs as root without a session.
    std::u16string_view(u"QStandardPaths: XDG_RUNTIME_DIR not set"),
    std::u16string_view(u"QStandardPaths: runtime directory"),
};

QtMessageHandler previous = nullptr;
QStringList expected;

void guard(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (previous)
        previous(type, context, message);
    if (type != QtWarningMsg && type != QtCriticalMsg)
        return;
    for (const std::u16string_view start : allowed) {
        if (message.startsWith(QStringView(start)))
            return;
    }
    for (qsizetype i = 0; i < expected.size(); ++i) {
        if (message.startsWith(expected[i])) {
            expected.removeAt(i);
            return;
        }
    }
    const QByteArray text = "a warning: " + message.toUtf8();
    QTest::qFail(text.constData(), context.file ? context.file : __FILE__,
                 context.file ? context.line : __LINE__);
}

} // namespace

void expectWarning(const QString& start)
{
    expected << start;
}

void failOnWarnings()
{
    if (previous)
        return;
    previous = qInstallMessageHandler(guard);
}

} // namespace zelvar
