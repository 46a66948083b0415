// What a stand counts and sends: one visitor's counts, the batch as it travels and as the
// service reads it (a table of hostile bodies), and the periods that release only sums of five
// finished questionnaires or more.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "stats/batch.h"
#include "stats/counts.h"
#include "stats/tally.h"

#include <QTest>

using namespace zelvar;
using namespace zelvar::stats;
using namespace std::chrono_literals;

namespace {

// Someone who started and left on a step, without a result.
Visit leftOn(std::size_t language, std::size_t step, bool idle = false)
{
    Visit visit;
    visit.language = language;
    visit.furthestStep = step;
    visit.leftIdle = idle;
    return visit;
}

// Someone who answered everything and saw a health age three and a half years above their own.
Visit finishedVisit(std::size_t language = 0)
{
    Visit::Result result{
        .healthAge = 50.5, .age = 47, .answers = {2, 1, 3, 2, 1, 2}, .improvements = {"weight", "smoking"}};
    Visit visit = leftOn(language, stepCount);
    visit.result = result;
    visit.tookCode = true;
    return visit;
}

Tally::Clock::time_point at(std::int64_t second)
{
    return Tally::Clock::time_point(std::chrono::seconds(second));
}

Batch fiveFinished()
{
    Batch batch{.id = "0123456789abcdef0123456789abcdef", .from = 1767400200, .to = 1767401100, .counts = {}};
    for (int i = 0; i < 5; ++i)
        batch.counts += countsOf(finishedVisit(static_cast<std::size_t>(i % 3)));
    batch.counts += countsOf(leftOn(1, 3, true));
    return batch;
}

// A sound batch's body with one counter replaced (or added).
std::string withCount(const std::string& name, const std::string& value)
{
    std::string body = batchJson(fiveFinished());
    const std::string key = '"' + name + "\":";
    const std::size_t at = body.find(key);
    if (at == std::string::npos)
        return body.insert(body.size() - 2, ",\"" + name + "\":" + value);
    const std::size_t end = body.find_first_of(",}", at);
    return body.replace(at + key.size(), end - at - key.size(), value);
}

constexpr std::int64_t now = 1767403000;

} // namespace

Q_DECLARE_METATYPE(zelvar::stats::Visit)

class TestStats : public QObject
{
    Q_OBJECT

private slots:
    void oneVisitor_data();
    void oneVisitor();
    void travelsWhole();
    void hostileBatches_data();
    void hostileBatches();
    void onlyFiveOrMoreLeave();
    void periodsFollowTheClock();
    void waitingIsBounded();
    void todayForTheStaff();
};

void TestStats::oneVisitor_data()
{
    QTest::addColumn<Visit>("visit");
    QTest::addColumn<QByteArrayList>("rows");
    QTest::newRow("looked at the start screen only") << Visit{} << QByteArrayList{};
    QTest::newRow("started in English, left on step 2")
        << leftOn(1, 2, true) << QByteArrayList{"started.en=1", "reached.1=1", "reached.2=1", "idle=1"};
    Visit finished = finishedVisit(2);
    finished.printed = true;
    QTest::newRow("finished in Ukrainian, took the code and a print")
        << finished
        << QByteArrayList{"started.uk=1",
                          "reached.1=1",
                          "reached.2=1",
                          "reached.3=1",
                          "reached.4=1",
                          "reached.5=1",
                          "reached.6=1",
                          "reached.7=1",
                          "reached.8=1",
                          "finished=1",
                          "code=1",
                          "printed=1",
                          "band.3=1",
                          "answer.sleep.2=1",
                          "answer.exercise.1=1",
                          "answer.smoking.3=1",
                          "answer.alcohol.2=1",
                          "answer.breakfast.1=1",
                          "answer.snacking.2=1",
                          "improve.weight=1",
                          "improve.smoking=1"};
    Visit outOfScale = finishedVisit();
    outOfScale.result->answers[0] = 9;
    QTest::newRow("an answer out of its scale: not finished")
        << outOfScale
        << QByteArrayList{"started.pl=1", "reached.1=1", "reached.2=1", "reached.3=1", "reached.4=1",
                          "reached.5=1",  "reached.6=1", "reached.7=1", "reached.8=1"};
    Visit far = finishedVisit();
    far.result->healthAge = 200;
    QTest::newRow("a band beyond the last is the last") << far << QByteArrayList{"band.30=1"};
}

void TestStats::oneVisitor()
{
    QFETCH(Visit, visit);
    QFETCH(QByteArrayList, rows);
    QByteArrayList got;
    for (const CountRow& row : rowsOf(countsOf(visit)))
        got << QByteArray::fromStdString((row.key.empty() ? row.metric : row.metric + '.' + row.key) + '=' +
                                         std::to_string(row.value));
    if (QTest::currentDataTag() == QByteArray("a band beyond the last is the last"))
        QVERIFY(got.contains(rows.front()));
    else
        QCOMPARE(got, rows);
    QVERIFY(!countsOf(visit).inconsistency());
}

// What the stand writes, the service reads back as it was.
void TestStats::travelsWhole()
{
    const Batch batch = fiveFinished();
    const BatchReading read = readBatch(batchJson(batch), now);
    QVERIFY2(read.batch, read.error.c_str());
    QCOMPARE(*read.batch, batch);
    QVERIFY(newBatchId() != newBatchId());
    QCOMPARE(newBatchId().size(), std::size_t{32});
}

void TestStats::hostileBatches_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("error");
    const auto row = [](const char* name, const std::string& body, const char* error) {
        QTest::newRow(name) << QByteArray::fromStdString(body) << QByteArray(error);
    };
    const std::string sound = batchJson(fiveFinished());
    row("not JSON", "{\"batch\":", "nie jest poprawnym JSON");
    row("an array", "[1,2]", "obiektem");
    row("nested too deep", "{\"counts\":{\"finished\":[[[[1]]]]}}", "nie jest poprawnym JSON");
    row("a key twice", "{\"batch\":\"a\",\"batch\":\"b\"}", "dwa razy");
    row("an unknown key", sound.substr(0, sound.size() - 1) + ",\"name\":\"Anna\"}", "Nieznany klucz „name”");
    std::string shortId = sound;
    shortId.replace(shortId.find("0123456789abcdef0123456789abcdef"), 32, "abc");
    row("an id too short", shortId, "Identyfikator");
    std::string oddId = sound;
    oddId.replace(oddId.find("0123456789abcdef0123456789abcdef"), 32, "0123456789abcdef'; DROP TABLE x;--");
    row("an id that is not one", oddId, "Identyfikator");
    std::string future = sound;
    future.replace(future.find("1767401100"), 10, "1767409999");
    row("from the future", future, "nie z przyszłości");
    std::string backwards = sound;
    backwards.replace(backwards.find("1767401100"), 10, "1767400100");
    row("ending before it begins", backwards, "kończyć po początku");
    std::string long_ = sound;
    long_.replace(long_.find("1767400200"), 10, "1700000000");
    row("longer than a month", long_, "31 dni");
    row("a negative count", withCount("idle", "-1"), "od 0 do 100000");
    row("an absurd count", withCount("idle", "100001"), "od 0 do 100000");
    row("a huge count", withCount("idle", "18446744073709551615"), "od 0 do 100000");
    row("a fraction", withCount("idle", "0.5"), "liczbą całkowitą");
    row("a count as text", withCount("idle", "\"1\""), "liczbą całkowitą");
    row("an unknown counter", withCount("weight.92", "1"), "Nieznany licznik „weight.92”");
    row("an unknown language", withCount("started.de", "1"), "Nieznany licznik");
    row("a step past the last", withCount("reached.9", "1"), "Nieznany licznik");
    row("a band past the last", withCount("band.31", "1"), "Nieznany licznik");
    row("more on a step than started", withCount("reached.2", "9"), "więcej osób niż poprzedni");
    row("bands that do not add up", withCount("band.3", "4"), "Przedziały");
    row("answers that do not add up", withCount("answer.sleep.2", "1"), "„sleep” nie sumują");
    row("more improvements than finished", withCount("improve.weight", "6"), "Zaleceń");
    // A stand never sends fewer than five: the service does not take them either.
    Batch four;
    four.id = "0123456789abcdef0123456789abcdef";
    four.from = 1767400200;
    four.to = 1767401100;
    for (int i = 0; i < 4; ++i)
        four.counts += countsOf(finishedVisit());
    row("four finished", batchJson(four), "co najmniej 5");
    row("no counts", "{\"batch\":\"0123456789abcdef\",\"from\":1,\"to\":2}", "Brak liczników");
}

void TestStats::hostileBatches()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, error);
    const BatchReading read = readBatch(body.toStdString(), now);
    QVERIFY(!read.batch);
    QVERIFY2(read.error.find(error.toStdString()) != std::string::npos, read.error.c_str());
}

// Four finished in a quarter of an hour stay on the stand; the fifth, in the next, lets both go
// as one sum.
void TestStats::onlyFiveOrMoreLeave()
{
    Tally tally;
    const std::int64_t quarter = 1767400200; // 00:30 UTC, a quarter's start
    for (int i = 0; i < 4; ++i)
        tally.add(finishedVisit(), at(quarter + 60 + i));
    tally.add(leftOn(0, 2, true), at(quarter + 100));
    tally.advance(at(quarter + 900));
    QVERIFY(tally.waiting().empty());
    QCOMPARE(tally.held().finished, 4);
    tally.add(finishedVisit(1), at(quarter + 1000));
    tally.advance(at(quarter + 1799));
    QVERIFY(tally.waiting().empty());
    tally.advance(at(quarter + 1800));
    QCOMPARE(tally.waiting().size(), std::size_t{1});
    const Batch& batch = tally.waiting().front();
    QCOMPARE(batch.from, quarter);
    QCOMPARE(batch.to, quarter + 1800);
    QCOMPARE(batch.counts.finished, 5);
    QCOMPARE(batch.counts.leftIdle, 1);
    QCOMPARE(batch.counts.visitors(), 6);
    QVERIFY(tally.held().empty());
    QVERIFY(readBatch(batchJson(batch), quarter + 1800).batch);
    tally.sent();
    QVERIFY(tally.waiting().empty());
}

// Periods end on the clock's multiples of their length, whatever the second the stand started.
void TestStats::periodsFollowTheClock()
{
    Tally tally(10s);
    tally.advance(at(1767400203));
    for (int i = 0; i < 5; ++i)
        tally.add(finishedVisit(), at(1767400205));
    tally.advance(at(1767400209));
    QVERIFY(tally.waiting().empty());
    tally.advance(at(1767400211));
    QCOMPARE(tally.waiting().size(), std::size_t{1});
    QCOMPARE(tally.waiting().front().from, 1767400200);
    QCOMPARE(tally.waiting().front().to, 1767400210);
}

// A service away all day leaves the stand holding at most maxWaiting batches, none lost: the
// oldest not on their way are summed.
void TestStats::waitingIsBounded()
{
    Tally tally(10s);
    std::int64_t second = 1767400200;
    const std::size_t periods = Tally::maxWaiting + 20;
    for (std::size_t i = 0; i < periods; ++i) {
        for (int v = 0; v < 5; ++v)
            tally.add(finishedVisit(), at(second + 1));
        second += 10;
        tally.advance(at(second));
    }
    QCOMPARE(tally.waiting().size(), Tally::maxWaiting);
    std::int64_t finished = 0;
    for (const Batch& batch : tally.waiting()) {
        finished += batch.counts.finished;
        QVERIFY(!batch.counts.inconsistency());
    }
    QCOMPARE(finished, static_cast<std::int64_t>(periods * 5));
    // The first, perhaps on its way, was never merged.
    QCOMPARE(tally.waiting().front().counts.finished, 5);
    QCOMPARE(tally.waiting().front().to - tally.waiting().front().from, 10);
}

void TestStats::todayForTheStaff()
{
    Tally tally;
    tally.add(finishedVisit(), at(1767400200));
    tally.add(leftOn(2, 1), at(1767400300));
    QCOMPARE(tally.today().visitors(), 2);
    QCOMPARE(tally.today().finished, 1);
    // The next day starts from nothing.
    tally.add(leftOn(2, 1), at(1767400300 + 24 * 3600));
    QCOMPARE(tally.today().visitors(), 1);
}

QTEST_GUILESS_MAIN(TestStats)
#include "tst_stats.moc"
