// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "core/zelvar_result.h"
#include "wire/reply_body.h"

#include <cmath>
#include <limits>
#include <QTest>

using namespace zelvar;

// The two toJson tests pin the text itself; the replyBody tests compare the plain writer with the
// one that goes through the tree, so they hold no expected text of their own.
class TestResultJson : public QObject
{
    Q_OBJECT

private slots:
    void toJsonKeepsKeyOrderAndValues();
    void toJsonOfAllPractices();
    void replyBodyIsWhatTheTreeWrites_data();
    void replyBodyIsWhatTheTreeWrites();
    void replyBodyOfEveryFigure();
};

void TestResultJson::toJsonKeepsKeyOrderAndValues()
{
    const ZelvarResult result(2, 49.1, 45.3, -1.3, 7.3, {"weight", "sleep"});
    // The keys are not in alphabetical order, and nlohmann's default object would sort them, so
    // this comparison fails if toJson loses the order in which they were put in.
    QCOMPARE(QString::fromStdString(toJson(result).dump()),
             QStringLiteral(R"({"practices":2,"zelvar":49.1,"potential":45.3,"add_years":-1.3,)"
                            R"("pot_add_years":7.3,"recommendations":["weight","sleep"]})"));
}

void TestResultJson::toJsonOfAllPractices()
{
    const ZelvarResult result(7, 32.0, 31.9, 6.0, 6.7, {});
    // Whole figures keep their decimal, 32.0 and not 32, and an empty list is written as [] rather
    // than left out.
    QCOMPARE(QString::fromStdString(toJson(result).dump()),
             QStringLiteral(R"({"practices":7,"zelvar":32.0,"potential":31.9,"add_years":6.0,)"
                            R"("pot_add_years":6.7,"recommendations":[]})"));
}

// Lets QTest::addColumn and QFETCH carry the type. It has to stand outside any namespace and
// before the first use.
Q_DECLARE_METATYPE(zelvar::ZelvarResult)

namespace {

ZelvarResult withFigure(double figure, std::vector<std::string> recommendations = {})
{
    // The weight takes the opposite sign, so one row tries both: a figure of -0.0 gives a weight
    // of 0.0, and minus infinity gives plus infinity.
    Contributions parts{.base = figure, .weight = -figure, .habits = {figure, 0.0, -0.0, 1.5, -2.3, 10.0}};
    return {3, figure, figure, figure, figure, std::move(recommendations), parts};
}

} // namespace

// The reply is written without the JSON tree, and must read byte for byte as the tree's dump: a
// table of what the plain path takes and of what it must hand to nlohmann.
void TestResultJson::replyBodyIsWhatTheTreeWrites_data()
{
    QTest::addColumn<ZelvarResult>("result");
    QTest::newRow("the worked example") << ZelvarResult(2, 49.1, 45.3, -1.3, 7.3, {"weight", "sleep"});
    QTest::newRow("whole figures") << ZelvarResult(7, 32.0, 31.0, 6.0, -6.0, {});
    QTest::newRow("with its parts") << withFigure(47.3, {"weight", "exercise", "smoking"});
    QTest::newRow("zero and minus zero") << withFigure(-0.0);
    QTest::newRow("two decimals") << withFigure(0.05);
    QTest::newRow("a third") << withFigure(1.0 / 3.0);
    // Counted in tenths this is 999999999999999, fifteen digits; 1e14 in the next row needs
    // sixteen.
    QTest::newRow("the last whole tenths written plainly") << withFigure(99999999999999.9);
    QTest::newRow("the first left to the tree") << withFigure(1e14);
    // The sum is the double just above 0.3, written 0.30000000000000004. Rounding to one decimal
    // would give 0.3 and differ from the tree.
    QTest::newRow("a sum that is not whole tenths") << withFigure(0.1 + 0.2);
    QTest::newRow("just beside a tenth") << withFigure(std::nextafter(0.3, 1.0));
    // Ten times this is -2.5, so neither -0.2 nor -0.3 is the same number and both decimals must
    // be written.
    QTest::newRow("halfway between tenths") << withFigure(-0.25);
    QTest::newRow("large") << withFigure(1e15);
    QTest::newRow("larger") << withFigure(1.5e20);
    QTest::newRow("tiny") << withFigure(1e-7);
    // JSON has no literal for this or for infinity; nlohmann writes null for both.
    QTest::newRow("not a number") << withFigure(std::numeric_limits<double>::quiet_NaN());
    QTest::newRow("infinite") << withFigure(-std::numeric_limits<double>::infinity());
    QTest::newRow("the largest") << withFigure(std::numeric_limits<double>::max());
    QTest::newRow("a key to escape") << withFigure(1.0, {"we\"ight", "sl\\eep", "tab\there", "żółw"});
    // The magnitude of the int64 minimum does not fit int64, so a writer that simply negated it
    // would overflow.
    QTest::newRow("extreme practices")
        << ZelvarResult(std::numeric_limits<std::int64_t>::min(), 1.0, 2.0, 3.0, 4.0, {});
}

void TestResultJson::replyBodyIsWhatTheTreeWrites()
{
    QFETCH(ZelvarResult, result);
    QCOMPARE(QString::fromStdString(replyBody(result)), QString::fromStdString(replyBodyThroughJson(result)));
}

// Every figure the scoring can give, in tenths from -1000 to 1000, and the ages beyond.
void TestResultJson::replyBodyOfEveryFigure()
{
    for (int tenths = -10000; tenths <= 10000; ++tenths) {
        // Dividing a whole count gives the double nearest to each tenth, while adding 0.1 step by
        // step would drift away from it.
        const ZelvarResult result = withFigure(static_cast<double>(tenths) / 10.0);
        const std::string plain = replyBody(result);
        const std::string tree = replyBodyThroughJson(result);
        if (plain != tree)
            QFAIL(qPrintable(QStringLiteral("%1: %2 / %3")
                                 .arg(tenths)
                                 .arg(QString::fromStdString(plain), QString::fromStdString(tree))));
    }
}

QTEST_APPLESS_MAIN(TestResultJson)
#include "tst_result_json.moc"
