#include "app/zelvar_app.h"
#include "display_mode_printer.h"
#include "settings/app_settings.h"
#include "settings_reset.h"
#include "ui/questionnaire/home_screen.h"
#include "ui/questionnaire/home_screen_state.h"
#include "ui/settings/mode_entry.h"
#include "ui/settings/settings_screen.h"
#include "ui/widgets/material_icon.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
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
    void themeComesFromTheGreenSeed();
    void iconFontIsEmbedded();
    void settingsOpenOnTopAndComeBack();
    void qtOwnTextsArePolish();
};

void TestZelvarApp::initTestCase()
{
    ZelvarApp::configure(*qApp);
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
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
}

void TestZelvarApp::themeComesFromTheGreenSeed()
{
    QVERIFY(!qApp->styleSheet().isEmpty());
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    // A green hue, dark enough for white text on it.
    QVERIFY2(highlight.hslHue() > 90 && highlight.hslHue() < 150, qPrintable(highlight.name()));
    QVERIFY(highlight.lightness() < 128);
    QCOMPARE(QApplication::palette().color(QPalette::HighlightedText), QColor(Qt::white));
}

void TestZelvarApp::iconFontIsEmbedded()
{
    QVERIFY(loadMaterialIconFont());
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Material Icons")));
    const QFontMetrics metrics(materialIconFont(24));
    for (const auto* name : {u"refresh", u"settings", u"warning_amber_rounded", u"cookie", u"wc"}) {
        const QString glyph = materialGlyph(QStringView(name));
        QVERIFY(!glyph.isEmpty());
        QVERIFY2(metrics.inFont(glyph.front()), qPrintable(QStringView(name).toString()));
    }
    QVERIFY(materialGlyph(u"no_such_icon").isEmpty());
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
    QCOMPARE(home->field(FormField::sen)->text(), QStringLiteral("3"));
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
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text().remove(u'&').section(u'\t', 0, 0);
    for (const QString& expected :
         {QStringLiteral("Cofnij"), QStringLiteral("Wklej"), QStringLiteral("Zaznacz wszystko")})
        QVERIFY2(texts.contains(expected), qPrintable(texts.join(QStringLiteral(", "))));
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("Anuluj"));
    QCOMPARE(QLocale().language(), QLocale::Polish);
}

QTEST_MAIN(TestZelvarApp)
#include "tst_zelvar_app.moc"
