// A stand's counts through the real walk-up flow: visitors who finish, leave midway or leave it
// to the idle reset, counted as they leave and sent as sums to a real service on loopback (only
// five finished or more at once), kept while the service is away and sent once it is back, kept
// in a file of the stand's own without a service, and shown to the staff. Counts alone carry no
// questionnaire (a relay records every byte); a service with a certificate of the organiser's own
// authority is trusted when told; a stand whose service fails still scores, and tells its staff
// why; and nothing counted is lost through a restart, the supervisor's kill or a staff exit.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "app/service_link.h"
#include "app/staff_dialog.h"
#include "app/stand_stats.h"
#include "app/stand_supervisor.h"
#include "app/stats_dialog.h"
#include "app/zelvar_app.h"
#include "core/algorithm.h"
#include "paperless_printer.h"
#include "platform/digest.h"
#include "running_server.h"
#include "sample_visitor.h"
#include "service/health_api.h"
#include "service/service_trust.h"
#include "settings_reset.h"
#include "stand_window.h"
#include "store/stand_keeping.h"
#include "store/stats_store.h"
#include "ui/stand/stand_flow.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/widgets/translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace zelvar;
using namespace std::chrono_literals;

namespace {

const std::string token(64, 'c');

std::int64_t sumOf(const std::string& database, std::string_view metric, std::string_view key = {})
{
    std::int64_t sum = 0;
    for (const StoredCount& row : openStatsStore(database)->counts(0, 4102444800)) {
        if (row.metric == metric && row.key == key)
            sum += row.value;
    }
    return sum;
}

// A stand that counts, with a short period, and the service it sends to.
struct CountingStand : StandWindow
{
    explicit CountingStand(const StatsDestination& destination)
        : StandWindow({1366, 768}, Language::pl, std::make_unique<PaperlessPrinter>())
    {
        flow()->setThanksTime(10ms);
        stats = new StandStats(destination, 1s, window.get());
        window->setStandStats(stats);
    }
    // A visitor who answers everything, takes the code, and taps "Zakończ".
    void finishedVisitor(Language language)
    {
        startIn(language);
        showResultOf(manOfFifty());
        tap(find(QStringLiteral("phoneButton")));
        tap(find(QStringLiteral("phoneCodeClose")));
        tap(find(QStringLiteral("finishButton")));
        QTRY_COMPARE(flow()->step(), 0);
    }
    StandStats* stats;
};

// A store with the stand "Hala A" in it, whose token is `token`, and the service over it on a
// port of its own (or the given one), started when asked.
struct CountingService
{
    QTemporaryDir folder;
    std::string database = folder.filePath(QStringLiteral("stats.db")).toStdString();
    std::unique_ptr<RunningServer> server;

    CountingService() { openStatsStore(database)->addStand("Hala A", digest::sha256Hex(token)); }
    void start(int port = 0)
    {
        ServerOptions options = RunningServer::onFreePort();
        options.port = port;
        options.statsDb = database;
        server = std::make_unique<RunningServer>(options);
    }
    [[nodiscard]] static StatsDestination at(int port)
    {
        return {QUrl(QStringLiteral("http://127.0.0.1:%1/api/stats").arg(port)),
                QByteArray::fromStdString(token),
                {},
                {}};
    }
    [[nodiscard]] std::int64_t sum(std::string_view metric, std::string_view key = {}) const
    {
        return sumOf(database, metric, key);
    }
};

// A port of loopback kept for a service that is away: bound but never listened on, so that a
// stand's connection to it is refused, and no other test's server or connection takes it
// meanwhile (a port found free and let go was, on a busy machine); let go just as the service
// starts on it.
class AwayPort
{
public:
    AwayPort() { QVERIFY(m_socket.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress)); }
    [[nodiscard]] int port() const { return m_socket.localPort(); }
    [[nodiscard]] int letGo()
    {
        const int kept = port();
        m_socket.close();
        return kept;
    }

private:
    QTcpSocket m_socket;
};

// Between a stand and its service, on loopback: every byte the stand sends is passed on and kept
// for the test; with a certificate and its key, it speaks TLS to the stand.
class RecordingRelay : public QObject
{
    Q_OBJECT

public:
    explicit RecordingRelay(int servicePort, const QSslConfiguration& tls = {})
        : m_servicePort(static_cast<quint16>(servicePort))
    {
        if (!tls.localCertificate().isNull()) {
            auto* secure = new QSslServer(this);
            secure->setSslConfiguration(tls);
            m_server = secure;
        } else {
            m_server = new QTcpServer(this);
        }
        connect(m_server, &QTcpServer::pendingConnectionAvailable, this, &RecordingRelay::accept);
        QVERIFY(m_server->listen(QHostAddress::LocalHost));
    }
    [[nodiscard]] int port() const { return m_server->serverPort(); }
    [[nodiscard]] QString base(const QString& scheme = QStringLiteral("http")) const
    {
        return QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(port());
    }
    // Every byte the stand sent, in order.
    QByteArray sent;

private:
    void accept()
    {
        while (QTcpSocket* stand = m_server->nextPendingConnection()) {
            auto* service = new QTcpSocket(stand);
            service->connectToHost(QHostAddress::LocalHost, m_servicePort);
            connect(stand, &QTcpSocket::readyRead, service, [this, stand, service] {
                const QByteArray bytes = stand->readAll();
                sent += bytes;
                service->write(bytes);
            });
            connect(service, &QTcpSocket::readyRead, stand,
                    [stand, service] { stand->write(service->readAll()); });
            connect(service, &QTcpSocket::disconnected, stand, [stand] { stand->disconnectFromHost(); });
            connect(stand, &QTcpSocket::disconnected, stand, &QObject::deleteLater);
        }
    }

    quint16 m_servicePort;
    QTcpServer* m_server;
};

// An authority of the organiser's own and a certificate it signed for 127.0.0.1, made by openssl.
struct OwnAuthority
{
    QTemporaryDir folder;
    QString caFile = folder.filePath(QStringLiteral("ca.pem"));
    QSslConfiguration server;

    OwnAuthority()
    {
        const auto openssl = [this](const QStringList& arguments) {
            QProcess process;
            process.setWorkingDirectory(folder.path());
            process.start(QStringLiteral("openssl"), arguments);
            QVERIFY2(process.waitForFinished(30000) && process.exitCode() == 0,
                     process.readAllStandardError().constData());
        };
        const QStringList key{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                              QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
        openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + key +
                QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                            QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                            QStringLiteral("-subj"), QStringLiteral("/CN=Organiser CA"),
                            QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                            QStringLiteral("-addext"),
                            QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")});
        openssl(QStringList{QStringLiteral("req")} + key +
                QStringList{QStringLiteral("-keyout"), QStringLiteral("service.key"), QStringLiteral("-out"),
                            QStringLiteral("service.csr"), QStringLiteral("-subj"),
                            QStringLiteral("/CN=127.0.0.1")});
        QFile extensions(folder.filePath(QStringLiteral("service.ext")));
        QVERIFY(extensions.open(QIODevice::WriteOnly));
        extensions.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
        extensions.close();
        openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                 QStringLiteral("service.csr"), QStringLiteral("-CA"), QStringLiteral("ca.pem"),
                 QStringLiteral("-CAkey"), QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
                 QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
                 QStringLiteral("service.ext"), QStringLiteral("-out"), QStringLiteral("service.pem")});
        QFile certificate(folder.filePath(QStringLiteral("service.pem")));
        QFile privateKey(folder.filePath(QStringLiteral("service.key")));
        QVERIFY(certificate.open(QIODevice::ReadOnly) && privateKey.open(QIODevice::ReadOnly));
        server = QSslConfiguration::defaultConfiguration();
        server.setLocalCertificate(QSslCertificate(&certificate, QSsl::Pem));
        server.setPrivateKey(QSslKey(&privateKey, QSsl::Ec, QSsl::Pem));
        server.setPeerVerifyMode(QSslSocket::VerifyNone);
    }
};

// The requests' first lines among the bytes a relay kept (a body runs straight into the next).
QStringList requestLines(const QByteArray& bytes)
{
    static const QRegularExpression line(QStringLiteral("[A-Z]+ \\S+ HTTP/1\\.1(?=\r\n)"));
    QStringList lines;
    for (const QRegularExpressionMatch& found : line.globalMatch(QString::fromLatin1(bytes)))
        lines << found.captured();
    return lines;
}

// An order for the counting child through its file: written, then waited for until the child has
// taken and done it (the file is empty again).
void giveOrder(const QString& orders, const QByteArray& what)
{
    QFile file(orders);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(what);
    file.close();
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(orders).size(), 0, 10000);
}

} // namespace

class TestStandStats : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareAppTest(); }
    void init() { resetSettings(); }
    void sumsReachTheService();
    void fewerThanFiveStay();
    void keptWhileTheServiceIsAway();
    void aFileOfItsOwn();
    void aRestartLosesNothing();
    void aFileNotThereYet();
    void theStaffSeeToday();
    void countsAloneCarryNoQuestionnaire();
    void trustsItsOrganisersAuthority();
    void scoresWhenItsServiceFails();
    void waitingBatchesOutliveTheStand();
    void aKillAndAStaffExitLoseNoOne();
    void restartsAreToldOnce();
    void theRealStandTellsItsSound_data();
    void theRealStandTellsItsSound();
    void beatsWithNoVisitorInThem();
    void theRealStandTellsItsStaff();
    void aKeepingFileOfOddRows_data();
    void aKeepingFileOfOddRows();
};

void TestStandStats::sumsReachTheService()
{
    CountingService service;
    service.start();
    const std::string& database = service.database;
    CountingStand stand(CountingService::at(service.server->port()));
    QSignalSpy sent(stand.stats, &StandStats::sent);
    for (const Language language : {Language::pl, Language::en, Language::uk, Language::pl, Language::en})
        stand.finishedVisitor(language);
    // One who left on "O Tobie" to the idle reset, one who started again on the way.
    stand.startIn(Language::uk);
    sayFarewell(stand, Farewell::idleReset);
    stand.startIn(Language::pl);
    sayFarewell(stand, Farewell::startAgain);
    QTRY_VERIFY_WITH_TIMEOUT(sent.count() >= 1, 10000);
    // What reached the service and what the stand still holds (fewer than five finished) are
    // every visitor, once.
    const stats::Counts& held = stand.stats->tally().held();
    QCOMPARE(sumOf(database, "finished") + held.finished, 5);
    QCOMPARE(sumOf(database, "started", "pl") + held.started[0], 3);
    QCOMPARE(sumOf(database, "started", "en") + held.started[1], 2);
    QCOMPARE(sumOf(database, "started", "uk") + held.started[2], 2);
    QCOMPARE(sumOf(database, "reached", "1") + held.reached[0], 7);
    QCOMPARE(sumOf(database, "reached", "8") + held.reached[7], 5);
    QCOMPARE(sumOf(database, "idle") + held.leftIdle, 1);
    QCOMPARE(sumOf(database, "code") + held.tookCode, 5);
    // The man of fifty: every habit's answer counted, his improvements too.
    std::int64_t answers = 0;
    for (const StoredCount& row : openStatsStore(database)->counts(0, 4102444800)) {
        if (row.metric == "answer")
            answers += row.value;
        // Nothing that describes one person: no age, weight, height or name among the rows.
        QVERIFY(row.metric != "age" && row.metric != "weight" && row.metric != "name");
    }
    QCOMPARE(answers, sumOf(database, "finished") * static_cast<std::int64_t>(habitCount));
    QVERIFY(stand.stats->tally().waiting().empty());
}

// The stand says it is up as it starts and every few minutes after: the service keeps its version
// and what it holds back, and nothing else; a revoked token's beat is refused and told as a fault.
void TestStandStats::beatsWithNoVisitorInThem()
{
    CountingService service;
    service.start();
    StandStats stats(CountingService::at(service.server->port()), std::chrono::seconds(900), nullptr,
                     std::chrono::milliseconds(200));
    QSignalSpy beaten(&stats, &StandStats::beaten);
    QTRY_VERIFY_WITH_TIMEOUT(!beaten.isEmpty(), 10000);
    QCOMPARE(beaten.first().first().toInt(), 200);
    // The service takes one a minute: those after the first, within it, are refused.
    QTRY_VERIFY_WITH_TIMEOUT(beaten.count() >= 2, 10000);
    QCOMPARE(beaten.at(1).first().toInt(), 429);
    const std::vector<StandRecord> stands = openStatsStore(service.database)->stands();
    QCOMPARE(stands.size(), 1u);
    QVERIFY(stands.front().lastBeat.has_value());
    QCOMPARE(stands.front().beat.held, 0);
    QVERIFY(stands.front().beat.faults.empty());
    QVERIFY(openStatsStore(service.database)->setToken("Hala A", std::nullopt));
    beaten.clear();
    QTRY_VERIFY_WITH_TIMEOUT(!beaten.isEmpty() && beaten.last().first().toInt() == 401, 10000);
    QVERIFY(openStatsStore(service.database)->stands().front().refused.has_value());
}

void TestStandStats::fewerThanFiveStay()
{
    CountingService service;
    service.start();
    const std::string& database = service.database;
    CountingStand stand(CountingService::at(service.server->port()));
    for (int i = 0; i < 4; ++i)
        stand.finishedVisitor(Language::pl);
    QTest::qWait(2500);
    QCOMPARE(sumOf(database, "finished"), 0);
    QCOMPARE(stand.stats->tally().held().finished, 4);
    // The fifth lets them go, together.
    stand.finishedVisitor(Language::en);
    QTRY_COMPARE_WITH_TIMEOUT(sumOf(database, "finished"), 5, 10000);
}

void TestStandStats::keptWhileTheServiceIsAway()
{
    CountingService service;
    AwayPort away;
    CountingStand stand(CountingService::at(away.port()));
    for (int i = 0; i < 5; ++i)
        stand.finishedVisitor(Language::pl);
    QTRY_VERIFY_WITH_TIMEOUT(!stand.stats->problem().isEmpty(), 10000);
    QCOMPARE(stand.stats->tally().waiting().size(), std::size_t{1});
    service.start(away.letGo());
    // The stand tries again 5, 10 and 20 seconds after each refusal: a busy machine may need the
    // third.
    QTRY_COMPARE_WITH_TIMEOUT(service.sum("finished"), 5, 40000);
    QTRY_VERIFY(stand.stats->problem().isEmpty());
}

void TestStandStats::aFileOfItsOwn()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("stand.db"));
    CountingStand stand({{}, {}, file, {}});
    for (int i = 0; i < 5; ++i)
        stand.finishedVisitor(Language::uk);
    QTRY_COMPARE_WITH_TIMEOUT(sumOf(file.toStdString(), "finished"), 5, 10000);
    QCOMPARE(sumOf(file.toStdString(), "started", "uk"), 5);
}

// A file that cannot be opened yet (its folder is not there): the counts wait, and go once it can.
void TestStandStats::aFileNotThereYet()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("later/stand.db"));
    CountingStand stand({{}, {}, file, {}});
    QVERIFY(!stand.stats->problem().isEmpty());
    for (int i = 0; i < 5; ++i)
        stand.finishedVisitor(Language::pl);
    QTRY_COMPARE_WITH_TIMEOUT(stand.stats->tally().waiting().size(), std::size_t{1}, 10000);
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("later"))));
    QTRY_COMPARE_WITH_TIMEOUT(stand.stats->tally().waiting().size(), std::size_t{0}, 20000);
    QCOMPARE(sumOf(file.toStdString(), "finished"), 5);
    QVERIFY(stand.stats->problem().isEmpty());
}

// A stand that goes (the staff end it, its supervisor starts it again) loses nothing: the counts
// written before it went stay, the three it still held come back from its keeping file, and go
// with the next ones; today's counts for the staff come back too.
void TestStandStats::aRestartLosesNothing()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("stand.db"));
    const QString keeping = folder.filePath(QStringLiteral("kept/stand-counts.db"));
    {
        CountingStand before({{}, {}, file, keeping});
        for (int i = 0; i < 5; ++i)
            before.finishedVisitor(Language::pl);
        QTRY_COMPARE_WITH_TIMEOUT(sumOf(file.toStdString(), "finished"), 5, 10000);
        for (int i = 0; i < 3; ++i)
            before.finishedVisitor(Language::en);
        QCOMPARE(before.stats->tally().held().finished, 3);
    }
    // Its owner's alone (on Windows, the user's own folder's access list says so instead).
    if (QSysInfo::kernelType() != u"winnt")
        QCOMPARE(QFile::permissions(keeping) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
    CountingStand after({{}, {}, file, keeping});
    QCOMPARE(after.stats->tally().held().finished, 3);
    QCOMPARE(after.stats->tally().today().finished, 8);
    // Two more make five: the three kept go with them, whenever the period ends.
    for (int i = 0; i < 2; ++i)
        after.finishedVisitor(Language::uk);
    QTRY_COMPARE_WITH_TIMEOUT(sumOf(file.toStdString(), "finished"), 10, 10000);
    QCOMPARE(sumOf(file.toStdString(), "started", "en"), 3);
}

void TestStandStats::theStaffSeeToday()
{
    CountingStand stand({});
    stand.finishedVisitor(Language::en);
    stand.startIn(Language::pl);
    sayFarewell(stand, Farewell::idleReset);
    StatsDialog dialog(*stand.stats, {}, stand.window.get());
    QStringList lines;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        lines << label->text();
    const QString text = lines.join(u'\n');
    QVERIFY2(text.contains(QStringLiteral("Zaczęli: 2 (pl 1, en 1, uk 0)")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Ukończyli: 1")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Odeszli bez zakończenia: 1")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Wynik na telefon: 1")), qPrintable(text));
    // Fewer than five: kept for the next batch, and the staff see that they are.
    QVERIFY2(text.contains(QStringLiteral("Zachowane do następnej paczki: 2")), qPrintable(text));
    // What to improve, named as the screens name it, in the language on screen: never a key.
    QVERIFY2(text.contains(QStringLiteral("Do poprawy: ")) && !text.contains(QStringLiteral("sleep")) &&
                 !text.contains(QStringLiteral("weight")),
             qPrintable(text));
    setLanguage(Language::en);
    StatsDialog english(*stand.stats, {}, stand.window.get());
    lines.clear();
    for (const QLabel* label : english.findChildren<QLabel*>())
        lines << label->text();
    QVERIFY2(lines.join(u'\n').contains(QStringLiteral("Finished: 1")), qPrintable(lines.join(u'\n')));
    setLanguage(Language::pl);
}

// Counts alone, scored at the stand: what leaves is the probe's empty object, the batches of sums
// and the heartbeats, to the counts' paths; no questionnaire, no age, weight or height.
void TestStandStats::countsAloneCarryNoQuestionnaire()
{
    CountingService service;
    service.start();
    RecordingRelay relay(service.server->port());
    CountingStand stand(
        {QUrl(relay.base() + QStringLiteral("/api/stats")), QByteArray::fromStdString(token), {}, {}});
    for (int i = 0; i < 5; ++i)
        stand.finishedVisitor(Language::pl);
    QTRY_COMPARE_WITH_TIMEOUT(service.sum("finished"), 5, 10000);
    QTRY_COMPARE(stand.stats->link()->state(), ServiceLink::State::answers);
    const QStringList lines = requestLines(relay.sent);
    QVERIFY2(lines.size() >= 2, relay.sent.constData());
    for (const QString& line : lines)
        QVERIFY2(line.startsWith(QStringLiteral("POST /api/stats HTTP/1.1")) ||
                     line.startsWith(QStringLiteral("POST /api/stats/beat HTTP/1.1")),
                 qPrintable(line));
    for (const char* word : {"\"age\"", "\"weight\"", "\"height\"", "\"sex\"", "zelvar"})
        QVERIFY2(!relay.sent.contains(word), word);
}

// The service behind TLS with a certificate of the organiser's own authority: refused, and the
// staff told so, until the stand is given the authority's file; then both the counts and the
// scoring go through.
void TestStandStats::trustsItsOrganisersAuthority()
{
    if (!QSslSocket::supportsSsl() || QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        QSKIP("no TLS backend, or no openssl to make the certificates");
    const OwnAuthority authority;
    CountingService service;
    service.start();
    RecordingRelay relay(service.server->port(), authority.server);
    const StatsDestination destination{
        QUrl(relay.base(QStringLiteral("https")) + QStringLiteral("/api/stats")),
        QByteArray::fromStdString(token),
        {},
        {}};
    {
        CountingStand stranger(destination);
        QTRY_COMPARE_WITH_TIMEOUT(stranger.stats->link()->state(), ServiceLink::State::certificateRefused,
                                  10000);
        QVERIFY(stranger.stats->link()->text().contains(QStringLiteral("certyfikat")));
    }
    QString error;
    const auto certificates = ServiceTrust::readFile(authority.caFile, &error);
    QVERIFY2(certificates, qPrintable(error));
    ServiceTrust::trust(*certificates);
    CountingStand stand(destination);
    for (int i = 0; i < 5; ++i)
        stand.finishedVisitor(Language::pl);
    QTRY_COMPARE_WITH_TIMEOUT(service.sum("finished"), 5, 10000);
    QCOMPARE(stand.stats->link()->state(), ServiceLink::State::answers);
    // The scoring too, and from the service: the relay saw the questionnaire go (encrypted to the
    // relay; in clear between the relay and the service only).
    AppSettings::instance().setServerUrl(relay.base(QStringLiteral("https")));
    stand.startIn(Language::pl);
    stand.showResultOf(manOfFifty());
    QVERIFY(!stand.state().error());
    QVERIFY(requestLines(relay.sent).contains(QStringLiteral("POST /api/zelvar HTTP/1.1")));
    ServiceTrust::trust({});
}

// A stand whose service does not answer scores its visitor with the same core and shows the
// result as usual; its staff see why the service did not.
void TestStandStats::scoresWhenItsServiceFails()
{
    AwayPort away;
    const int port = away.port();
    AppSettings::instance().setServerUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
    CountingStand stand({});
    stand.state().setScoresLocallyOnFailure(true);
    stand.startIn(Language::pl);
    stand.showResultOf(manOfFifty());
    QVERIFY(!stand.state().error());
    QCOMPARE(stand.state().result()->zelvar, zelvarStrict(scoringInput(manOfFifty())).zelvar);

    ServiceLink scoring(ServiceLink::Kind::scoring,
                        HealthApi::serviceUrl(AppSettings::instance().serverUrl()), {}, nullptr);
    StaffGate gate;
    StaffDialog dialog(gate, stand.window.get(), true, {&scoring});
    const auto line = [&dialog] {
        QStringList texts;
        for (const QLabel* label : dialog.findChildren<QLabel*>(QStringLiteral("serviceLine")))
            texts << label->text();
        return texts.join(u'\n');
    };
    QTRY_VERIFY2_WITH_TIMEOUT(line().contains(QStringLiteral("nie odpowiada (brak połączenia)")),
                              qPrintable(line()), 10000);
    QVERIFY(line().contains(QStringLiteral("Usługa obliczeniowa (127.0.0.1:%1)").arg(port)));
    // Mended, it is seen mended.
    CountingService service;
    service.start(away.letGo());
    scoring.probe();
    QTRY_VERIFY2_WITH_TIMEOUT(line().endsWith(QStringLiteral(": odpowiada")), qPrintable(line()), 10000);
}

// Batches released while the service is away outlive the stand, keep their ids, and go when the
// next run of it finds the service back.
void TestStandStats::waitingBatchesOutliveTheStand()
{
    QTemporaryDir folder;
    const QString keeping = folder.filePath(QStringLiteral("stand-counts.db"));
    CountingService service;
    AwayPort away;
    StatsDestination destination = CountingService::at(away.port());
    destination.keepingFile = keeping;
    std::string id;
    {
        CountingStand before(destination);
        for (int i = 0; i < 5; ++i)
            before.finishedVisitor(Language::en);
        QTRY_COMPARE_WITH_TIMEOUT(before.stats->tally().waiting().size(), std::size_t{1}, 10000);
        id = before.stats->tally().waiting().front().id;
        QTRY_COMPARE_WITH_TIMEOUT(before.stats->link()->state(), ServiceLink::State::unreachable, 10000);
    }
    QCOMPARE(StandKeeping(keeping.toStdString()).read().waiting.front().id, id);
    service.start(away.letGo());
    CountingStand after(destination);
    QTRY_COMPARE_WITH_TIMEOUT(service.sum("finished"), 5, 20000);
    QTRY_VERIFY(after.stats->tally().waiting().empty());
    QVERIFY(StandKeeping(keeping.toStdString()).read().waiting.empty());
}

// The stand's counting as `zelvar --stand` runs it, under the real supervisor: three visitors held
// when the stand freezes and the supervisor kills it (SIGKILL), four more after its restart (the
// seven go), two more and the staff's exit, then a new start and three more: all twelve counted,
// once.
void TestStandStats::aKillAndAStaffExitLoseNoOne()
{
    if (QSysInfo::kernelType() != u"linux")
        QSKIP("the system's own signals are Linux's");
    QTemporaryDir folder;
    CountingService service;
    service.start();
    const QString orders = folder.filePath(QStringLiteral("orders"));
    const QStringList arguments{QStringLiteral("http://127.0.0.1:%1/api/stats").arg(service.server->port()),
                                QString::fromStdString(token),
                                folder.filePath(QStringLiteral("stand-counts.db")), orders};
    const auto order = [&orders](const QByteArray& what) { giveOrder(orders, what); };
    SupervisorTimings timings;
    timings.silence = 1500ms;
    timings.restartDelay = 50ms;
    {
        StandSupervisor supervisor(QStringLiteral(ZELVAR_COUNTING_CHILD), arguments, timings);
        QSignalSpy restarted(&supervisor, &StandSupervisor::restarted);
        QSignalSpy finished(&supervisor, &StandSupervisor::finished);
        supervisor.start();
        order("3");
        // Frozen: the supervisor hears no beat, and kills it.
        QProcess::execute(QStringLiteral("kill"),
                          {QStringLiteral("-STOP"), QString::number(supervisor.childProcessId())});
        QTRY_COMPARE_WITH_TIMEOUT(restarted.size(), 1, 15000);
        order("4");
        QTRY_COMPARE_WITH_TIMEOUT(service.sum("finished"), 7, 15000);
        order("2");
        QFile file(orders);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("exit");
        file.close();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 15000);
        QCOMPARE(finished.constFirst().constFirst().toInt(), 0);
    }
    QFile::resize(orders, 0);
    StandSupervisor again(QStringLiteral(ZELVAR_COUNTING_CHILD), arguments, timings);
    again.start();
    order("3");
    QTRY_COMPARE_WITH_TIMEOUT(service.sum("finished"), 12, 15000);
    QCOMPARE(service.sum("started", "pl"), 12);
}

// A stand that crashed tells its service, in the next run's beat, that its supervisor restarted
// it; once heard, the run after is handed only the restarts since. The first run's beat goes
// unheard (the service not up yet), so the second run's is the first the service takes.
void TestStandStats::restartsAreToldOnce()
{
    QTemporaryDir folder;
    CountingService service;
    AwayPort away;
    const int port = away.port();
    const QString orders = folder.filePath(QStringLiteral("orders"));
    const QStringList arguments{QStringLiteral("http://127.0.0.1:%1/api/stats").arg(port),
                                QString::fromStdString(token),
                                folder.filePath(QStringLiteral("stand-counts.db")), orders};
    const auto order = [&orders](const QByteArray& what) { giveOrder(orders, what); };
    SupervisorTimings timings;
    timings.restartDelay = 50ms;
    StandSupervisor supervisor(QStringLiteral(ZELVAR_COUNTING_CHILD), arguments, timings);
    QSignalSpy restarted(&supervisor, &StandSupervisor::restarted);
    supervisor.start();
    // Running, its first beat sent to no one.
    order("1");
    service.start(away.letGo());
    order("crash");
    QTRY_COMPARE_WITH_TIMEOUT(restarted.size(), 1, 15000);
    const auto heard = [&service]() -> std::optional<stats::Beat> {
        const std::vector<StandRecord> stands = openStatsStore(service.database)->stands();
        if (stands.empty() || !stands.front().lastBeat)
            return std::nullopt;
        return stands.front().beat;
    };
    QTRY_VERIFY_WITH_TIMEOUT(heard().has_value(), 15000);
    QCOMPARE(heard()->restarts, std::int64_t{1});
    // Heard: the next run is handed none of it.
    QTRY_COMPARE_WITH_TIMEOUT(supervisor.restartsUntold(), 0, 10000);
    order("crash");
    QTRY_COMPARE_WITH_TIMEOUT(restarted.size(), 2, 15000);
    QCOMPARE(supervisor.restartsUntold(), 1);
}

// `zelvar --stand` as the kiosk starts it, on a machine whose ALSA has no device and on one whose
// default is the null device: its first beat tells the service which.
void TestStandStats::theRealStandTellsItsSound_data()
{
    QTest::addColumn<QByteArray>("alsa");
    QTest::addColumn<bool>("silent");
    QTest::newRow("a card that is not there") << QByteArray("pcm.!default { type hw; card 31 }\n") << true;
    QTest::newRow("the null device") << QByteArray("pcm.!default { type null }\n") << false;
}

void TestStandStats::theRealStandTellsItsSound()
{
    if (QSysInfo::kernelType() != u"linux")
        QSKIP("ALSA is Linux's sound output");
    QFETCH(QByteArray, alsa);
    QFETCH(bool, silent);
    QTemporaryDir folder;
    CountingService service;
    service.start();
    QFile config(folder.filePath(QStringLiteral("asound.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(alsa);
    config.close();
    QFile tokenFile(folder.filePath(QStringLiteral("hala-a.token")));
    QVERIFY(tokenFile.open(QIODevice::WriteOnly));
    tokenFile.write(QByteArray::fromStdString(token) + '\n');
    tokenFile.close();
    QProcess stand;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ALSA_CONFIG_PATH"), config.fileName());
    environment.remove(QString::fromLatin1(StandSupervisor::supervisedVariable));
    stand.setProcessEnvironment(environment);
    stand.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    stand.start(QStringLiteral(ZELVAR_EXECUTABLE),
                {QStringLiteral("--stand"), QStringLiteral("--stats-server"),
                 QStringLiteral("http://127.0.0.1:%1").arg(service.server->port()),
                 QStringLiteral("--stats-token"), tokenFile.fileName(), QStringLiteral("--stats-keep"),
                 folder.filePath(QStringLiteral("stand-counts.db"))});
    QVERIFY(stand.waitForStarted());
    const auto heard = [&service]() -> std::optional<stats::Beat> {
        const std::vector<StandRecord> stands = openStatsStore(service.database)->stands();
        if (stands.empty() || !stands.front().lastBeat)
            return std::nullopt;
        return stands.front().beat;
    };
    QTRY_VERIFY_WITH_TIMEOUT(heard().has_value(), 20000);
    stand.kill();
    stand.waitForFinished(5000);
    const std::vector<stats::Fault> faults = heard()->faults;
    QCOMPARE(std::find(faults.begin(), faults.end(), stats::Fault::noSound) != faults.end(), silent);
}

// `zelvar --stand` as the kiosk starts it, counts alone to a service that does not know its token:
// from the start its staff's log says why, and all that reaches the service is the probe, to the
// counts' path.
void TestStandStats::theRealStandTellsItsStaff()
{
    // Under Wine the stand's lines, forwarded by its supervisor, never reached the test's pipe
    // (a GUI program's standard error); a Windows stand has no journal to read them from either.
    if (QSysInfo::kernelType() == u"winnt")
        QSKIP("the stand's standard error is the journal's, on Linux");
    QTemporaryDir folder;
    CountingService service;
    service.start();
    RecordingRelay relay(service.server->port());
    QFile tokenFile(folder.filePath(QStringLiteral("hala-a.token")));
    QVERIFY(tokenFile.open(QIODevice::WriteOnly));
    tokenFile.write(QByteArray(64, 'd') + '\n');
    tokenFile.close();
    QProcess stand;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QString::fromLatin1(StandSupervisor::supervisedVariable));
    stand.setProcessEnvironment(environment);
    stand.setReadChannel(QProcess::StandardError);
    const QString keeping = folder.filePath(QStringLiteral("kept/stand-counts.db"));
    stand.start(QStringLiteral(ZELVAR_EXECUTABLE),
                {QStringLiteral("--stand"), QStringLiteral("--stats-server"), relay.base(),
                 QStringLiteral("--stats-token"), tokenFile.fileName(), QStringLiteral("--stats-keep"),
                 keeping});
    QVERIFY(stand.waitForStarted());
    QByteArray said;
    QTRY_VERIFY2_WITH_TIMEOUT((said += stand.readAllStandardError()).contains("nie zna tokenu stoiska"),
                              said.constData(), 20000);
    QVERIFY(said.contains("Usługa statystyk (127.0.0.1:"));
    QVERIFY(QFileInfo::exists(keeping));
    stand.kill();
    stand.waitForFinished(5000);
    const QStringList lines = requestLines(relay.sent);
    QVERIFY(!lines.isEmpty());
    // The counts' probe and the heartbeat, to the counts' paths alone.
    for (const QString& line : lines)
        QVERIFY2(line.startsWith(QStringLiteral("POST /api/stats HTTP/1.1")) ||
                     line.startsWith(QStringLiteral("POST /api/stats/beat HTTP/1.1")),
                 qPrintable(line));
}

// A keeping file is read as what comes from outside: a part that is not a stand's sound counts
// is left out, the rest taken.
void TestStandStats::aKeepingFileOfOddRows_data()
{
    QTest::addColumn<QString>("spoil");
    QTest::newRow("an unknown metric")
        << QStringLiteral("INSERT INTO kept VALUES (9, 'waiting', '', 0, 0, 'age', '', 50)");
    QTest::newRow("a count past the bound")
        << QStringLiteral("UPDATE kept SET value = 100001 WHERE part = 9 AND metric = 'finished'");
    QTest::newRow("a negative count")
        << QStringLiteral("UPDATE kept SET value = -1 WHERE part = 9 AND metric = 'reached'");
    QTest::newRow("an id not a batch's") << QStringLiteral("UPDATE kept SET batch = 'x' WHERE part = 9");
    QTest::newRow("a period that ends first")
        << QStringLiteral("UPDATE kept SET from_s = 300 WHERE part = 9");
    QTest::newRow("sums that cannot be")
        << QStringLiteral("UPDATE kept SET value = 4 WHERE part = 9 AND metric = 'finished'");
    QTest::newRow("a kind of no one's") << QStringLiteral("UPDATE kept SET kind = 'other' WHERE part = 9");
}

void TestStandStats::aKeepingFileOfOddRows()
{
    QFETCH(QString, spoil);
    QTemporaryDir folder;
    const std::string file = folder.filePath(QStringLiteral("stand-counts.db")).toStdString();
    stats::Tally tally(1s);
    stats::Visit visit;
    visit.language = 1;
    visit.furthestStep = 3;
    tally.add(visit, stats::Tally::Clock::now());
    stats::TallyState state = tally.state();
    stats::Counts five;
    for (int i = 0; i < 5; ++i) {
        stats::Visit finished;
        finished.language = 0;
        finished.furthestStep = stats::stepCount;
        finished.result = stats::Visit::Result{.healthAge = 40, .age = 41, .answers = {}, .improvements = {}};
        finished.result->answers.fill(1);
        five += stats::countsOf(finished);
    }
    const std::string id(32, 'a');
    state.waiting.push_back({id, 100, 200, five});
    StandKeeping(file).write(state);
    {
        // A second waiting batch, spoilt; the rest of the file stays sound.
        QVERIFY(StandKeeping(file).read().waiting.size() == 1);
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"),
                     {QString::fromStdString(file),
                      QStringLiteral(
                          "INSERT INTO kept SELECT 9, kind, '%1', from_s, to_s, metric, key, value FROM kept "
                          "WHERE kind = 'waiting'; ")
                              .arg(QString(32, u'b')) +
                          spoil + u';'});
        if (!sqlite.waitForFinished(10000) || sqlite.exitCode() != 0)
            QSKIP("no sqlite3 command");
    }
    const stats::TallyState read = StandKeeping(file).read();
    QCOMPARE(read.waiting.size(), std::size_t{1});
    QCOMPARE(read.waiting.front().id, id);
    QCOMPARE(read.waiting.front().counts, five);
    QCOMPARE(read.held, state.held);
    QCOMPARE(read.heldFrom, state.heldFrom);
}

QTEST_MAIN(TestStandStats)
#include "tst_stand_stats.moc"
