// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "settings/app_settings.h"

#include <QSignalSpy>
#include <QTest>

using namespace zelvar;
using namespace Qt::StringLiterals;

class TestAppSettings : public QObject
{
    Q_OBJECT

private slots:
    void firstReadGivesTheDefaults();
    void textFormOfDisplayMode_data();
    void textFormOfDisplayMode();
    void listenersRunInOrderOnlyForADifferentValue();
    void serverUrlNotifiesOnlyOnChange();
};

// Settings as new, whatever ran before: no service, the standard mode.
void TestAppSettings::firstReadGivesTheDefaults()
{
    const AppSettings fresh;
    QCOMPARE(fresh.serverUrl(), QString());
    QCOMPARE(displayModeText(fresh.displayMode()), u"DisplayMode.standardowy"_s);
}

void TestAppSettings::textFormOfDisplayMode_data()
{
    QTest::addColumn<DisplayMode>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position"); // the declared order is part of the type
    QTest::newRow("standardowy") << DisplayMode::standardowy << u"DisplayMode.standardowy"_s << 0;
    QTest::newRow("zKalkulatorami") << DisplayMode::zKalkulatorami << u"DisplayMode.zKalkulatorami"_s << 1;
    QTest::newRow("klasyczny") << DisplayMode::klasyczny << u"DisplayMode.klasyczny"_s << 2;
}

void TestAppSettings::textFormOfDisplayMode()
{
    QFETCH(DisplayMode, mode);
    QFETCH(QString, text);
    QFETCH(int, position);
    QCOMPARE(displayModeText(mode), text);
    QCOMPARE(static_cast<int>(mode), position);
    // The bare name, as the command line takes it, gives the mode back.
    QCOMPARE(displayModeNamed(text.section(u'.', 1)), std::optional(mode));
}

void TestAppSettings::listenersRunInOrderOnlyForADifferentValue()
{
    AppSettings& settings = AppSettings::instance();
    QStringList calls;
    // The receiver of both connections. It goes at the end of the test and takes them with it;
    // otherwise the long-lived settings would keep lambdas that refer to dead locals.
    QObject context;
    connect(&settings, &AppSettings::displayModeChanged, &context,
            [&] { calls << QStringLiteral("first:") + displayModeText(settings.displayMode()); });
    connect(&settings, &AppSettings::displayModeChanged, &context,
            [&] { calls << QStringLiteral("second"); });

    settings.setDisplayMode(settings.displayMode());
    QVERIFY(calls.isEmpty());

    settings.setDisplayMode(DisplayMode::klasyczny);
    // The first listener reads the mode back, so its text also proves that the new value is stored
    // before the signal goes out.
    QCOMPARE(calls, (QStringList{QStringLiteral("first:DisplayMode.klasyczny"), QStringLiteral("second")}));

    settings.setDisplayMode(DisplayMode::klasyczny);
    QCOMPARE(calls.size(), 2);
    settings.setDisplayMode(DisplayMode::standardowy);
    // Two listeners for each of two real changes make four calls.
    QCOMPARE(calls.size(), 4);
}

void TestAppSettings::serverUrlNotifiesOnlyOnChange()
{
    AppSettings& settings = AppSettings::instance();
    QSignalSpy spy(&settings, &AppSettings::serverUrlChanged);
    // Expects the URL to be at its default already; a leftover value would count as a change here.
    settings.setServerUrl(QString());
    QCOMPARE(spy.count(), 0);
    settings.setServerUrl(QStringLiteral("http://127.0.0.1:1"));
    settings.setServerUrl(QStringLiteral("http://127.0.0.1:1"));
    QCOMPARE(spy.count(), 1);
    settings.setServerUrl(QString());
    QCOMPARE(spy.count(), 2);
}

QTEST_GUILESS_MAIN(TestAppSettings)
#include "tst_app_settings.moc"
