// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "ui/entry/answer_entry.h"

#include <QTest>

using namespace zelvar;

using OptCode = std::optional<qint64>;
using OptDouble = std::optional<double>;
// Test data columns are stored by meta-type, so the two optionals and Habit are declared to Qt
// here. A column must be added, streamed into and fetched with exactly the same type, and the
// aliases give all three places one spelling.
Q_DECLARE_METATYPE(OptCode)
Q_DECLARE_METATYPE(OptDouble)
Q_DECLARE_METATYPE(zelvar::Habit)

class TestAnswerEntry : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row added
    // there, so both must be renamed together.
    void typedText_data();
    void typedText();
    void textForCodeRoundTrip_data();
    void textForCodeRoundTrip();
    void sexLetters_data();
    void sexLetters();
    void decimals_data();
    void decimals();
    void wholeNumbers_data();
    void wholeNumbers();
};

// A field takes a real-world quantity (hours, times a week …) in the calculators' mode and the
// answer code itself in the classic one.
void TestAnswerEntry::typedText_data()
{
    // Both lambdas below stream their values in this column order. A new column has to be added to
    // both of them and to the fetches in typedText().
    QTest::addColumn<Habit>("question");
    QTest::addColumn<bool>("classic");
    QTest::addColumn<QString>("text");
    QTest::addColumn<OptCode>("code");

    // Rows for the quantity mode: classic is fixed to false. Taking OptCode as the parameter lets
    // a row pass a plain number or std::nullopt, while what gets streamed still has the exact type
    // of the column. std::nullopt means the text stands for no answer.
    const auto row = [](const char* tag, Habit q, const char* text, OptCode code) {
        QTest::newRow(tag) << q << false << QString::fromUtf8(text) << code;
    };
    // The sleep rows sit on both sides of the band edges: up to 5 hours is code 1, 6 is code 2, 7
    // and 8 are code 3, and 9 or more is code 4.
    row("sleep 5", Habit::sleep, "5", 1);
    row("sleep 0", Habit::sleep, "0", 1);
    row("sleep 6", Habit::sleep, "6", 2);
    row("sleep 7", Habit::sleep, "7", 3);
    row("sleep 8", Habit::sleep, "8", 3);
    row("sleep 9", Habit::sleep, "9", 4);
    // Blanks around the number are ignored, so this reads as 24 and lands in the open-ended top
    // band.
    row("sleep 24", Habit::sleep, " 24 ", 4);
    row("sleep empty", Habit::sleep, "", std::nullopt);
    // Exercise codes fall as the quantity rises: 0 gives 3, 1 to 3 give 2, and 4 gives 1. A code
    // can't be compared as if it were an amount.
    row("exercise 0", Habit::exercise, "0", 3);
    row("exercise 1", Habit::exercise, "1", 2);
    row("exercise 3", Habit::exercise, "3", 2);
    row("exercise 4", Habit::exercise, "4", 1);
    // The letter x is an answer of its own, in either case, and takes code 2 between 0 (code 1)
    // and 1 (code 3). It can't be mixed with a digit, so "x1" below gives no code.
    row("smoking x", Habit::smoking, "x", 2);
    row("smoking X", Habit::smoking, "X", 2);
    row("smoking 0", Habit::smoking, "0", 1);
    row("smoking 1", Habit::smoking, "1", 3);
    row("smoking 2", Habit::smoking, "2", 4);
    row("smoking 15", Habit::smoking, "15", 4);
    row("smoking x1", Habit::smoking, "x1", std::nullopt);
    row("alcohol 0", Habit::alcohol, "0", 1);
    row("alcohol 2", Habit::alcohol, "2", 2);
    row("alcohol 3", Habit::alcohol, "3", 3);
    row("alcohol 10", Habit::alcohol, "10", 3);
    row("alcohol 11", Habit::alcohol, "11", 4);
    row("breakfast 0", Habit::breakfast, "0", 3);
    row("breakfast 2", Habit::breakfast, "2", 1);
    // Here 3 is past the largest quantity accepted for breakfast and gives no code, while the
    // classic row further down accepts the same text because 3 is a valid code there.
    row("breakfast 3", Habit::breakfast, "3", std::nullopt);
    row("snacks 1", Habit::snacking, "1", 2);
    row("snacks 3", Habit::snacking, "3", std::nullopt);
    // Twenty digits don't fit in a qint64. The result must be no code, not a wrapped number or the
    // top band.
    row("past 64 bits", Habit::sleep, "99999999999999999999", std::nullopt);

    // Rows for the classic mode, where the text is the code itself. The prefix keeps their names
    // apart from the quantity rows, since "sleep 0" and "sleep 5" appear in both sets.
    const auto code = [](const char* tag, Habit q, const char* text, OptCode code) {
        QTest::addRow("code: %s", tag) << q << true << QString::fromUtf8(text) << code;
    };
    // A classic code must be one the question has. Sleep runs from 1 to 4, so 0 and 5 are both
    // refused, although as hours the same texts give code 1.
    code("sleep 0", Habit::sleep, "0", std::nullopt);
    code("sleep 4", Habit::sleep, "4", 4);
    code("sleep 5", Habit::sleep, "5", std::nullopt);
    code("smoking x", Habit::smoking, "x", std::nullopt);
    code("breakfast 3", Habit::breakfast, "3", 3);
    code("snacks 4", Habit::snacking, "4", std::nullopt);
    code("exercise 1", Habit::exercise, "1", 1);
}

void TestAnswerEntry::typedText()
{
    QFETCH(Habit, question);
    QFETCH(bool, classic);
    QFETCH(QString, text);
    QFETCH(OptCode, code);
    QCOMPARE(codeForTypedText(question, text, classic), code);
}

void TestAnswerEntry::textForCodeRoundTrip_data()
{
    QTest::addColumn<Habit>("question");
    QTest::addColumn<OptCode>("code");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("classic");
    // A code can cover several quantities, so one of them is its written form: sleep code 3 covers
    // 7 and 8 hours and is written as 7.
    QTest::newRow("sleep 3") << Habit::sleep << OptCode(3) << QStringLiteral("7") << QStringLiteral("3");
    QTest::newRow("sleep 4") << Habit::sleep << OptCode(4) << QStringLiteral("9") << QStringLiteral("4");
    QTest::newRow("exercise 1") << Habit::exercise << OptCode(1) << QStringLiteral("5")
                                << QStringLiteral("1");
    QTest::newRow("smoking 2") << Habit::smoking << OptCode(2) << QStringLiteral("x") << QStringLiteral("2");
    QTest::newRow("smoking 4") << Habit::smoking << OptCode(4) << QStringLiteral("2") << QStringLiteral("4");
    // The written form needn't be the lowest quantity of its band: 11 already reads as code 4, yet
    // the code is written as 15.
    QTest::newRow("alcohol 4") << Habit::alcohol << OptCode(4) << QStringLiteral("15") << QStringLiteral("4");
    QTest::newRow("breakfast 1") << Habit::breakfast << OptCode(1) << QStringLiteral("2")
                                 << QStringLiteral("1");
    QTest::newRow("snacks 2") << Habit::snacking << OptCode(2) << QStringLiteral("1") << QStringLiteral("2");
    QTest::newRow("absent") << Habit::sleep << OptCode() << QString() << QString();
    // A code the question doesn't have gives no quantity, but the classic mode still shows the
    // number as it stands. Typing that 7 in classic mode would not be accepted, and the read-back
    // check below covers the quantity text alone.
    QTest::newRow("out of table") << Habit::sleep << OptCode(7) << QString() << QStringLiteral("7");
}

void TestAnswerEntry::textForCodeRoundTrip()
{
    QFETCH(Habit, question);
    QFETCH(OptCode, code);
    QFETCH(QString, quantity);
    QFETCH(QString, classic);
    QCOMPARE(textForCode(question, code, false), quantity);
    QCOMPARE(textForCode(question, code, true), classic);
    // The canonical text of a code reads back as that code.
    if (!quantity.isEmpty())
        QCOMPARE(codeForTypedText(question, quantity, false), code);
}

void TestAnswerEntry::sexLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sex");
    QTest::newRow("m") << QStringLiteral("m") << QStringLiteral("M");
    QTest::newRow("K") << QStringLiteral("K") << QStringLiteral("K");
    // Both f and K lead to K, so the stored letter can differ from the typed one, not just in
    // case.
    QTest::newRow("f") << QStringLiteral("f") << QStringLiteral("K");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("x") << QStringLiteral("x") << QString();
}

void TestAnswerEntry::sexLetters()
{
    QFETCH(QString, text);
    QFETCH(QString, sex);
    // An absent sex is turned into an empty string, which lets the expected column be a plain
    // QString.
    QCOMPARE(sexForText(text).value_or(QString()), sex);
}

void TestAnswerEntry::decimals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<OptDouble>("value");
    // Comma and point are equal as decimal separators. The optionals are compared exactly, which
    // works because values such as 72.5 and 0.5 have an exact binary form.
    QTest::newRow("comma") << QStringLiteral("72,5") << OptDouble(72.5);
    QTest::newRow("point") << QStringLiteral("72.5") << OptDouble(72.5);
    QTest::newRow("trailing point") << QStringLiteral("5.") << OptDouble(5.0);
    QTest::newRow("leading point") << QStringLiteral(".5") << OptDouble(0.5);
    QTest::newRow("spaces") << QStringLiteral("  80 ") << OptDouble(80.0);
    QTest::newRow("only blanks") << QStringLiteral("   ") << OptDouble();
    // A number needs at least one digit and may hold one separator at most, counting both kinds
    // together. "1,2.3" is therefore refused rather than read with the comma as a thousands mark.
    QTest::newRow("lone point") << QStringLiteral(".") << OptDouble();
    QTest::newRow("two points") << QStringLiteral("1.2.3") << OptDouble();
    QTest::newRow("comma and point") << QStringLiteral("1,2.3") << OptDouble();
    QTest::newRow("letters") << QStringLiteral("abc") << OptDouble();
}

void TestAnswerEntry::decimals()
{
    QFETCH(QString, text);
    QFETCH(OptDouble, value);
    QCOMPARE(parseDecimal(text), value);
}

void TestAnswerEntry::wholeNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<OptCode>("value");
    QTest::newRow("42") << QStringLiteral("42") << OptCode(42);
    QTest::newRow("negative") << QStringLiteral("-3") << OptCode(-3);
    // This is the top of the qint64 range, 2^63 - 1. The next row is one higher and must give no
    // value instead of wrapping to a negative one.
    QTest::newRow("largest") << QStringLiteral("9223372036854775807") << OptCode(9223372036854775807LL);
    QTest::newRow("past 64 bits") << QStringLiteral("9223372036854775808") << OptCode();
    QTest::newRow("decimal") << QStringLiteral("4.5") << OptCode();
    QTest::newRow("minus only") << QStringLiteral("-") << OptCode();
    QTest::newRow("empty") << QString() << OptCode();
}

void TestAnswerEntry::wholeNumbers()
{
    QFETCH(QString, text);
    QFETCH(OptCode, value);
    QCOMPARE(parseWholeNumber(text), value);
}

// The functions under test work on plain values, so no application object or event loop is
// created.
QTEST_APPLESS_MAIN(TestAnswerEntry)
#include "tst_answer_entry.moc"
