// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "core/algorithm.h"
#include "wire/reply_body.h"

#include <cmath>
#include <limits>
#include <QTest>
#include <stdexcept>

using namespace zelvar;
using namespace Qt::StringLiterals;

using Keys = std::vector<std::string>;
// Test tables carry their cells through Qt's meta-type system, so the types used with addColumn
// and QFETCH below are declared to it. The macro specializes a Qt template and has to stand at
// global scope, before the first table that uses the type.
Q_DECLARE_METATYPE(Keys)
Q_DECLARE_METATYPE(zelvar::ZelvarInput)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// Habit codes go in by position in the tests' brace lists, and all six share one type, so swapping
// two still compiles. In {2, 2, 4, 3, 1, 2} the 4 is the smoking code.
struct Codes
{
    std::int64_t sleep, exercise, smoking, alcohol, breakfast, snacking;
};

// Flattens the codes into the input by position, so this order has to match the member order of
// ZelvarInput. An empty fat means that body fat was not given.
ZelvarInput person(std::int64_t age, const char* sex, double weight, double height, std::optional<double> fat,
                   const Codes& c)
{
    return {age,        sex,       weight,    height,      fat,       c.sleep,
            c.exercise, c.smoking, c.alcohol, c.breakfast, c.snacking};
}

// The man of fifty and the woman of thirty-five who are worked through by hand.
ZelvarInput manOfFifty(std::optional<double> fat = 28.0, std::int64_t smoking = 2)
{
    // Only fat and smoking vary between the tests; pass std::nullopt to leave the body fat out.
    // The expected figures in several tables rest on these numbers, so changing one here means
    // working those rows out again.
    return person(50, "M", 90, 180, fat, {2, 2, smoking, 3, 1, 2});
}

// The codes {3, 1, 1, 1, 1, 3} bring no recommendation and take off no years. Other tests use the
// same set as a neutral background when only age, weight or body fat matters.
ZelvarInput womanOfThirtyFive()
{
    return person(35, "K", 62, 168, std::nullopt, {3, 1, 1, 1, 1, 3});
}

} // namespace

// Every case feeds zelvarStrict, mostly through person() or the two worked people. Fixed tables
// pin exact figures, keys and error texts, while the loops near the end check rules that hold over
// many inputs: the rounding, seven practices and keys in all, and parts that add up to the years.
// No case keeps state for another, so they can run alone or in any order.
class TestAlgorithm : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void sleepKeyDependsOnOtherHabits_data();
    void sleepKeyDependsOnOtherHabits();
    void weightKey_data();
    void weightKey();
    void outOfScaleCodes();
    void lowerCaseSex();
    void badSexIsRejectedWithItsText_data();
    void badSexIsRejectedWithItsText();
    void halvesRoundAwayFromZero();
    void roundingNeverGivesNegativeZero();
    void roundingMatchesHalfAwayFromZero();
    void nonFiniteValuesRaise_data();
    void nonFiniteValuesRaise();
    void practicesPlusKeysIsSeven();
    void contributionsOfTheWorkedExamples_data();
    void contributionsOfTheWorkedExamples();
    void contributionsAddUpToTheYears();
};

void TestAlgorithm::workedExamples_data()
{
    QTest::addColumn<ZelvarInput>("input");
    QTest::addColumn<double>("zelvar");
    QTest::addColumn<double>("potential");
    QTest::addColumn<double>("addYears");
    QTest::addColumn<double>("potAddYears");
    QTest::addColumn<Keys>("keys");

    // The potential is 50 × (1 - 0.12 + 0.025) = 45.25, shown as 45.3. It is the same with and
    // without body fat, which moves only the age of health and the added years.
    QTest::newRow("man of 50 with body fat") << manOfFifty() << 49.1 << 45.3 << 1.3 << 7.3
                                             << Keys{"weight", "sleep", "exercise", "alcohol", "snacking"};
    QTest::newRow("man of 50 without body fat") << manOfFifty(std::nullopt) << 49.2 << 45.3 << 1.1 << 7.3
                                                << Keys{"weight", "sleep", "exercise", "alcohol", "snacking"};
    // With smoking code 4 the potential is 50 × 0.88 = 44.0, the base fraction alone, so it comes
    // out lower than the 45.3 of code 2.
    QTest::newRow("man of 50 smoking a lot")
        << manOfFifty(28.0, 4) << 51.7 << 44.0 << -2.6 << 9.2
        << Keys{"weight", "sleep", "exercise", "smoking", "alcohol", "snacking"};
    // 35 × 0.91 = 31.85 gives the potential of 31.9. With no key due, the practices come to the
    // full seven.
    QTest::newRow("woman of 35") << womanOfThirtyFive() << 32.2 << 31.9 << 6.0 << 6.7 << Keys{};
}

void TestAlgorithm::workedExamples()
{
    QFETCH(ZelvarInput, input);
    QFETCH(Keys, keys);

    QFETCH(double, zelvar);
    QFETCH(double, potential);
    QFETCH(double, addYears);
    QFETCH(double, potAddYears);

    const ZelvarResult result = zelvarStrict(input);
    QCOMPARE(result.zelvar, zelvar);
    QCOMPARE(result.potential, potential);
    QCOMPARE(result.add_years, addYears);
    QCOMPARE(result.pot_add_years, potAddYears);
    // Compares the order as well as the content, so the keys must come in the sequence the tables
    // list, weight first and then the habits.
    QCOMPARE(result.recommendations, keys);
    // Each key takes one practice away: five keys leave 2, six leave 1, and none leaves 7.
    QCOMPARE(result.practices, static_cast<std::int64_t>(7 - keys.size()));
}

void TestAlgorithm::sleepKeyDependsOnOtherHabits_data()
{
    QTest::addColumn<std::int64_t>("snacking");
    QTest::addColumn<double>("zelvar");
    QTest::addColumn<double>("addYears");
    QTest::addColumn<Keys>("keys");

    // All five other habits due: short sleep of six hours is not singled out.
    QTest::newRow("all others due") << std::int64_t{1} << 38.4 << -7.8
                                    << Keys{"weight",  "exercise",  "smoking",
                                            "alcohol", "breakfast", "snacking"};
    // With snacking in order, sleep code 2 becomes a key and takes the place snacking had. Both
    // rows therefore have six keys, and one practice is expected for either.
    QTest::newRow("snacking fine") << std::int64_t{3} << 38.0 << -7.0
                                   << Keys{"weight", "sleep", "exercise", "smoking", "alcohol", "breakfast"};
}

void TestAlgorithm::sleepKeyDependsOnOtherHabits()
{
    QFETCH(std::int64_t, snacking);
    QFETCH(double, zelvar);
    QFETCH(double, addYears);
    QFETCH(Keys, keys);

    const ZelvarResult result = zelvarStrict(person(35, "K", 80, 165, 35.0, {2, 3, 4, 4, 3, snacking}));
    QCOMPARE(result.recommendations, keys);
    QCOMPARE(result.practices, std::int64_t{1});
    QCOMPARE(result.zelvar, zelvar);
    QCOMPARE(result.add_years, addYears);
}

void TestAlgorithm::weightKey_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<double>("weight");
    QTest::addColumn<std::optional<double>>("fat");
    QTest::addColumn<bool>("due");

    // 165 cm: 62 kg is a BMI of 22.77, under both limits.
    QTest::newRow("woman, fat 32.1") << u"K"_s << 62.0 << std::optional<double>(32.1) << true;
    // The limit itself is still fine: 32.0 is not due and 32.1 is. The weight of 62 kg keeps the
    // BMI from deciding these rows.
    QTest::newRow("woman, fat 32.0") << u"K"_s << 62.0 << std::optional<double>(32.0) << false;
    QTest::newRow("man, fat 80") << u"M"_s << 62.0 << std::optional<double>(80.0) << false;
    QTest::newRow("man, fat 999.1") << u"M"_s << 62.0 << std::optional<double>(999.1) << true;
    // 63 / 1.65² is about 23.14, which is due for a woman but not for a man; 68 kg gives about
    // 24.98, due for a man too. Fat is left empty so that the BMI alone decides.
    QTest::newRow("woman, BMI 23.1") << u"K"_s << 63.0 << std::optional<double>() << true;
    QTest::newRow("man, BMI 23.1") << u"M"_s << 63.0 << std::optional<double>() << false;
    QTest::newRow("man, BMI 24.97") << u"M"_s << 68.0 << std::optional<double>() << true;
}

void TestAlgorithm::weightKey()
{
    QFETCH(QString, sex);
    QFETCH(double, weight);
    QFETCH(std::optional<double>, fat);
    QFETCH(bool, due);

    const ZelvarResult result =
        zelvarStrict(person(40, sex.toStdString().c_str(), weight, 165, fat, {3, 1, 1, 1, 1, 3}));
    // The weight key, when due, comes first in the list, so looking at the front is enough; the
    // empty test has to precede front().
    QCOMPARE(!result.recommendations.empty() && result.recommendations.front() == "weight", due);
}

void TestAlgorithm::outOfScaleCodes()
{
    // Codes without a table entry add nothing, but still take part in the key tests.
    const ZelvarResult healthy = zelvarStrict(person(40, "M", 70, 180, std::nullopt, {3, 1, 1, 1, 1, 3}));
    const ZelvarResult odd = zelvarStrict(person(40, "M", 70, 180, std::nullopt, {9, 5, 0, 0, 0, 7}));
    QCOMPARE(odd.zelvar, healthy.zelvar);
    QCOMPARE(odd.add_years, healthy.add_years);
    // Of the codes 9, 5, 0, 0, 0 and 7, only exercise at 5 falls on the due side of its test.
    QCOMPARE(odd.recommendations, Keys{"exercise"});
}

void TestAlgorithm::lowerCaseSex()
{
    const ZelvarResult upper = zelvarStrict(manOfFifty());
    ZelvarInput lower = manOfFifty();
    lower.sex = "m";
    const ZelvarResult result = zelvarStrict(lower);
    // Comparing the serialized results checks all the fields written to JSON at once, not only the
    // age.
    QCOMPARE(toJson(result).dump(), toJson(upper).dump());

    ZelvarInput woman = womanOfThirtyFive();
    woman.sex = "k";
    QCOMPARE(zelvarStrict(woman).zelvar, 32.2);
}

void TestAlgorithm::badSexIsRejectedWithItsText_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("message");
    QTest::newRow("x") << u"x"_s << u"sex must be 'M' or 'K', got 'x'"_s;
    QTest::newRow("empty") << u""_s << u"sex must be 'M' or 'K', got ''"_s;
    QTest::newRow("two letters") << u"mk"_s << u"sex must be 'M' or 'K', got 'mk'"_s;
    QTest::newRow("F is no code") << u"F"_s << u"sex must be 'M' or 'K', got 'F'"_s;
}

void TestAlgorithm::badSexIsRejectedWithItsText()
{
    QFETCH(QString, sex);
    QFETCH(QString, message);
    ZelvarInput input = manOfFifty();
    input.sex = sex.toStdString();
    try {
        (void)zelvarStrict(input);
        // Reached only if the call returned. An exception of another type passes the handler below
        // and fails the test as well.
        QFAIL("no error raised");
    } catch (const std::invalid_argument& error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

void TestAlgorithm::halvesRoundAwayFromZero()
{
    // 50 × 0.905 and -50 × 0.905 land exactly on a half after scaling by ten.
    QCOMPARE(zelvarStrict(manOfFifty()).potential, 45.3);
    ZelvarInput negativeAge = manOfFifty();
    negativeAge.age = -50;
    QCOMPARE(zelvarStrict(negativeAge).potential, -45.3);
}

void TestAlgorithm::roundingNeverGivesNegativeZero()
{
    // No weight, so only the body-fat pair counts: 9.2 - (487 - 25) × 0.02 = -0.04.
    const ZelvarResult result = zelvarStrict(person(40, "M", 0, 0, 487.0, {3, 1, 1, 1, 1, 3}));
    QCOMPARE(result.add_years, 0.0);
    // -0.0 compares equal to 0.0, so the line above can't tell them apart; only the sign bit shows
    // that -0.4 tenths did not round to a negative zero.
    QVERIFY(!std::signbit(result.add_years));
}

// The potential age is age × (1 + base + smoking entry): compared with the library's own
// half-away-from-zero rounding over many ages, positive and negative.
void TestAlgorithm::roundingMatchesHalfAwayFromZero()
{
    struct Case
    {
        const char* sex;
        std::int64_t smoking;
        double fraction;
    };
    // The fractions stay as sums because binary addition is inexact, and the last bit decides
    // whether a product lands on a half or just beside it. Folding or reordering them may change
    // the expected tenth.
    for (const Case c : {Case{"M", 1, -0.12 + 0.0}, Case{"M", 2, -0.12 + 0.025}, Case{"K", 1, -0.09 + 0.0},
                         Case{"K", 2, -0.09 + 0.015}}) {
        for (std::int64_t age = -2000; age <= 2000; ++age) {
            const double expected = std::round(static_cast<double>(age) * (c.fraction + 1.0) * 10.0) / 10.0;
            const double potential =
                zelvarStrict(person(age, c.sex, 70, 175, std::nullopt, {3, 1, c.smoking, 1, 1, 3})).potential;
            QCOMPARE(potential, expected == 0.0 ? 0.0 : expected);
        }
    }
}

void TestAlgorithm::nonFiniteValuesRaise_data()
{
    QTest::addColumn<double>("weight");
    QTest::addColumn<std::optional<double>>("fat");
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinite weight") << inf << std::optional<double>();
    QTest::newRow("weight NaN") << nan << std::optional<double>();
    QTest::newRow("fat NaN") << 80.0 << std::optional<double>(nan);
    // A finite number can fail too: 1e300 is far beyond the int64 range of about 9.2e18.
    QTest::newRow("weight beyond int64 when scaled") << 1e300 << std::optional<double>();
}

void TestAlgorithm::nonFiniteValuesRaise()
{
    QFETCH(double, weight);
    QFETCH(std::optional<double>, fat);
    QVERIFY_THROWS_EXCEPTION(std::domain_error,
                             (void)zelvarStrict(person(40, "M", weight, 180, fat, {3, 1, 1, 1, 1, 3})));
}

void TestAlgorithm::practicesPlusKeysIsSeven()
{
    // The 96 combinations include those where the sleep key depends on the other habits, so the
    // sum is checked on both sides of that rule.
    for (std::int64_t sleep = 1; sleep <= 4; ++sleep)
        for (std::int64_t smoking = 1; smoking <= 4; ++smoking)
            for (std::int64_t snacking = 1; snacking <= 3; ++snacking)
                for (const char* sex : {"M", "K"}) {
                    const ZelvarResult r =
                        zelvarStrict(person(50, sex, 95, 170, 33.0, {sleep, 3, smoking, 4, 2, snacking}));
                    QCOMPARE(r.practices + static_cast<std::int64_t>(r.recommendations.size()),
                             std::int64_t{7});
                }
}

void TestAlgorithm::contributionsOfTheWorkedExamples_data()
{
    QTest::addColumn<ZelvarInput>("input");
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("weight");
    QTest::addColumn<std::vector<double>>("habits");

    // The man's body adjustment is -0.284 with body fat and -0.508 without; the woman's -0.688.
    QTest::newRow("man of 50 with body fat")
        << manOfFifty() << 9.2 << -0.3 << std::vector<double>{-3.1, -1.8, -1.9, -0.6, 0.0, -0.2};
    QTest::newRow("man of 50 without body fat")
        << manOfFifty(std::nullopt) << 9.2 << -0.5 << std::vector<double>{-3.1, -1.8, -1.9, -0.6, 0.0, -0.2};
    QTest::newRow("man of 50 smoking a lot")
        << manOfFifty(28.0, 4) << 9.2 << -0.3 << std::vector<double>{-3.1, -1.8, -5.8, -0.6, 0.0, -0.2};
    QTest::newRow("woman of 35") << womanOfThirtyFive() << 6.7 << -0.7 << std::vector<double>(6, 0.0);
}

void TestAlgorithm::contributionsOfTheWorkedExamples()
{
    QFETCH(ZelvarInput, input);
    QFETCH(double, base);
    QFETCH(double, weight);
    QFETCH(std::vector<double>, habits);
    const ZelvarResult result = zelvarStrict(input);
    QVERIFY(result.contributions);
    QCOMPARE(result.contributions->base, base);
    QCOMPARE(result.contributions->weight, weight);
    QCOMPARE(std::vector<double>(result.contributions->habits.begin(), result.contributions->habits.end()),
             habits);
}

// Whatever the answers, the parts shown add up to the years shown, and none adds years.
void TestAlgorithm::contributionsAddUpToTheYears()
{
    for (const char* sex : {"M", "K"})
        for (const double weight : {45.0, 70.0, 98.5, 140.0})
            for (const std::optional<double> fat :
                 {std::optional<double>(), std::optional(12.0), std::optional(41.5)})
                for (std::int64_t code = 1; code <= 4; ++code) {
                    const ZelvarResult r = zelvarStrict(
                        person(44, sex, weight, 172, fat,
                               {code, 1 + code % 3, code, 5 - code, 1 + code % 3, 1 + (code + 1) % 3}));
                    const Contributions& parts = *r.contributions;
                    // Adds in whole tenths, since decimals such as 0.1 have no exact binary form
                    // and a sum of doubles could drift from the total. The match must be exact,
                    // with no tenth lost to rounding the parts one by one.
                    long tenths = std::lround(parts.base * 10) + std::lround(parts.weight * 10);
                    for (const double habit : parts.habits) {
                        tenths += std::lround(habit * 10);
                        QVERIFY(habit <= 0.0);
                    }
                    QCOMPARE(tenths, std::lround(r.add_years * 10));
                    // A weight part of zero must be a positive zero, so that it can't be printed
                    // as "-0".
                    QVERIFY2(parts.weight < 0.0 || (parts.weight == 0.0 && !std::signbit(parts.weight)),
                             qPrintable(QString::number(parts.weight)));
                }
}

// The calculation needs no event loop or window, so the test runs without creating an application
// object.
QTEST_APPLESS_MAIN(TestAlgorithm)
#include "tst_algorithm.moc"
