// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "core/habit.h"
#include "wire/plain_request.h"
#include "wire/request_reader.h"

#include <cstring>
#include <QTest>
#include <random>

using namespace zelvar;

namespace {
// The rows below find their place in this body by exact text, such as "age":40 without a space.
// After a change of spacing, order or value here, with() may find nothing and hand back the valid
// body unchanged.
const QByteArray valid =
    R"({"age":40,"sex":"k","weight":62.5,"height":168,"fat":null,"sleep":3,"exercise":1,)"
    R"("smoking":1,"alcohol":1,"breakfast":1,"snacking":3})";

// Replaces every occurrence, so the searched text has to be unique in the body: the sex is
// searched as "k" with its quotes, because a bare k would also hit the k in "smoking", "breakfast"
// and "snacking".
QByteArray with(const QByteArray& from, const QByteArray& to)
{
    // QByteArray::replace edits in place, hence the copy: the shared body must stay as it is for
    // the next row.
    QByteArray body = valid;
    return body.replace(from, to);
}
} // namespace

// Qt Test runs each private slot as a test, and first calls the slot of the same name ending in
// _data, if there is one, to fill the table its test then runs over row by row.
class TestRequestReader : public QObject
{
    Q_OBJECT

private slots:
    void readsAQuestionnaire();
    void rejects_data();
    void rejects();
    void plainReadingAgreesWithTheTree_data();
    void plainReadingAgreesWithTheTree();
    void plainRealsAreTheTreesReals();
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
    // The optional has two sides: null gave an empty one above, and a number must come back as a
    // value.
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
    // The comma goes together with the key, so that the body is still valid JSON and only the
    // missing field can be the reason for the refusal.
    QTest::newRow("missing key") << with(R"("fat":null,)", "") << QStringLiteral("Brak pola „fat”.");
    QTest::newRow("age as text") << with(R"("age":40)", R"("age":"40")")
                                 << QStringLiteral("Pole „age” ma nieprawidłowy typ.");
    // 40.5 must not be cut to 40: a real in a whole-number field is a wrong type.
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
    // This is 2^64 - 1, above the int64 maximum of 9223372036854775807. The expected message is
    // the one about the type, not the one about 1 to 4, so the number may not wrap to -1 and reach
    // the range check.
    QTest::newRow("code beyond int64") << with(R"("sleep":3)", R"("sleep":18446744073709551615)")
                                       << QStringLiteral("Pole „sleep” ma nieprawidłowy typ.");
    // A filter in front reading the first key would see another questionnaire than the last.
    QTest::newRow("age twice") << with(R"("age":40)", R"("age":200,"age":40)")
                               << QStringLiteral("Pole „age” występuje więcej niż raz.");
    // Repeats are refused for keys the questionnaire does not have as well, and also when another
    // key stands between the two.
    QTest::newRow("an unknown key twice") << with(R"("age":40)", R"("x":1,"age":40,"x":2)")
                                          << QStringLiteral("Pole „x” występuje więcej niż raz.");
    // A key comes from the sender and can be of any length, so the message quotes a part of it: of
    // these 300 letters, 64 and an ellipsis.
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
        // QFAIL records the failure and returns. Without it, a body that was accepted would leave
        // the try block quietly and the row would pass.
        QFAIL("accepted");
    } catch (const BadRequest& bad) {
        QCOMPARE(QString::fromUtf8(bad.what()), message);
    }
}

// The client's requests are read without a JSON tree. Each body of this table is read the plain
// way or left to the tree ("plain"), and whenever the plain way gives a questionnaire, it is the
// tree's, field for field; the rejects' table above goes through both too.
void TestRequestReader::plainReadingAgreesWithTheTree_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("plain");
    QTest::newRow("the client's") << valid << true;
    // Commas and colons stand only between tokens in the valid body, so the added white space
    // never lands inside a string.
    QTest::newRow("spaces and new lines")
        << QByteArray(valid).replace(",", " ,\n\t ").replace(":", " : ") << true;
    QTest::newRow("fat given") << with(R"("fat":null)", R"("fat":18.5)") << true;
    QTest::newRow("a man, in capitals") << with(R"("k")", R"("M")") << true;
    QTest::newRow("exponents") << with("62.5", "6.25E1").replace("168", "1.68e+2") << true;
    QTest::newRow("a whole weight") << with("62.5", "62") << true;
    QTest::newRow("minus zero fat") << with(R"("fat":null)", R"("fat":-0)") << true;
    QTest::newRow("many digits") << with("62.5", "62.500000000000000000000000000001") << true;
    // Fifteen digits read as a whole number always fit the 53 bits of a double; sixteen may not,
    // as whole numbers are exact only up to 9007199254740992. This row and the next stand on the
    // two sides of that count.
    QTest::newRow("fifteen digits") << with("62.5", "62.5000000000001") << true;
    QTest::newRow("sixteen digits") << with("62.5", "62.50000000000001") << true;
    QTest::newRow("a real minus zero") << with(R"("fat":null)", R"("fat":-0.0)") << true;
    QTest::newRow("a real below one") << with("62.5", "0.0625") << true;
    QTest::newRow("eighteen-digit age") << with(R"("age":40)", R"("age":-999999999999999999)") << true;
    // The int64 minimum: its digits are one more than the maximum, so they fit only with the minus
    // sign. The same digits without it are the row "an age beyond int64". Neither reader limits
    // the age to plausible years.
    QTest::newRow("nineteen-digit age") << with(R"("age":40)", R"("age":-9223372036854775808)") << true;
    // Unknown keys with simple values are passed over on the plain way; the nested object and the
    // list further down are left to the tree.
    QTest::newRow("an unknown key") << with(R"("age":40)", R"("note":"x","flag":true,"n":null,"age":40)")
                                    << true;
    QTest::newRow("in another order") << QByteArray(R"({"snacking":3,"breakfast":1,"alcohol":1,"smoking":1,)"
                                                    R"("exercise":1,"sleep":3,"fat":null,"height":168,)"
                                                    R"("weight":62.5,"sex":"K","age":40})")
                                      << true;
    QTest::newRow("an escape in a key") << with(R"("age":40)", R"("a\u0067e":40)") << false;
    QTest::newRow("an escape in the sex") << with(R"("k")", R"("\u006b")") << false;
    QTest::newRow("a nested value") << with(R"("age":40)", R"("x":{"y":1},"age":40)") << false;
    QTest::newRow("a list") << with(R"("age":40)", R"("x":[1],"age":40)") << false;
    QTest::newRow("beyond ASCII") << with(R"("age":40)", R"("ż":1,"age":40)") << false;
    QTest::newRow("leading zero") << with(R"("age":40)", R"("age":040)") << false;
    QTest::newRow("a plus sign") << with(R"("age":40)", R"("age":+40)") << false;
    QTest::newRow("a bare point") << with("62.5", "62.") << false;
    // The largest double is about 1.8e308 and the smallest above zero about 4.9e-324, so 1e400
    // and, in the next row, 1e-400 have no finite, nonzero double.
    QTest::newRow("overflowing real") << with("62.5", "1e400") << false;
    QTest::newRow("vanishing real") << with("62.5", "1e-400") << false;
    QTest::newRow("an age beyond int64") << with(R"("age":40)", R"("age":9223372036854775808)") << false;
    QTest::newRow("the largest age") << with(R"("age":40)", R"("age":9223372036854775807)") << true;
    QTest::newRow("a trailing comma") << with(R"("snacking":3})", R"("snacking":3,})") << false;
    QTest::newRow("something after") << valid + "x" << false;
    QTest::newRow("a second object") << valid + valid << false;
    QTest::newRow("true for fat") << with(R"("fat":null)", R"("fat":true)") << false;
    QTest::newRow("nullx") << with(R"("fat":null)", R"("fat":nullx)") << false;
    // Well-formed JSON, but without any of the fields, so there is no questionnaire to give.
    QTest::newRow("an empty object") << QByteArray("{}") << false;
    QTest::newRow("cut short") << valid.left(valid.size() - 1) << false;
}

void TestRequestReader::plainReadingAgreesWithTheTree()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, plain);
    const std::string text = body.toStdString();
    const std::optional<ZelvarInput> fast = wire::readPlainRequest(text);
    // Which way was taken is checked too. Otherwise a plain reader that declined everything would
    // still agree with the tree in each row.
    QCOMPARE(fast.has_value(), plain);
    if (!fast) {
        // Left to the tree, whatever it makes of it: readRequest says the same as the tree.
        std::string treeSays;
        // An accepted body leaves its string empty, so the comparison also catches one reader
        // accepting what the other refuses with a message.
        std::string readSays;
        try {
            (void)readRequestThroughJson(text);
        } catch (const BadRequest& error) {
            treeSays = error.what();
        }
        try {
            (void)readRequest(text);
        } catch (const BadRequest& error) {
            readSays = error.what();
        }
        QCOMPARE(QString::fromStdString(readSays), QString::fromStdString(treeSays));
        return;
    }
    const ZelvarInput tree = readRequestThroughJson(text);
    QCOMPARE(fast->age, tree.age);
    QCOMPARE(QString::fromStdString(fast->sex), QString::fromStdString(tree.sex));
    QCOMPARE(fast->weight, tree.weight);
    QCOMPARE(fast->height, tree.height);
    // A mismatch ends the test here, so the tree's fat is never dereferenced while it is empty.
    QCOMPARE(fast->fat.has_value(), tree.fat.has_value());
    if (fast->fat)
        QCOMPARE(*fast->fat, *tree.fat);
    for (const Habit habit : allHabits)
        QCOMPARE((*fast).*answerField(habit), tree.*answerField(habit));
}

// The plain reader turns short reals into doubles without a general conversion: every such real it
// reads must be the very double the tree reads, to the last bit, whatever its digits and decimals.
void TestRequestReader::plainRealsAreTheTreesReals()
{
    // A fixed seed gives the same 20000 numbers on each run, so a failure can be repeated.
    std::mt19937_64 random(20270103);
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 17);
        const int decimals = 1 + static_cast<int>(random() % digits);
        // The draw is below 10^17, at most 17 digits. It is padded with zeros on the left and its
        // last digits are kept: for three digits, 12345 gives 345 and 7 gives 007.
        QByteArray number = QByteArray::number(static_cast<qulonglong>(random() % 100000000000000000ULL))
                                .rightJustified(digits, '0')
                                .right(digits);
        // With three digits and two decimals, 007 becomes 0.07. With as many decimals as digits
        // the point comes first, and a zero is put before it because JSON wants a digit there.
        number.insert(digits - decimals, '.');
        if (number.startsWith('.'))
            number.prepend('0');
        // JSON allows no leading zeros, so 00.7 is cut to 0.7. The zero right before the point
        // stays.
        while (number.size() > 1 && number.startsWith('0') && number.at(1) != '.')
            number.remove(0, 1);
        if (random() % 2)
            number.prepend('-');
        const std::string text = with("62.5", number).toStdString();
        const std::optional<ZelvarInput> fast = wire::readPlainRequest(text);
        QVERIFY2(fast, number.constData());
        const double tree = readRequestThroughJson(text).weight;
        // QCOMPARE is fuzzy for doubles and would let a last-bit difference through. Comparing
        // bytes also tells -0.0 from 0.0, which the == operator does not. The message prints 17
        // significant digits, enough to tell two neighbouring doubles apart.
        if (std::memcmp(&fast->weight, &tree, sizeof tree) != 0)
            QFAIL(qPrintable(QStringLiteral("%1: %2 against %3")
                                 .arg(QString::fromLatin1(number))
                                 .arg(fast->weight, 0, 'g', 17)
                                 .arg(tree, 0, 'g', 17)));
    }
}

QTEST_APPLESS_MAIN(TestRequestReader)
#include "tst_request_reader.moc"
