// Where the stands' counts are added up, an SQLite file and a PostgreSQL started here, each put
// through the same table: the schema made and recorded, sums added per hour, a batch counted
// once however often and from however many connections it comes, values that stay values, and a
// database gone and back.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "sample_batch.h"
#include "stats/clock.h"
#include "store/postgres_store.h"
#include "store/schema.h"
#include "store/stats_store.h"
#include "test_postgres.h"

#include <memory>
#include <QTemporaryDir>
#include <QTest>
#include <thread>
#include <vector>

using namespace zelvar;

namespace {

constexpr std::int64_t quarter = 1767400200; // 00:30 UTC on a day in January

std::int64_t sumOf(const std::vector<StoredCount>& rows, std::string_view metric, std::string_view key = {})
{
    std::int64_t sum = 0;
    for (const StoredCount& row : rows) {
        if (row.metric == metric && row.key == key)
            sum += row.value;
    }
    return sum;
}

} // namespace

class TestStatsStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sums_data() { backends(); }
    void sums();
    void onceOnly_data() { backends(); }
    void onceOnly();
    void valuesStayValues_data() { backends(); }
    void valuesStayValues();
    void schemaVersioned_data() { backends(); }
    void schemaVersioned();
    void standsManaged_data() { backends(); }
    void standsManaged();
    void databaseAwayAndBack();
    void ledgerBoundsAStand_data() { backends(); }
    void ledgerBoundsAStand();
    void addressesWithoutPasswords_data();
    void addressesWithoutPasswords();

private:
    void backends();
    // A fresh store of the row's kind.
    [[nodiscard]] std::string freshStore();

    std::unique_ptr<TestPostgres> m_postgres;
    QTemporaryDir m_folder;
    int m_made = 0;
};

void TestStatsStore::initTestCase()
{
    m_postgres = std::make_unique<TestPostgres>();
    QVERIFY2(m_postgres->isRunning(), qPrintable(m_postgres->problem()));
}

void TestStatsStore::backends()
{
    QTest::addColumn<bool>("postgres");
    QTest::newRow("SQLite") << false;
    QTest::newRow("PostgreSQL") << true;
}

std::string TestStatsStore::freshStore()
{
    QFETCH(bool, postgres);
    ++m_made;
    if (!postgres)
        return m_folder.filePath(QStringLiteral("stats-%1.db").arg(m_made)).toStdString();
    // One database each: a schema of its own.
    const std::string name = "store" + std::to_string(m_made);
    auto store = openStatsStore(m_postgres->address().toStdString());
    (void)store;
    QProcess create;
    create.start(QStringLiteral("psql"),
                 {m_postgres->address(), QStringLiteral("-c"),
                  QStringLiteral("CREATE DATABASE %1").arg(QString::fromStdString(name))});
    create.waitForFinished();
    return QStringLiteral("postgresql://zelvar@127.0.0.1:%1/%2")
        .arg(m_postgres->port())
        .arg(QString::fromStdString(name))
        .toStdString();
}

// Each batch's counts go to the hour it ends in, added to what that hour has.
void TestStatsStore::sums()
{
    const std::string where = freshStore();
    auto store = openStatsStore(where);
    QVERIFY(store->addStand("Hala A", "hash-a"));
    QCOMPARE(store->add("Hala A", sampleBatch(quarter)), StatsStore::Added::added);
    QCOMPARE(store->add("Hala A", sampleBatch(quarter + 900, 7)), StatsStore::Added::added);
    QCOMPARE(store->add("Hala B", sampleBatch(quarter + 3600)), StatsStore::Added::added);
    const auto rows = store->counts(0, quarter + 2 * 3600);
    QCOMPARE(sumOf(rows, "finished"), 17);
    QCOMPARE(sumOf(rows, "started", "pl"), 2 + 1 + 3 + 1 + 2 + 1);
    QCOMPARE(sumOf(rows, "improve", "weight"), 17);
    std::int64_t firstHour = 0;
    for (const StoredCount& row : rows) {
        if (row.metric == "finished" && row.stand == "Hala A")
            firstHour += row.value;
        QCOMPARE(row.hour % 3600, 0);
    }
    QCOMPARE(firstHour, 12);
    // Only the hours asked for.
    const std::int64_t nextHour = quarter - 1800 + 3600;
    QCOMPARE(sumOf(store->counts(nextHour, nextHour + 3600), "finished"), 5);
}

// A batch sent again (the stand never heard the answer), or to another instance at the same
// moment, counts once.
void TestStatsStore::onceOnly()
{
    const std::string where = freshStore();
    const stats::Batch batch = sampleBatch(quarter);
    {
        auto store = openStatsStore(where);
        QCOMPARE(store->add("Hala A", batch), StatsStore::Added::added);
        QCOMPARE(store->add("Hala A", batch), StatsStore::Added::duplicate);
        // Another stand's batch of the same id is its own.
        QCOMPARE(store->add("Hala B", batch), StatsStore::Added::added);
    }
    const stats::Batch raced = sampleBatch(quarter + 900);
    std::vector<std::unique_ptr<StatsStore>> connections;
    for (int i = 0; i < 4; ++i)
        connections.push_back(openStatsStore(where));
    std::vector<std::thread> senders;
    std::atomic<int> added = 0;
    for (auto& connection : connections) {
        senders.emplace_back([&connection, &raced, &added] {
            try {
                if (connection->add("Hala A", raced) == StatsStore::Added::added)
                    ++added;
            } catch (const StoreUnavailable&) {
            }
        });
    }
    for (std::thread& sender : senders)
        sender.join();
    QCOMPARE(added.load(), 1);
    QCOMPARE(sumOf(openStatsStore(where)->counts(0, quarter + 3600), "finished"), 15);
}

// Whatever a name holds, the database keeps it as it is: nothing of it is read as SQL.
void TestStatsStore::valuesStayValues()
{
    const std::string where = freshStore();
    auto store = openStatsStore(where);
    const std::string odd = "Robert'); DROP TABLE counts;--";
    QVERIFY(store->addStand(odd, "x' OR '1'='1"));
    QCOMPARE(store->standOfToken("x' OR '1'='1"), std::optional(odd));
    QCOMPARE(store->standOfToken("' OR '1'='1"), std::nullopt);
    QVERIFY(!store->addStand(odd, "another"));
    QCOMPARE(store->add(odd, sampleBatch(quarter)), StatsStore::Added::added);
    const auto rows = store->counts(0, quarter + 3600);
    QVERIFY(!rows.empty());
    QCOMPARE(rows.front().stand, odd);
}

// A stand's token replaced or revoked: the old hash finds no stand at once, the stand and its
// counts stay, and the list tells a revoked stand from one in use and knows each one's last batch.
void TestStatsStore::standsManaged()
{
    auto store = openStatsStore(freshStore());
    QVERIFY(store->addStand("Hala A", "hash-a"));
    QVERIFY(store->addStand("Hala B", "hash-b"));
    QCOMPARE(store->add("Hala A", sampleBatch(quarter)), StatsStore::Added::added);
    QVERIFY(store->setToken("Hala A", std::string("hash-a2")));
    QVERIFY(store->setToken("Hala B", std::nullopt));
    QVERIFY(!store->setToken("Hala C", std::string("hash-c")));
    QCOMPARE(store->standOfToken("hash-a"), std::nullopt);
    QCOMPARE(store->standOfToken("hash-a2"), std::optional<std::string>("Hala A"));
    QCOMPARE(store->standOfToken("hash-b"), std::nullopt);
    QCOMPARE(store->standOfToken(std::string(schema::revokedPrefix) + "hash-b"), std::nullopt);
    // The revoked token is still known as the stand's, for the page to say it tries; no other is.
    QVERIFY(store->setToken("Hala B", std::nullopt));
    QCOMPARE(store->refuseRevoked("hash-b", quarter), std::optional<std::string>("Hala B"));
    QCOMPARE(store->refuseRevoked("hash-a2", quarter), std::nullopt);
    QCOMPARE(store->refuseRevoked("hash-a", quarter), std::nullopt);
    // One beat a gap: the second within it is not kept.
    const stats::Beat beat{"3.0.0", 4, {stats::Fault::noPrinter}, 1};
    QVERIFY(store->addBeat("Hala A", beat, quarter, 60));
    QVERIFY(!store->addBeat("Hala A", {"3.0.1", 0, {}, 0}, quarter + 30, 60));
    QVERIFY(store->addBeat("Hala B", beat, quarter + 30, 60));
    const std::vector<StandRecord> stands = store->stands();
    QCOMPARE(stands.size(), 2u);
    QCOMPARE(stands[0].name, std::string("Hala A"));
    QVERIFY(!stands[0].revoked);
    QVERIFY(stands[0].lastBatch.has_value());
    QCOMPARE(stands[0].lastBeat, std::optional<std::int64_t>(quarter));
    QCOMPARE(stands[0].beat, beat);
    QCOMPARE(stands[0].refused, std::nullopt);
    QCOMPARE(stands[1].name, std::string("Hala B"));
    QVERIFY(stands[1].revoked);
    QCOMPARE(stands[1].refused, std::optional<std::int64_t>(quarter));
    QCOMPARE(stands[1].lastBeat, std::optional<std::int64_t>(quarter + 30));
    QVERIFY(!stands[1].lastBatch.has_value());
    QCOMPARE(sumOf(store->counts(0, quarter + 3600), "finished"), 5);
}

void TestStatsStore::schemaVersioned()
{
    QFETCH(bool, postgres);
    const std::string where = freshStore();
    // A store of the first version, as an earlier build left it, with a sum in it.
    QStringList first;
    for (const std::string_view statement : schema::version1)
        first << QString::fromUtf8(statement.data(), static_cast<qsizetype>(statement.size()));
    first << QStringLiteral("CREATE TABLE zelvar_schema (version INTEGER NOT NULL)")
          << QStringLiteral("INSERT INTO zelvar_schema (version) VALUES (1)")
          << QStringLiteral("INSERT INTO counts VALUES ('Hala Z', 0, 'finished', '', 7)");
    QProcess client;
    const QString statements = first.join(QStringLiteral("; "));
    if (postgres)
        client.start(QStringLiteral("psql"),
                     {QString::fromStdString(where), QStringLiteral("-c"), statements});
    else
        client.start(QStringLiteral("sqlite3"), {QString::fromStdString(where), statements});
    QVERIFY(client.waitForFinished());
    QCOMPARE(client.exitCode(), 0);
    {
        auto store = openStatsStore(where);
        QCOMPARE(store->schemaVersion(), statsSchemaVersion);
        QCOMPARE(store->add("Hala A", sampleBatch(quarter)), StatsStore::Added::added);
    }
    // Opened again: nothing made twice, nothing lost.
    auto again = openStatsStore(where);
    QCOMPARE(again->schemaVersion(), statsSchemaVersion);
    QCOMPARE(sumOf(again->counts(0, quarter + 3600), "finished"), 12);
    // What the second version added works.
    again->addSession("session", 2000000000);
    QVERIFY(again->hasSession("session", 1900000000));
    QVERIFY(!again->hasSession("session", 2100000000));
    again->removeSession("session");
    QVERIFY(!again->hasSession("session", 1900000000));
    QVERIFY(!isStandName(""));
    QVERIFY(!isStandName("=SUM(A1)"));
    QVERIFY(!isStandName("-1"));
    QVERIFY(!isStandName("Hala\nA"));
    QVERIFY(!isStandName(std::string(41, 'a')));
    QVERIFY(isStandName("Hala A-2_b"));
    QVERIFY(isStandName("Stoisko Łódź"));
}

// PostgreSQL stopped under the store: the store says so (the service answers 503), and once the
// database is back it goes on without being opened again.
void TestStatsStore::databaseAwayAndBack()
{
    auto store = openStatsStore(m_postgres->address().toStdString());
    QCOMPARE(store->add("Hala A", sampleBatch(quarter)), StatsStore::Added::added);
    QVERIFY(m_postgres->stop());
    QVERIFY_THROWS_EXCEPTION(StoreUnavailable, store->add("Hala A", sampleBatch(quarter + 900)));
    QVERIFY_THROWS_EXCEPTION(StoreUnavailable, (void)openStatsStore(m_postgres->address().toStdString()));
    QVERIFY2(m_postgres->start(), qPrintable(m_postgres->problem()));
    QCOMPARE(store->add("Hala A", sampleBatch(quarter + 900)), StatsStore::Added::added);
}

// What one stand's token may add: an hour's worth of periods when new, a quarter's more each
// quarter after; a batch sent again is answered as one whatever the ledger says; a stand the store
// does not list (the stand's own file) is never held back. Arrivals are kept to the quarter.
void TestStatsStore::ledgerBoundsAStand()
{
    QFETCH(bool, postgres);
    const std::string where = freshStore();
    auto store = openStatsStore(where);
    // Read before the stand is made: a quarter that begins in between gives it nothing more.
    const std::int64_t now = stats::secondsNow();
    QVERIFY(store->addStand("Hala A", "hash-a"));
    const std::int64_t recent = now / 900 * 900 - 24 * 3600;
    std::vector<stats::Batch> taken;
    for (int i = 0; i < 4; ++i) {
        taken.push_back(sampleBatch(recent + 900 * i));
        QCOMPARE(store->addAt("Hala A", taken.back(), now), StatsStore::Added::added);
    }
    QCOMPARE(store->addAt("Hala A", sampleBatch(recent + 900 * 4), now), StatsStore::Added::overLimit);
    QCOMPARE(store->addAt("Hala A", taken.front(), now), StatsStore::Added::duplicate);
    // A quarter later, a quarter's worth more, and no more.
    QCOMPARE(store->addAt("Hala A", sampleBatch(recent + 900 * 5), now + 900), StatsStore::Added::added);
    QCOMPARE(store->addAt("Hala A", sampleBatch(recent + 900 * 6), now + 900), StatsStore::Added::overLimit);
    // Nothing of what was refused was kept.
    QCOMPARE(sumOf(store->counts(0, now + 7200), "finished"), 25);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(store->addAt("Lokalne", sampleBatch(recent + 900 * i), now), StatsStore::Added::added);

    QProcess client;
    const QString select = QStringLiteral("SELECT received FROM batches");
    if (postgres)
        client.start(QStringLiteral("psql"),
                     {QString::fromStdString(where), QStringLiteral("-At"), QStringLiteral("-c"), select});
    else
        client.start(QStringLiteral("sqlite3"), {QString::fromStdString(where), select});
    QVERIFY(client.waitForFinished());
    const QList<QByteArray> received = client.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(received.size(), 15);
    for (const QByteArray& second : received)
        QCOMPARE(second.toLongLong() % 900, 0);
}

void TestStatsStore::addressesWithoutPasswords_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("says");
    QTest::newRow("a password in the address")
        << QStringLiteral("postgresql://zelvar:tajne@127.0.0.1/zelvar") << QStringLiteral("pliku haseł");
    QTest::newRow("a password as a parameter")
        << QStringLiteral("postgresql://zelvar@127.0.0.1/zelvar?password=tajne")
        << QStringLiteral("pliku haseł");
    QTest::newRow("a password in a malformed address")
        << QStringLiteral("postgresql://zelvar:tajne@[::1/zelvar") << QStringLiteral("pliku haseł");
    QTest::newRow("malformed") << QStringLiteral("postgresql://zelvar@[::1/zelvar")
                               << QStringLiteral("nieprawidłowy adres PostgreSQL");
}

// A password never needed in an address (where `ps` shows it to every user), and never repeated in
// what the store says of one.
void TestStatsStore::addressesWithoutPasswords()
{
    QFETCH(QString, address);
    QFETCH(QString, says);
    const auto problem = postgresAddressProblem(address.toStdString());
    QVERIFY(problem);
    QVERIFY2(QString::fromStdString(*problem).contains(says), problem->c_str());
    QVERIFY(problem->find("tajne") == std::string::npos);
    try {
        (void)openStatsStore(address.toStdString());
        QFAIL("opened");
    } catch (const StoreUnavailable& error) {
        QVERIFY(std::string(error.what()).find("tajne") == std::string::npos);
    }
    QCOMPARE(postgresAddressProblem(m_postgres->address().toStdString()), std::nullopt);
}

QTEST_GUILESS_MAIN(TestStatsStore)
#include "tst_stats_store.moc"
