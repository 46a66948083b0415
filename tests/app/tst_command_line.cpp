// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "app/command_line.h"
#include "settings/app_settings.h"

#include <QProcess>
#include <QTest>

using namespace zelvar;

using Action = CommandLine::Action;
using namespace Qt::StringLiterals;
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parsing_data();
    void parsing();
    void staffOptions_data();
    void staffOptions();
    void language_data();
    void language();
    void countsOptions_data();
    void countsOptions();
    void helpNamesEveryOption();
    void standOptions_data();
    void standOptions();
    void executableWithoutDisplay_data();
    void executableWithoutDisplay();
};

void TestCommandLine::parsing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("serverUrl");
    QTest::addColumn<QString>("error");

    const QString none;
    QTest::newRow("nothing") << QStringList{} << Action::run << none << none;
    QTest::newRow("server") << QStringList{QStringLiteral("--server"),
                                           QStringLiteral(" http://127.0.0.1:8080 ")}
                            << Action::run << QStringLiteral("http://127.0.0.1:8080") << none;
    QTest::newRow("server=") << QStringList{QStringLiteral("--server=https://zelvar.example/v1/")}
                             << Action::run << QStringLiteral("https://zelvar.example/v1/") << none;
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << Action::help << none << none;
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << Action::help << none << none;
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << Action::version << none << none;
    QTest::newRow("help wins over a mistake")
        << QStringList{QStringLiteral("--server"), QStringLiteral("x"), QStringLiteral("-h")} << Action::help
        << none << none;
    QTest::newRow("not an address") << QStringList{QStringLiteral("--server"), QStringLiteral("notaurl")}
                                    << Action::usageError << none
                                    << QStringLiteral(
                                           "nieprawidłowy adres usługi „notaurl”: oczekiwany pełny "
                                           "adres http:// lub https://");
    QTest::newRow("another scheme") << QStringList{QStringLiteral("--server=ftp://host")}
                                    << Action::usageError << none
                                    << QStringLiteral("nieprawidłowy adres usługi „ftp://host”: oczekiwany "
                                                      "pełny adres http:// lub https://");
    QTest::newRow("empty address") << QStringList{QStringLiteral("--server=")} << Action::usageError << none
                                   << QStringLiteral("nieprawidłowy adres usługi „”: oczekiwany pełny adres "
                                                     "http:// lub https://");
    // Taken on main and then broken: a query swallowed the service path joined after it.
    for (const QString& address :
         {QStringLiteral("http://host:8080?x=1"), QStringLiteral("http://host/#top"),
          QStringLiteral("http://user:secret@host"), QStringLiteral("https://@host/v1")}) {
        QTest::addRow("refused: %s", qPrintable(address))
            << QStringList{QStringLiteral("--server"), address} << Action::usageError << none
            << QStringLiteral("nieprawidłowy adres usługi „%1”: bez zapytania (?), fragmentu (#) i danych "
                              "logowania (@)")
                   .arg(address);
    }
    QTest::newRow("no value") << QStringList{QStringLiteral("--server")} << Action::usageError << none
                              << QStringLiteral("opcja „--server” wymaga wartości URL");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--fast")} << Action::usageError << none
                                    << QStringLiteral("nieznana opcja „--fast”");
    QTest::newRow("positional") << QStringList{QStringLiteral("foo")} << Action::usageError << none
                                << QStringLiteral("nieoczekiwany argument „foo”");
}

void TestCommandLine::parsing()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, serverUrl);
    QFETCH(QString, error);

    const CommandLine commandLine = parseCommandLine(QStringList{QStringLiteral("zelvar")} + arguments);
    QCOMPARE(commandLine.action, action);
    if (action == Action::run)
        QCOMPARE(commandLine.serverUrl, serverUrl);
    QCOMPARE(commandLine.error, error);
}

void TestCommandLine::standOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("stand");
    QTest::addColumn<int>("idle");
    QTest::addColumn<QString>("error");

    const QString none;
    const QString range = QStringLiteral(": oczekiwana liczba sekund od 0 do 86400");
    QTest::newRow("neither") << QStringList{} << false << 0 << none;
    QTest::newRow("a stand forgets after two minutes") << QStringList{u"--stand"_qs} << true << 120 << none;
    QTest::newRow("a stand with its own time")
        << QStringList{u"--stand"_qs, u"--idle-reset"_qs, u"45"_qs} << true << 45 << none;
    QTest::newRow("a stand that never forgets")
        << QStringList{u"--stand"_qs, u"--idle-reset=0"_qs} << true << 0 << none;
    QTest::newRow("idle reset alone") << QStringList{u"--idle-reset"_qs, u"30"_qs} << false << 30 << none;
    QTest::newRow("negative") << QStringList{u"--idle-reset=-1"_qs} << false << 0
                              << QStringLiteral("nieprawidłowy czas bezczynności „-1”") + range;
    QTest::newRow("not a number") << QStringList{u"--idle-reset"_qs, u"dwie"_qs} << false << 0
                                  << QStringLiteral("nieprawidłowy czas bezczynności „dwie”") + range;
    QTest::newRow("past a day") << QStringList{u"--idle-reset=86401"_qs} << false << 0
                                << QStringLiteral("nieprawidłowy czas bezczynności „86401”") + range;
    QTest::newRow("past any int") << QStringList{u"--idle-reset=99999999999999999999"_qs} << false << 0
                                  << QStringLiteral(
                                         "nieprawidłowy czas bezczynności „99999999999999999999”") +
                                         range;
}

void TestCommandLine::standOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, stand);
    QFETCH(int, idle);
    QFETCH(QString, error);
    const CommandLine commandLine = parseCommandLine(QStringList{QStringLiteral("zelvar")} + arguments);
    QCOMPARE(commandLine.error, error);
    if (error.isEmpty()) {
        QCOMPARE(commandLine.stand, stand);
        QCOMPARE(commandLine.idleResetSeconds, idle);
    }
}

void TestCommandLine::staffOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("mode"); // -1: none given
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("error");

    const QString none;
    const QString modes = QStringLiteral(": oczekiwany standardowy, zKalkulatorami albo klasyczny");
    const QString names = QStringLiteral("nieprawidłowa nazwa drukarki: oczekiwane od 1 do 256 znaków bez "
                                         "znaków sterujących");
    QTest::newRow("neither") << QStringList{} << -1 << none << none;
    QTest::newRow("each mode, at a stand or not") << QStringList{u"--stand"_qs, u"--mode"_qs, u"klasyczny"_qs}
                                                  << int(DisplayMode::klasyczny) << none << none;
    QTest::newRow("zKalkulatorami") << QStringList{u"--mode=zKalkulatorami"_qs}
                                    << int(DisplayMode::zKalkulatorami) << none << none;
    QTest::newRow("standardowy") << QStringList{u"--mode"_qs, u"standardowy"_qs}
                                 << int(DisplayMode::standardowy) << none << none;
    QTest::newRow("the enum's full name is not a mode")
        << QStringList{u"--mode=DisplayMode.klasyczny"_qs} << -1 << none
        << QStringLiteral("nieznany tryb „DisplayMode.klasyczny”") + modes;
    QTest::newRow("case matters") << QStringList{u"--mode=Klasyczny"_qs} << -1 << none
                                  << QStringLiteral("nieznany tryb „Klasyczny”") + modes;
    QTest::newRow("empty mode") << QStringList{u"--mode="_qs} << -1 << none
                                << QStringLiteral("nieznany tryb „”") + modes;
    QTest::newRow("a long mode is cut in the message")
        << QStringList{u"--mode="_qs + QString(5000, u'x')} << -1 << none
        << QStringLiteral("nieznany tryb „") + QString(64, u'x') + u'\u201D' + modes;
    QTest::newRow("printer") << QStringList{u"--printer"_qs, u"Hol główny"_qs} << -1 << u"Hol główny"_qs
                             << none;
    QTest::newRow("empty printer") << QStringList{u"--printer="_qs} << -1 << none << names;
    QTest::newRow("printer with a line break") << QStringList{u"--printer=a\nb"_qs} << -1 << none << names;
    QTest::newRow("printer past 256")
        << QStringList{u"--printer="_qs + QString(257, u'p')} << -1 << none << names;
}

void TestCommandLine::staffOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, mode);
    QFETCH(QString, printer);
    QFETCH(QString, error);
    const CommandLine commandLine = parseCommandLine(QStringList{QStringLiteral("zelvar")} + arguments);
    QCOMPARE(commandLine.error, error);
    if (!error.isEmpty())
        return;
    QCOMPARE(commandLine.mode.has_value(), mode >= 0);
    if (mode >= 0) {
        QCOMPARE(int(*commandLine.mode), mode);
        applyCommandLine(commandLine);
        QCOMPARE(int(AppSettings::instance().displayMode()), mode);
        AppSettings::instance().setDisplayMode(DisplayMode::standardowy);
    }
    QCOMPARE(commandLine.printer, printer);
}

void TestCommandLine::language_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("error");

    const QString expected = QStringLiteral(": oczekiwany pl, en albo uk");
    QTest::newRow("Polish unless asked") << QStringList{} << int(Language::pl) << QString();
    QTest::newRow("pl") << QStringList{u"--lang"_qs, u"pl"_qs} << int(Language::pl) << QString();
    QTest::newRow("en") << QStringList{u"--lang=en"_qs} << int(Language::en) << QString();
    QTest::newRow("uk, at a stand") << QStringList{u"--stand"_qs, u"--lang"_qs, u"uk"_qs} << int(Language::uk)
                                    << QString();
    QTest::newRow("another language")
        << QStringList{u"--lang=de"_qs} << -1 << QStringLiteral("nieznany język „de”") + expected;
    QTest::newRow("a country is not a language")
        << QStringList{u"--lang=ua"_qs} << -1 << QStringLiteral("nieznany język „ua”") + expected;
    QTest::newRow("case matters") << QStringList{u"--lang=EN"_qs} << -1
                                  << QStringLiteral("nieznany język „EN”") + expected;
    QTest::newRow("empty") << QStringList{u"--lang="_qs} << -1
                           << QStringLiteral("nieznany język „”") + expected;
    QTest::newRow("a long code is cut in the message")
        << QStringList{u"--lang="_qs + QString(100000, u'x')} << -1
        << QStringLiteral("nieznany język „") + QString(64, u'x') + u'\u201D' + expected;
}

void TestCommandLine::language()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, language);
    QFETCH(QString, error);
    const CommandLine commandLine = parseCommandLine(QStringList{QStringLiteral("zelvar")} + arguments);
    QCOMPARE(commandLine.error, error);
    QCOMPARE(commandLine.action,
             error.isEmpty() ? CommandLine::Action::run : CommandLine::Action::usageError);
    if (error.isEmpty())
        QCOMPARE(int(commandLine.language), language);
}

// Where the counts go, apart from where the scoring is done; the trusted authority; the keeping
// file; and what they refuse.
void TestCommandLine::countsOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("statsServer");
    QTest::addColumn<QString>("error");
    const QString none;
    const QString base = u"https://liczniki.example"_qs;
    QTest::newRow("counts alone, scored at the stand")
        << QStringList{u"--stand"_qs, u"--stats-server"_qs, base, u"--stats-token"_qs, u"hala-a.token"_qs}
        << none << base << none;
    QTest::newRow("counts and scoring at one service")
        << QStringList{u"--server"_qs, base, u"--stats-token=hala-a.token"_qs} << base << none << none;
    QTest::newRow("scoring at one, counts at another")
        << QStringList{u"--server=https://wynik.example"_qs, u"--stats-server"_qs, base,
                       u"--stats-token=t"_qs}
        << u"https://wynik.example"_qs << base << none;
    QTest::newRow("a token with nowhere to go") << QStringList{u"--stats-token=t"_qs} << none << none
                                                << u"--stats-token wymaga --stats-server albo --server"_qs;
    QTest::newRow("a counts service without a token") << QStringList{u"--stats-server"_qs, base} << none
                                                      << none << u"--stats-server wymaga --stats-token"_qs;
    QTest::newRow("a counts service that is not an address")
        << QStringList{u"--stats-server=ftp://x"_qs, u"--stats-token=t"_qs} << none << none
        << u"nieprawidłowy adres usługi „ftp://x”: oczekiwany pełny adres http:// lub https://"_qs;
    QTest::newRow("a counts service with credentials")
        << QStringList{u"--stats-server=https://a:b@x"_qs, u"--stats-token=t"_qs} << none << none
        << u"nieprawidłowy adres usługi „https://a:b@x”: bez zapytania (?), fragmentu (#) i danych logowania (@)"_qs;
    QTest::newRow("an authority for no service") << QStringList{u"--server-ca=ca.pem"_qs} << none << none
                                                 << u"--server-ca wymaga --server albo --stats-server"_qs;
    QTest::newRow("an authority's empty path")
        << QStringList{u"--server"_qs, base, u"--server-ca="_qs} << base << none
        << u"nieprawidłowa ścieżka pliku certyfikatu"_qs;
    QTest::newRow("counts to a file and to a service")
        << QStringList{u"--stats-server"_qs, base, u"--stats-token=t"_qs, u"--stats-db=stand.db"_qs} << none
        << none << u"--stats-db wyklucza --stats-token"_qs;
    QTest::newRow("a keeping file with nothing to keep")
        << QStringList{u"--stand"_qs, u"--stats-keep=kept.db"_qs} << none << none
        << u"--stats-keep wymaga --stats-token albo --stats-db"_qs;
    QTest::newRow("a keeping file for a stand's own counts")
        << QStringList{u"--stand"_qs, u"--stats-db=stand.db"_qs, u"--stats-keep=kept.db"_qs} << none << none
        << none;
    QTest::newRow("a keeping file past any path")
        << QStringList{u"--stats-keep"_qs, QString(5000, u'a')} << none << none
        << u"nieprawidłowa ścieżka pliku przechowywanych sum"_qs;
}

void TestCommandLine::countsOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, server);
    QFETCH(QString, statsServer);
    QFETCH(QString, error);
    const CommandLine commandLine = parseCommandLine(QStringList{u"zelvar"_qs} + arguments);
    QCOMPARE(commandLine.error, error);
    QCOMPARE(commandLine.action, error.isEmpty() ? Action::run : Action::usageError);
    if (!error.isEmpty())
        return;
    QCOMPARE(commandLine.serverUrl, server);
    QCOMPARE(commandLine.statsServerUrl, statsServer);
    QCOMPARE(commandLine.statsPeriodSeconds, 900);
}

void TestCommandLine::helpNamesEveryOption()
{
    const QString help = helpText();
    QVERIFY(help.startsWith(QStringLiteral("Użycie: zelvar [opcje]")));
    for (const char* option : {"--server URL", "--server-ca PLIK", "--stats-server URL", "--stats-keep PLIK",
                               "--stand", "--idle-reset SEKUNDY", "--mode TRYB", "--printer NAZWA",
                               "--lang KOD", "Ctrl+Alt+Q", "-h, --help", "-v, --version"})
        QVERIFY2(help.contains(QString::fromUtf8(option)), option);
    // One language: none of Qt's own English lines.
    for (const char* english : {"Usage", "Options", "Displays"})
        QVERIFY2(!help.contains(QString::fromUtf8(english)), english);
}

void TestCommandLine::executableWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << QByteArray("Użycie: zelvar")
                            << QByteArray();
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0
                               << QByteArray("zelvar 3.0.0\n") << QByteArray();
    QTest::newRow("not an address") << QStringList{QStringLiteral("--server"), QStringLiteral("notaurl")} << 2
                                    << QByteArray()
                                    << QByteArray("zelvar: nieprawidłowy adres usługi „notaurl”");
    QTest::newRow("positional") << QStringList{QStringLiteral("foo")} << 2 << QByteArray()
                                << QByteArray("zelvar: nieoczekiwany argument „foo”\n");
    QTest::newRow("unknown language")
        << QStringList{QStringLiteral("--lang"), QStringLiteral("de")} << 2 << QByteArray()
        << QByteArray("zelvar: nieznany język „de”: oczekiwany pl, en albo uk\n");
    // A stand that could not trust its service, or not prove who it is, does not start.
    QTest::newRow("an authority's file that is not there")
        << QStringList{u"--stand"_qs, u"--server=https://127.0.0.1:9"_qs,
                       u"--server-ca=/nonexistent/ca.pem"_qs}
        << 2 << QByteArray()
        << QByteArray("zelvar: nie można odczytać pliku certyfikatu /nonexistent/ca.pem\n");
    QTest::newRow("an authority's file without a certificate")
        << QStringList{u"--stand"_qs, u"--server=https://127.0.0.1:9"_qs, u"--server-ca"_qs,
                       QStringLiteral(ZELVAR_EXECUTABLE)}
        << 2 << QByteArray() << QByteArray("zelvar: plik ");
    QTest::newRow("a token's file that is not there")
        << QStringList{u"--stand"_qs, u"--stats-server=https://127.0.0.1:9"_qs,
                       u"--stats-token=/nonexistent/t"_qs}
        << 2 << QByteArray() << QByteArray("zelvar: nie można odczytać pliku tokenu /nonexistent/t\n");
}

// No display and no platform chosen: the answer must come before Qt looks for either.
void TestCommandLine::executableWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZELVAR_EXECUTABLE), arguments);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    const QByteArray stdoutText = process.readAllStandardOutput();
    const QByteArray stderrText = process.readAllStandardError();
    QVERIFY2(out.isEmpty() ? stdoutText.isEmpty() : stdoutText.startsWith(out), stdoutText.constData());
    QVERIFY2(err.isEmpty() ? stderrText.isEmpty() : stderrText.startsWith(err), stderrText.constData());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
