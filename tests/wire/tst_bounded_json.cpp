// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "wire/bounded_json.h"

#include <QTest>

using namespace zelvar::wire;

using Problem = std::optional<JsonProblem>;
// An empty optional in this column stands for a text that parses without a problem.
Q_DECLARE_METATYPE(Problem)

namespace {
// Makes depth opening marks, then as many closing ones: nested(2) is [[]].
QByteArray nested(int depth, const char* open = "[", const char* close = "]")
{
    return QByteArray(open).repeated(depth) + QByteArray(close).repeated(depth);
}
} // namespace

// Both tests go through parseBoundedJson and hold it to one rule: either a value or a problem
// comes back, not both and not neither.
class TestBoundedJson : public QObject
{
    Q_OBJECT

private slots:
    void depthIsBounded_data();
    void depthIsBounded();
    void duplicateKeys_data();
    void duplicateKeys();
};

void TestBoundedJson::depthIsBounded_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Problem>("problem");

    QTest::newRow("a result") << QByteArray(R"({"practices":7,"recommendations":["sleep"]})") << Problem();
    QTest::newRow("a scalar") << QByteArray("42") << Problem();
    // The bound is inclusive: 32 open levels pass, the 33rd is refused.
    QTest::newRow("32 levels, the bound") << nested(32) << Problem();
    QTest::newRow("33 levels") << nested(33) << Problem(JsonProblem::tooDeep);
    // Objects count towards the depth as arrays do. The 1 is the innermost value, without which
    // the text would not be JSON.
    QTest::newRow("33 levels of objects")
        << QByteArray(R"({"a":)").repeated(33) + "1" + QByteArray("}").repeated(33)
        << Problem(JsonProblem::tooDeep);
    // Cut to 150000 of its 200000 characters, the text has 100000 opening brackets and only 50000
    // closing ones. It is both too deep and broken, and the depth must be what is reported.
    QTest::newRow("deep, then broken") << nested(100000).left(150000) << Problem(JsonProblem::tooDeep);
    // Depth goes down again as each array closes: the outer one and 31 inside it make exactly 32,
    // a thousand times over. The last 1 follows the final comma, to keep the array valid.
    QTest::newRow("siblings do not add up") << "[" + (nested(31) + ",").repeated(1000) + "1]" << Problem();
    QTest::newRow("not JSON") << QByteArray("{") << Problem(JsonProblem::notJson);
    QTest::newRow("trailing bytes") << QByteArray("{} x") << Problem(JsonProblem::notJson);
    QTest::newRow("empty") << QByteArray() << Problem(JsonProblem::notJson);
}

void TestBoundedJson::depthIsBounded()
{
    QFETCH(QByteArray, text);
    QFETCH(Problem, problem);
    const BoundedJson parsed = parseBoundedJson(text.toStdString());
    QCOMPARE(parsed.problem, problem);
    QCOMPARE(parsed.value.has_value(), !problem.has_value());
    // Within the bound, the value must be the same as the library's own unbounded parse gives; the
    // rows refused for depth never reach that parse.
    if (parsed.value)
        QCOMPARE(QByteArray::fromStdString(parsed.value->dump()),
                 QByteArray::fromStdString(nlohmann::json::parse(text.toStdString()).dump()));
}

// A key is a duplicate only within its own object; siblings and outer levels may use the same
// name.
void TestBoundedJson::duplicateKeys_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("duplicate"); // empty: none
    QTest::newRow("at the top") << QByteArray(R"({"age":200,"age":40})") << QByteArray("age");
    QTest::newRow("nested") << QByteArray(R"({"a":{"b":1,"c":2,"b":3}})") << QByteArray("b");
    QTest::newRow("one key in sibling objects") << QByteArray(R"([{"a":1},{"a":2}])") << QByteArray();
    QTest::newRow("one key at two levels") << QByteArray(R"({"a":{"a":1}})") << QByteArray();
    QTest::newRow("an escaped twin") << QByteArray(R"({"a":1,"\u0061":2})") << QByteArray("a");
    QTest::newRow("case differs") << QByteArray(R"({"a":1,"A":2})") << QByteArray();
    QTest::newRow("the empty key twice") << QByteArray(R"({"":1,"":2})") << QByteArray("");
}

void TestBoundedJson::duplicateKeys()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, duplicate);
    const BoundedJson parsed = parseBoundedJson(text.toStdString());
    // An empty cell normally means no duplicate, but in the last row the duplicate is the empty
    // key itself, so that row is recognised by its text.
    const bool expected = !duplicate.isEmpty() || text.contains(R"("":1,"":2)");
    QCOMPARE(parsed.problem == JsonProblem::duplicateKey, expected);
    QCOMPARE(parsed.value.has_value(), !expected);
    if (expected)
        QCOMPARE(QByteArray::fromStdString(parsed.duplicateKey), duplicate);
}

QTEST_APPLESS_MAIN(TestBoundedJson)
#include "tst_bounded_json.moc"
