#include "app/zelvar_app.h"
#include "ui/questionnaire/home_screen.h"
#include "ui/widgets/material_icon.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStyle>
#include <QTest>

using namespace zelvar;

class TestZelvarApp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowIsConfigured();
    void themeComesFromTheGreenSeed();
    void iconFontIsEmbedded();
};

void TestZelvarApp::initTestCase()
{
    ZelvarApp::configure(*qApp);
}

void TestZelvarApp::windowIsConfigured()
{
    ZelvarApp window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Zelvar"));
    QCOMPARE(window.currentScreen(), window.homeScreen());
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral("3.0.0"));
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

QTEST_MAIN(TestZelvarApp)
#include "tst_zelvar_app.moc"
