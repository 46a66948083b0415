#include "link_guard.h"

#include <QDesktopServices>
#include <QStringList>

namespace zelvar {

namespace {
// Every scheme a link in the application could carry, and those a system opener hands to
// another program on its own.
const QStringList guardedSchemes{QStringLiteral("http"),   QStringLiteral("https"), QStringLiteral("file"),
                                 QStringLiteral("mailto"), QStringLiteral("ftp"),   QStringLiteral("tel"),
                                 QStringLiteral("sms"),    QStringLiteral("data")};
} // namespace

LinkGuard::LinkGuard(QObject* parent) : QObject(parent)
{}

LinkGuard::~LinkGuard()
{
    setActive(false);
}

void LinkGuard::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    for (const QString& scheme : guardedSchemes) {
        if (active)
            QDesktopServices::setUrlHandler(scheme, this, "stop");
        else
            QDesktopServices::unsetUrlHandler(scheme);
    }
}

void LinkGuard::stop(const QUrl&)
{
    ++m_stopped;
}

} // namespace zelvar
