// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "app/zelvar_app.h"
#include "display_mode_printer.h"
#include "settings/app_settings.h"
#include "settings_reset.h"
#include "stand_window.h"
#include "ui/questionnaire/home_screen.h"
#include "ui/settings/mode_entry.h"
#include "ui/settings/settings_screen.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/widgets/entry_field.h"
#include "ui/widgets/material_icon.h"
#include "ui/widgets/metrics.h"
#include "warning_guard.h"

#include <functional>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace zelvar;

class TestZelvarApp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void windowIsConfigured();
    void firstFrameIsToldOnce_data();
    void firstFrameIsToldOnce();
    void themeComesFromTheGreenSeed();
    void iconsAreBuiltIn();
    void settingsOpenOnTopAndComeBack();
    void qtOwnTextsArePolish();
};

void TestZelvarApp::initTestCase()
{
    prepareAppTest();
}

void TestZelvarApp::cleanup()
{
    resetSettings();
}

void TestZelvarApp::windowIsConfigured()
{
    ZelvarApp window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Zelvar"));
    QCOMPARE(window.currentScreen(), window.homeScreen());
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral(ZELVAR_VERSION));
    // Polled rather than checked once, so an icon that arrives only after the window is exposed
    // still passes.
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
}

void TestZelvarApp::firstFrameIsToldOnce_data()
{
    QTest::addColumn<FrontEnd>("frontEnd");
    QTest::newRow("desktop") << FrontEnd::form;
    QTest::newRow("stand") << FrontEnd::walkUp;
}

// What waits for the first frame (a stand's printer and counts) is made once it is painted, and
// only then: not before the window shows, and not again with each later frame.
void TestZelvarApp::firstFrameIsToldOnce()
{
    QFETCH(FrontEnd, frontEnd);
    ZelvarApp window(frontEnd);
    QSignalSpy painted(&window, &ZelvarApp::firstFramePainted);
    QCoreApplication::processEvents();
    QVERIFY(painted.isEmpty());
    window.show();
    QTRY_COMPARE(painted.size(), 1);
    window.repaint();
    window.resize(window.size() + QSize(10, 10));
    QCoreApplication::processEvents();
    QCOMPARE(painted.size(), 1);
}

void TestZelvarApp::themeComesFromTheGreenSeed()
{
    // No sheet over the whole application, which would polish every widget: the fields draw
    // their frame themselves, as tall as metrics says.
    QVERIFY(qApp->styleSheet().isEmpty());
    const EntryField field(FieldKind::outlined);
    QCOMPARE(field.sizeHint().height(), 22 + metrics::fieldFrame());
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    // A green hue, dark enough for white text on it.
    QVERIFY2(highlight.hslHue() > 90 && highlight.hslHue() < 150, qPrintable(highlight.name()));
    QVERIFY(highlight.lightness() < 128);
    QCOMPARE(QApplication::palette().color(QPalette::HighlightedText), QColor(Qt::white));
}

namespace {

// Where the icon paints: its opaque pixels in a square of the side.
QImage inked(int side, const std::function<void(QPainter&, const QRect&)>& paint)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; without the fill, leftover pixels could count as
    // ink.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, image.rect());
    return image;
}

} // namespace

// The icons are outlines built into the program: each covers the pixels the font's own glyph
// covers, drawn the way the font drew it, with no font registered at start-up.
void TestZelvarApp::iconsAreBuiltIn()
{
    const QString fontFile =
        QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
    const int id = QFontDatabase::addApplicationFont(fontFile);
    if (id < 0)
        QSKIP("the Material Icons font is not installed to compare with");
    QFont font(QFontDatabase::applicationFontFamilies(id).constFirst());
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setHintingPreference(QFont::PreferNoHinting);
    const std::pair<const char16_t*, char16_t> icons[] = {
        {u"refresh", 0xe5d5}, {u"settings", 0xe8b8}, {u"check_circle", 0xe86c}, {u"cake", 0xe7e9}};
    constexpr int side = 48;
    font.setPixelSize(side);
    for (const auto& [name, codepoint] : icons) {
        const QImage ours = inked(side, [name = name](QPainter& painter, QRect rect) {
            paintMaterialIcon(painter, rect, QStringView(name), Qt::black);
        });
        const QImage theirs = inked(side, [&font, codepoint = codepoint](QPainter& painter, QRect rect) {
            painter.setFont(font);
            painter.drawText(rect, Qt::AlignCenter, QString(QChar(codepoint)));
        });
        int both = 0;
        int either = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const bool a = qAlpha(ours.pixel(x, y)) > 128;
                const bool b = qAlpha(theirs.pixel(x, y)) > 128;
                both += a && b;
                either += a || b;
            }
        }
        QVERIFY2(either > 0 && both * 10 >= either * 9,
                 qPrintable(QStringView(name).toString() + u' ' + QString::number(both) + u'/' +
                            QString::number(either)));
    }
    QFontDatabase::removeApplicationFont(id);
    QVERIFY(materialIconPath(u"no_such_icon").isEmpty());
}

void TestZelvarApp::settingsOpenOnTopAndComeBack()
{
    ZelvarApp window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    HomeScreen* home = window.homeScreen();
    home->state()->setSen(3);
    home->state()->onSenInput(QStringLiteral("8"));

    QTest::mouseClick(home->findChild<QToolButton*>(QStringLiteral("settingsButton")), Qt::LeftButton);
    auto* settings = qobject_cast<SettingsScreen*>(window.currentScreen());
    QVERIFY(settings);
    QTest::mouseClick(settings->findChild<ModeEntry*>(QStringLiteral("modeEntry_klasyczny")), Qt::LeftButton);
    // The questionnaire underneath follows at once, while the settings stay open.
    QCOMPARE(home->field(answerFieldOf(Habit::sleep))->text(), QStringLiteral("3"));
    QCOMPARE(window.currentScreen(), settings);

    QTest::mouseClick(settings->findChild<QToolButton*>(QStringLiteral("backButton")), Qt::LeftButton);
    QCOMPARE(window.currentScreen(), home);
    QCOMPARE(home->state()->answer(Habit::sleep), std::optional<qint64>(3));
    QTRY_VERIFY(home->findChild<QLineEdit*>(QStringLiteral("senField"))->isVisible());

    // Opening again shows the mode now in force; Escape goes back too.
    QTest::mouseClick(home->findChild<QToolButton*>(QStringLiteral("settingsButton")), Qt::LeftButton);
    auto* again = qobject_cast<SettingsScreen*>(window.currentScreen());
    QVERIFY(again->findChild<ModeEntry*>(QStringLiteral("modeEntry_klasyczny"))->isSelected());
    QTest::keyClick(window.currentScreen()->focusWidget() ? window.currentScreen()->focusWidget() : again,
                    Qt::Key_Escape);
    QCOMPARE(window.currentScreen(), home);
}

// Qt's own menus and buttons speak the application's language, from the catalogue built in.
void TestZelvarApp::qtOwnTextsArePolish()
{
    QLineEdit field;
    field.setText(QStringLiteral("abc"));
    // The caller owns this menu. Declared after the field, it is destroyed first, while the field
    // still exists.
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    // Mnemonic marks and the shortcut after the tab are cut off before comparing:
    // "&Cofnij\tCtrl+Z" would become "Cofnij".
    for (const QAction* action : menu->actions())
        texts << action->text().remove(u'&').section(u'\t', 0, 0);
    for (const QString& expected :
         {QStringLiteral("Cofnij"), QStringLiteral("Wklej"), QStringLiteral("Zaznacz wszystko")})
        QVERIFY2(texts.contains(expected), qPrintable(texts.join(QStringLiteral(", "))));
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("Anuluj"));
    // A default-constructed QLocale is the application's default locale, so this checks the
    // setting that number and date formatting falls back on.
    QCOMPARE(QLocale().language(), QLocale::Polish);
}

// Creates the QApplication before running the slots, which is why initTestCase() can already use
// qApp.
QTEST_MAIN(TestZelvarApp)
#include "tst_zelvar_app.moc"
