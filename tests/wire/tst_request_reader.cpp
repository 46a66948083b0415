// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "wire/request_reader.h"

#include <QTest>

using namespace zelvar;

namespace {
const QByteArray valid =
    R"({"age":40,"sex":"k","weight":62.5,"height":168,"fat":null,"sleep":3,"exercise":1,)"
    R"("smoking":1,"alcohol":1,"breakfast":1,"snacking":3})";

QByteArray with(const QByteArray& from, const QByteArray& to)
{
    QByteArray body = valid;
    return body.replace(from, to);
}
} // namespace

class TestRequestReader : public QObject
{
    Q_OBJECT

private slots:
    void readsAQuestionnaire();
    void rejects_data();
    void rejects();
};

void TestRequestReader::readsAQuestionnaire()
{
    const ZelvarInput input = readRequest(valid.toStdString());
    QCOMPARE(input.age, std::int64_t{40});
    QCOMPARE(QString::fromStdString(input.sex), QStringLiteral("k"));
    QCOMPARE(input.weight, 62.5);
    QCOMPARE(input.height, 168.0);
    QVERIFY(!input.fat);
    QCOMPARE(input.snacking, std::int64_t{3});
    QCOMPARE(readRequest(with(R"("fat":null)", R"("fat":18.5)").toStdString()).fat,
             std::optional<double>(18.5));
}

void TestRequestReader::rejects_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    QTest::newRow("not json") << QByteArray("{")
                              << QStringLiteral("Treść żądania nie jest poprawnym JSON-em.");
    QTest::newRow("array") << QByteArray("[1]") << QStringLiteral("Treść żądania musi być obiektem JSON.");
    QTest::newRow("missing key") << with(R"("fat":null,)", "") << QStringLiteral("Brak pola „fat”.");
    QTest::newRow("age as text") << with(R"("age":40)", R"("age":"40")")
                                 << QStringLiteral("Pole „age” ma nieprawidłowy typ.");
    QTest::newRow("age as real") << with(R"("age":40)", R"("age":40.5)")
                                 << QStringLiteral("Pole „age” ma nieprawidłowy typ.");
    QTest::newRow("weight as text") << with("62.5", R"("62.5")")
                                    << QStringLiteral("Pole „weight” ma nieprawidłowy typ.");
    QTest::newRow("unknown sex") << with(R"("k")", R"("x")")
                                 << QStringLiteral("Pole „sex” musi mieć wartość M lub K.");
    QTest::newRow("sleep 5") << with(R"("sleep":3)", R"("sleep":5)")
                             << QStringLiteral("Pole „sleep” musi mieć wartość od 1 do 4.");
    QTest::newRow("snacking 0") << with(R"("snacking":3)", R"("snacking":0)")
                                << QStringLiteral("Pole „snacking” musi mieć wartość od 1 do 3.");
    QTest::newRow("code beyond int64") << with(R"("sleep":3)", R"("sleep":18446744073709551615)")
                                       << QStringLiteral("Pole „sleep” ma nieprawidłowy typ.");
    // A filter in front reading the first key would see another questionnaire than the last.
    QTest::newRow("age twice") << with(R"("age":40)", R"("age":200,"age":40)")
                               << QStringLiteral("Pole „age” występuje więcej niż raz.");
    QTest::newRow("an unknown key twice") << with(R"("age":40)", R"("x":1,"age":40,"x":2)")
                                          << QStringLiteral("Pole „x” występuje więcej niż raz.");
    QTest::newRow("a long key twice, quoted short")
        << with(R"("age":40)",
                "\"" + QByteArray(300, 'k') + "\":1,\"age\":40,\"" + QByteArray(300, 'k') + "\":2")
        << QStringLiteral("Pole „%1…” występuje więcej niż raz.").arg(QString(64, u'k'));
}

void TestRequestReader::rejects()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    try {
        (void)readRequest(body.toStdString());
        QFAIL("accepted");
    } catch (const BadRequest& bad) {
        QCOMPARE(QString::fromUtf8(bad.what()), message);
    }
}

QTEST_APPLESS_MAIN(TestRequestReader)
#include "tst_request_reader.moc"
