// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "core/validation.h"

#include <limits>
#include <QTest>

using namespace zelvar;
using namespace Qt::StringLiterals;

using OptInt = std::optional<std::int64_t>;
using OptDouble = std::optional<double>;
using OptText = std::optional<std::string>;
using Fields = QStringList;
// Test tables store each cell under its meta-type, so the optionals are declared here for
// addColumn and QFETCH to carry them. Fields is a QStringList, which Qt already knows.
Q_DECLARE_METATYPE(OptInt)
Q_DECLARE_METATYPE(OptDouble)
Q_DECLARE_METATYPE(OptText)

namespace {

// Reduces the issues to their field names, keeping order and repeats, so one QCOMPARE checks which
// fields were reported, how often and in what order. An empty list means the input passed.
Fields fieldsOf(const std::vector<ValidationIssue>& issues)
{
    Fields fields;
    for (const ValidationIssue& issue : issues)
        fields << QString::fromStdString(issue.field);
    return fields;
}

} // namespace

// Qt Test runs a slot once per row of the _data slot that shares its name. The tables compare
// field names only; the wording is checked in the two slots without a table.
class TestValidation : public QObject
{
    Q_OBJECT

private slots:
    void ranges_data();
    void ranges();
    void rangeMessages();
    void plausibility_data();
    void plausibility();
    void plausibilityFindingIsShared();
};

void TestValidation::ranges_data()
{
    // Each row must stream its values in this column order and with exactly these types, hence the
    // OptInt and OptDouble wrappers. The names must match those fetched in ranges().
    QTest::addColumn<OptInt>("age");
    QTest::addColumn<OptDouble>("weight");
    QTest::addColumn<OptDouble>("height");
    QTest::addColumn<OptDouble>("fat");
    QTest::addColumn<Fields>("fields");

    const OptDouble none;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Both ends of a range belong to it: 5 years, 20 kg and 50 cm give no issue.
    QTest::newRow("lower bounds pass") << OptInt(5) << OptDouble(20.0) << OptDouble(50.0) << none << Fields{};
    QTest::newRow("upper bounds pass")
        << OptInt(120) << OptDouble(300.0) << OptDouble(250.0) << none << Fields{};
    QTest::newRow("fat bounds 3") << OptInt() << none << none << OptDouble(3.0) << Fields{};
    QTest::newRow("fat bounds 80") << OptInt() << none << none << OptDouble(80.0) << Fields{};
    QTest::newRow("age 4") << OptInt(4) << none << none << none << Fields{u"age"_s};
    QTest::newRow("age 121") << OptInt(121) << none << none << none << Fields{u"age"_s};
    // A tenth outside the limit is enough to fail. A check on the rounded value would let 19.9
    // through as 20.
    QTest::newRow("weight 19.9") << OptInt() << OptDouble(19.9) << none << none << Fields{u"weight"_s};
    QTest::newRow("weight 300.1") << OptInt() << OptDouble(300.1) << none << none << Fields{u"weight"_s};
    QTest::newRow("height 49.9") << OptInt() << none << OptDouble(49.9) << none << Fields{u"height"_s};
    QTest::newRow("height 250.1") << OptInt() << none << OptDouble(250.1) << none << Fields{u"height"_s};
    QTest::newRow("fat 2.9") << OptInt() << none << none << OptDouble(2.9) << Fields{u"fat"_s};
    QTest::newRow("fat 80.1") << OptInt() << none << none << OptDouble(80.1) << Fields{u"fat"_s};
    // Validation doesn't stop at the first bad field, and the list comparison fixes the order of
    // the findings too.
    QTest::newRow("all out, in order") << OptInt(200) << OptDouble(1.0) << OptDouble(1.0) << OptDouble(99.0)
                                       << Fields{u"age"_s, u"weight"_s, u"height"_s, u"fat"_s};
    // Comparisons with NaN are false, so a test for "below the minimum or above the maximum"
    // doesn't catch it. Rewriting that test as "not within the limits" would reject NaN and break
    // this row.
    QTest::newRow("NaN passes the ranges")
        << OptInt(40) << OptDouble(nan) << OptDouble(nan) << OptDouble(20.0) << Fields{};
    QTest::newRow("all absent") << OptInt() << none << none << none << Fields{};
}

void TestValidation::ranges()
{
    QFETCH(OptInt, age);
    QFETCH(OptDouble, weight);
    QFETCH(OptDouble, height);
    QFETCH(OptDouble, fat);
    QFETCH(Fields, fields);
    // No sex given, so the plausibility test never runs here.
    QCOMPARE(fieldsOf(validateInput(age, std::nullopt, weight, height, fat)), fields);
}

void TestValidation::rangeMessages()
{
    // One call breaks all four limits: 3 < 5, 10 < 20, 300.5 > 250 and 90 > 80. The sex is given
    // here, yet no fifth finding may appear.
    const auto issues = validateInput(3, "M", 10.0, 300.5, 90.0);
    // A failed QCOMPARE leaves the function, so the indexing below never runs past a shorter list.
    QCOMPARE(issues.size(), std::size_t{4});
    QCOMPARE(QString::fromStdString(issues[0].message), QStringLiteral("Wpisz wiek pomiędzy 5 a 120 lat."));
    QCOMPARE(QString::fromStdString(issues[1].message), QStringLiteral("Wpisz wagę pomiędzy 20 a 300 kg."));
    QCOMPARE(QString::fromStdString(issues[2].message), QStringLiteral("Wpisz wzrost pomiędzy 50 a 250 cm."));
    QCOMPARE(QString::fromStdString(issues[3].message),
             QStringLiteral("Wpisz poziom tkanki tłuszczowej pomiędzy 3 a 80%."));
}

void TestValidation::plausibility_data()
{
    QTest::addColumn<OptInt>("age");
    QTest::addColumn<OptText>("sex");
    QTest::addColumn<OptDouble>("weight");
    QTest::addColumn<OptDouble>("height");
    QTest::addColumn<OptDouble>("fat");
    QTest::addColumn<Fields>("fields");

    const OptText man("M");
    const OptText woman("K");
    // The man of 40, 80 kg, 180 cm expects 22.63 %; the woman of 30, 60 kg, 165 cm 27.95 %.
    QTest::newRow("man 11 passes") << OptInt(40) << man << OptDouble(80) << OptDouble(180) << OptDouble(11)
                                   << Fields{};
    QTest::newRow("man 34 passes") << OptInt(40) << man << OptDouble(80) << OptDouble(180) << OptDouble(34)
                                   << Fields{};
    // 35 is 12.37 points above the expected 22.63 and fails, while 34, at 11.37, passes.
    QTest::newRow("man 35 fails") << OptInt(40) << man << OptDouble(80) << OptDouble(180) << OptDouble(35)
                                  << Fields{u"fat"_s};
    QTest::newRow("man 10 fails") << OptInt(40) << man << OptDouble(80) << OptDouble(180) << OptDouble(10)
                                  << Fields{u"fat"_s};
    // Were the lower-case letter not recognised, this row would give no issue, as the unknown sex
    // below does.
    QTest::newRow("lower-case m") << OptInt(40) << OptText("m") << OptDouble(80) << OptDouble(180)
                                  << OptDouble(35) << Fields{u"fat"_s};
    QTest::newRow("woman 15 fails") << OptInt(30) << woman << OptDouble(60) << OptDouble(165) << OptDouble(15)
                                    << Fields{u"fat"_s};
    // 16 lies 11.95 points below the expected 27.95 and passes; 40, in the last of the woman's
    // rows, lies 12.05 above and fails. With one limit for both directions, it must fall between
    // those two distances.
    QTest::newRow("woman 16 passes") << OptInt(30) << woman << OptDouble(60) << OptDouble(165)
                                     << OptDouble(16) << Fields{};
    QTest::newRow("woman 39 passes") << OptInt(30) << woman << OptDouble(60) << OptDouble(165)
                                     << OptDouble(39) << Fields{};
    QTest::newRow("woman 40 fails") << OptInt(30) << woman << OptDouble(60) << OptDouble(165) << OptDouble(40)
                                    << Fields{u"fat"_s};
    // The same figures fail with "M", so only the absent sex explains the empty list.
    QTest::newRow("no sex, no test") << OptInt(40) << OptText() << OptDouble(80) << OptDouble(180)
                                     << OptDouble(35) << Fields{};
    QTest::newRow("unknown sex, no test")
        << OptInt(40) << OptText("X") << OptDouble(80) << OptDouble(180) << OptDouble(35) << Fields{};
    QTest::newRow("no fat, no test") << OptInt(40) << man << OptDouble(80) << OptDouble(180) << OptDouble()
                                     << Fields{};
    // 35 % is within the fat range but fails the plausibility test at age 40. With the age out of
    // range, only the age is reported.
    QTest::newRow("range finding wins")
        << OptInt(3) << man << OptDouble(80) << OptDouble(180) << OptDouble(35) << Fields{u"age"_s};
}

void TestValidation::plausibility()
{
    QFETCH(OptInt, age);
    QFETCH(OptText, sex);
    QFETCH(OptDouble, weight);
    QFETCH(OptDouble, height);
    QFETCH(OptDouble, fat);
    QFETCH(Fields, fields);
    QCOMPARE(fieldsOf(validateInput(age, sex, weight, height, fat)), fields);
}

void TestValidation::plausibilityFindingIsShared()
{
    const auto issues = validateInput(40, "M", 80.0, 180.0, 35.0);
    // Checked before front(), which is undefined on an empty vector. The mismatch involves weight,
    // height and fat, but it is reported once, under "fat".
    QCOMPARE(issues.size(), std::size_t{1});
    QCOMPARE(issues.front().field, std::string("fat"));
    QCOMPARE(QString::fromStdString(issues.front().message),
             QStringLiteral("Odczyt poziomu tk. tłuszczowej nie pasuje do wagi i wzrostu. Sprawdź pomiar lub "
                            "pozostaw pole puste."));
}

// The checks work on plain values and need no application object. The moc output is included below
// because the Q_OBJECT class is defined in this .cpp.
QTEST_APPLESS_MAIN(TestValidation)
#include "tst_validation.moc"
