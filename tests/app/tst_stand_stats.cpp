// A stand's counts through the real walk-up flow: visitors who finish, leave midway or leave it
// to the idle reset, counted as they leave and sent as sums to a real service on loopback (only
// five finished or more at once), kept while the service is away and sent once it is back, kept
// in a file of the stand's own without a service, and shown to the staff.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "app/stand_stats.h"
#include "app/stats_dialog.h"
#include "app/zelvar_app.h"
#include "paperless_printer.h"
#include "platform/digest.h"
#include "running_server.h"
#include "sample_visitor.h"
#include "settings_reset.h"
#include "stand_window.h"
#include "store/stats_store.h"
#include "ui/stand/stand_flow.h"
#include "ui/visitor/home_screen_state.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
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
                {}};
    }
    [[nodiscard]] std::int64_t sum(std::string_view metric, std::string_view key = {}) const
    {
        return sumOf(database, metric, key);
    }
};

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
    void aRestartLosesOnlyWhatWasHeld();
    void aFileNotThereYet();
    void theStaffSeeToday();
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
    // A port nobody listens on yet.
    int port = 0;
    {
        RunningServer probe;
        port = probe.port();
    }
    CountingStand stand(CountingService::at(port));
    for (int i = 0; i < 5; ++i)
        stand.finishedVisitor(Language::pl);
    QTRY_VERIFY_WITH_TIMEOUT(!stand.stats->problem().isEmpty(), 10000);
    QCOMPARE(stand.stats->tally().waiting().size(), std::size_t{1});
    service.start(port);
    QTRY_COMPARE_WITH_TIMEOUT(service.sum("finished"), 5, 20000);
    QTRY_VERIFY(stand.stats->problem().isEmpty());
}

void TestStandStats::aFileOfItsOwn()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("stand.db"));
    CountingStand stand({{}, {}, file});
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
    CountingStand stand({{}, {}, file});
    QVERIFY(!stand.stats->problem().isEmpty());
    for (int i = 0; i < 5; ++i)
        stand.finishedVisitor(Language::pl);
    QTRY_COMPARE_WITH_TIMEOUT(stand.stats->tally().waiting().size(), std::size_t{1}, 10000);
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("later"))));
    QTRY_COMPARE_WITH_TIMEOUT(stand.stats->tally().waiting().size(), std::size_t{0}, 20000);
    QCOMPARE(sumOf(file.toStdString(), "finished"), 5);
    QVERIFY(stand.stats->problem().isEmpty());
}

// A stand that goes (its supervisor starts it again) loses only what it had not yet released: the
// counts written before it went stay, and the new one adds to them.
void TestStandStats::aRestartLosesOnlyWhatWasHeld()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("stand.db"));
    {
        CountingStand before({{}, {}, file});
        for (int i = 0; i < 5; ++i)
            before.finishedVisitor(Language::pl);
        QTRY_COMPARE_WITH_TIMEOUT(sumOf(file.toStdString(), "finished"), 5, 10000);
        for (int i = 0; i < 3; ++i)
            before.finishedVisitor(Language::en);
        QCOMPARE(before.stats->tally().held().finished, 3);
    }
    CountingStand after({{}, {}, file});
    for (int i = 0; i < 5; ++i)
        after.finishedVisitor(Language::uk);
    QTRY_COMPARE_WITH_TIMEOUT(sumOf(file.toStdString(), "finished"), 10, 10000);
    QCOMPARE(sumOf(file.toStdString(), "started", "en"), 0);
}

void TestStandStats::theStaffSeeToday()
{
    CountingStand stand({});
    stand.finishedVisitor(Language::en);
    stand.startIn(Language::pl);
    sayFarewell(stand, Farewell::idleReset);
    StatsDialog dialog(*stand.stats, stand.window.get());
    QStringList lines;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        lines << label->text();
    const QString text = lines.join(u'\n');
    QVERIFY2(text.contains(QStringLiteral("Zaczęli: 2 (pl 1, en 1, uk 0)")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Ukończyli: 1")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Odeszli bez zakończenia: 1")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Wynik na telefon: 1")), qPrintable(text));
}

QTEST_MAIN(TestStandStats)
#include "tst_stand_stats.moc"
