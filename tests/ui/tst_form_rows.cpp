// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "ui/entry/answer_entry.h"
#include "ui/entry/question_table.h"
#include "ui/questionnaire/radio_row.h"
#include "ui/questionnaire/sex_row.h"
#include "ui/questionnaire/text_row.h"
#include "ui/visitor/form_field.h"
#include "ui/widgets/answer_field.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/option_button.h"
#include "warning_guard.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace zelvar;

namespace {

// A question row as the screen builds it, in the given presentation.
std::unique_ptr<RadioRow> questionRow(Habit habit, bool showRadio, bool showInput,
                                      std::optional<qint64> code = std::nullopt, RadioRowConfig config = {})
{
    // The configuration comes in by value, so the helper can complete it freely. Missing onInput
    // and onChosen callbacks become ones that do nothing, but onSubmit is left as given, which
    // submitOnlyWhenGiven() depends on.
    config.habit = habit;
    if (!config.onInput)
        config.onInput = [](const QString&) {};
    if (!config.onChosen)
        config.onChosen = [](qint64) {};
    // The row has no parent yet, so the returned pointer owns it. Presentation is set before the
    // code, and the row is returned hidden for the test to show.
    auto row = std::make_unique<RadioRow>(config);
    row->setPresentation(showRadio, showInput);
    row->setCode(code);
    return row;
}

// Builds a sex row whose two inputs report to the same callback. Typed text is first decoded by
// sexForText(), with "-" standing for no sex, while a clicked option passes its code on directly.
// Typing f and clicking the woman's option therefore both record "K".
std::unique_ptr<SexRow> sexRow(bool showRadio, bool showInput,
                               const std::function<void(const QString&)>& record)
{
    auto row = std::make_unique<SexRow>(SexRowConfig{
        .onInput = [record](const QString& text) { record(sexForText(text).value_or(QStringLiteral("-"))); },
        .onChosen = record,
        .onSubmit = [] {}});
    row->setPresentation(showRadio, showInput);
    return row;
}

// Goes through the clipboard and the field's own paste, so the text arrives in one piece, as it
// does from a user. It overwrites whatever the clipboard held.
void paste(QLineEdit* field, const QString& text)
{
    QApplication::clipboard()->setText(text);
    field->setFocus();
    field->paste();
}

} // namespace

// The tests build their own rows and keep no members, so they can run in any order. Rows only
// report input through callbacks; a test that wants a new state shown has to hand it back with
// setCode() or showText(), as the screen would.
class TestFormRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { failOnWarnings(); }
    void textRowFilters_data();
    void textRowFilters();
    void textRowSubmitsAndStretches();
    void sexFieldDecodesLetters_data();
    void sexFieldDecodesLetters();
    void sexRowPerMode();
    void optionsOutOfTabOrderWithAField();
    void questionFieldReportsOnlyUserEdits();
    void smokingFieldFilter_data();
    void smokingFieldFilter();
    void submitOnlyWhenGiven();
    void classicLegend();
    void legendFallsBackToCaption();
    void optionsInDisplayOrder();
};

void TestFormRows::textRowFilters_data()
{
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<bool>("decimal");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("name takes anything")
        << false << false << QStringLiteral("<b>Ala</b> 1") << QStringLiteral("<b>Ala</b> 1");
    // Characters that don't belong are dropped one at a time and the rest of the text is kept:
    // "12a3" becomes "123" instead of the whole paste being refused.
    QTest::newRow("age keeps digits") << true << false << QStringLiteral("12a3") << QStringLiteral("123");
    QTest::newRow("age drops separators") << true << false << QStringLiteral("4,5.") << QStringLiteral("45");
    // The filter judges characters, not the number they form. With decimal set, both separators
    // stay even when together they make no valid number, as in "72,5."; reading the value is left
    // to the parser.
    QTest::newRow("weight keeps separators")
        << true << true << QStringLiteral("7x2,5.") << QStringLiteral("72,5.");
}

void TestFormRows::textRowFilters()
{
    QFETCH(bool, numeric);
    QFETCH(bool, decimal);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    TextRow row({.icon = QStringLiteral("cake"),
                 .label = QStringLiteral("Wiek"),
                 .objectName = QStringLiteral("wiekField"),
                 .unit = [] { return unitText(FormField::age, std::nullopt); },
                 .numeric = numeric,
                 .decimal = decimal,
                 .required = true,
                 .onChanged = [](const QString&) {},
                 .onSubmit = [] {}});
    QLineEdit* field = row.field();
    row.show();
    // The same text goes in twice, once as a single paste and once key by key, because the filter
    // has to give the same result for a whole string as for single characters.
    paste(field, pasted);
    QCOMPARE(field->text(), kept);
    field->clear();
    QTest::keyClicks(field, pasted);
    QCOMPARE(field->text(), kept);
}

void TestFormRows::textRowSubmitsAndStretches()
{
    int submitted = 0;
    const TextRowConfig name{.icon = QStringLiteral("person"),
                             .label = QStringLiteral("Imię"),
                             .objectName = QStringLiteral("imieField"),
                             .onChanged = [](const QString&) {},
                             .onSubmit = [&] { ++submitted; }};
    TextRow wide(name);
    QLineEdit* wideField = wide.field();
    // False only permits the wide layout; the row still decides by its own width. True, used for
    // the second row, forces the narrow layout even at 500 pixels.
    wide.setNarrowForced(false);
    wide.resize(500, 60);
    wide.show();
    // Sizes and positions are settled only once the window is up, so the geometry checks wait for
    // this.
    QVERIFY(QTest::qWaitForWindowExposed(&wide));
    QTest::keyClick(wideField, Qt::Key_Return);
    QCOMPARE(submitted, 1);
    QVERIFY(wideField->width() <= 120);
    QVERIFY(wide.isWide());
    QVERIFY(wideField->mapTo(&wide, QPoint()).x() >= 140); // after the label column

    TextRow narrow(name);
    QLineEdit* narrowField = narrow.field();
    narrow.setNarrowForced(true);
    narrow.resize(500, 80);
    narrow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&narrow));
    QCOMPARE(narrowField->width(), 500); // the whole line, under its label
    QVERIFY(narrowField->mapTo(&narrow, QPoint()).y() > 10);

    // Where the screen allows it but the row has no room, it stays narrow all the same.
    wide.resize(250, 80);
    // The layout may switch some time after the resize, so the check is repeated until it holds or
    // times out.
    QTRY_VERIFY(!wide.isWide());
    // The size hint has to shrink with the layout. If it kept the wide value, a surrounding layout
    // could not make the row as small as 250 pixels.
    QVERIFY(wide.minimumSizeHint().width() <= 250);
}

void TestFormRows::sexFieldDecodesLetters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("reported"); // "-" for no sex
    QTest::newRow("f") << QStringLiteral("f") << QStringLiteral("f") << QStringList{QStringLiteral("K")};
    QTest::newRow("k") << QStringLiteral("k") << QStringLiteral("k") << QStringList{QStringLiteral("K")};
    QTest::newRow("M") << QStringLiteral("M") << QStringLiteral("M") << QStringList{QStringLiteral("M")};
    // A refused key is still reported, with the text unchanged: m gives "M", then k is dropped and
    // the remaining m gives "M" again.
    QTest::newRow("second letter refused") << QStringLiteral("mk") << QStringLiteral("m")
                                           << QStringList{QStringLiteral("M"), QStringLiteral("M")};
    // Nothing was accepted and the field is still empty, yet one report is made, and empty text
    // decodes to no sex.
    QTest::newRow("digit refused") << QStringLiteral("1") << QString() << QStringList{QStringLiteral("-")};
}

void TestFormRows::sexFieldDecodesLetters()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QStringList, reported);
    QStringList calls;
    const auto row = sexRow(false, true, [&](const QString& code) { calls << code; });
    AnswerField* field = row->field();
    row->show();
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), text);
    QCOMPARE(calls, reported);

    calls.clear();
    row->showText(QStringLiteral("K")); // written by the program: no report
    QVERIFY(calls.isEmpty());
    field->setFocus();
    // The cursor goes behind the K so that Backspace has a letter to delete. Emptying the field by
    // hand is a user edit and reports "-", unlike the showText() call above.
    field->end(false);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(calls, QStringList{QStringLiteral("-")});
}

void TestFormRows::sexRowPerMode()
{
    QStringList calls;
    const auto record = [&](const QString& code) { calls << code; };

    // A field without options is the classic presentation. The chosen sex is spelled out in a
    // caption beside the letter, and the options still exist as children but stay hidden.
    const auto classicRow = sexRow(false, true, record);
    SexRow& classic = *classicRow;
    classic.setCode(QStringLiteral("M"));
    classic.show();
    auto* caption = classic.findChild<QLabel*>(QStringLiteral("plecCaption"));
    QVERIFY(caption->isVisible());
    QCOMPARE(caption->text(), QStringLiteral("Mężczyzna"));
    QVERIFY(caption->font().italic());
    QVERIFY(!classic.findChild<OptionButton*>()->isVisible());
    // Without a code there is nothing to spell out, so the caption is hidden too.
    classic.setCode(std::nullopt);
    QVERIFY(!caption->isVisible());

    // Options without a field: here the field and the caption are the hidden parts, and the
    // checked option shows the answer.
    const auto standardRow = sexRow(true, false, record);
    SexRow& standard = *standardRow;
    standard.setCode(QStringLiteral("K"));
    standard.show();
    auto* woman = standard.findChild<OptionButton*>(QStringLiteral("plecOptionK"));
    auto* man = standard.findChild<OptionButton*>(QStringLiteral("plecOptionM"));
    QVERIFY(woman->isChecked());
    QVERIFY(!standard.findChild<QLabel*>(QStringLiteral("plecCaption"))->isVisible());
    QVERIFY(!standard.field()->isVisible());
    QTest::mouseClick(man, Qt::LeftButton);
    QCOMPARE(calls, QStringList{QStringLiteral("M")});
    QVERIFY(!man->isChecked()); // the mark waits for the screen's answer
    standard.setCode(QStringLiteral("M"));
    // Setting one code must also uncheck the other option, as K was checked until now.
    QVERIFY(man->isChecked() && !woman->isChecked());
}

void TestFormRows::optionsOutOfTabOrderWithAField()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // The window becomes the parent of both rows once they are in its layout, while these pointers
    // still own them. They are declared after the window and so destroyed first, and a row that is
    // deleted leaves its parent. Declared the other way round, the rows would be deleted twice.
    auto sex = sexRow(true, true, [](const QString&) {});
    auto sleep = questionRow(Habit::sleep, true, true);
    layout->addWidget(sex.get());
    layout->addWidget(sleep.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Focus can only be given inside an active window, and activation may take a moment, hence the
    // repeated check two lines below.
    window.activateWindow();
    sex->field()->setFocus();
    QTRY_VERIFY(sex->field()->hasFocus());
    QTest::keyClick(sex->field(), Qt::Key_Tab);
    // A single Tab goes from one field to the next, past the options of both rows.
    QCOMPARE(QApplication::focusWidget(), sleep->field());
    for (auto* option : window.findChildren<OptionButton*>())
        QCOMPARE(option->focusPolicy(), Qt::NoFocus);

    // Without a field the options are the only way in by keyboard: one Tab stop for the question.
    const auto standard = questionRow(Habit::sleep, true, false);
    // Counts the options that Tab can reach. If they all took Tab focus, passing the question
    // would cost one key press per option.
    int stops = 0;
    for (auto* option : standard->findChildren<OptionButton*>())
        stops += (option->focusPolicy() & Qt::TabFocus) ? 1 : 0;
    QCOMPARE(stops, 1);
}

void TestFormRows::questionFieldReportsOnlyUserEdits()
{
    QStringList inputs;
    QList<qint64> chosen;
    const auto rowPointer = questionRow(Habit::sleep, true, true, std::nullopt,
                                        {.onInput = [&](const QString& text) { inputs << text; },
                                         .onChosen = [&](qint64 code) { chosen << code; }});
    RadioRow& row = *rowPointer;
    AnswerField* field = row.field();
    row.show();
    QTest::keyClicks(field, QStringLiteral("1a2"));
    // Three keys give three reports: "1", then "1" again because the a was dropped, then "12".
    // Code that handles onInput must cope with the same text arriving twice.
    QCOMPARE(inputs, (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("12")}));
    row.showText(QStringLiteral("7"));
    // Text set by the program adds no report. Otherwise the screen would receive its own update
    // back as if the user had typed it.
    QCOMPARE(inputs.size(), 3);
    QCOMPARE(field->hint(), QStringLiteral("godz."));
    QCOMPARE(field->width(), 80);

    // A click goes out through onChosen with the option's code, so the receiver needs no parsing,
    // unlike text from onInput.
    QTest::mouseClick(row.findChild<OptionButton*>(QStringLiteral("senOption3")), Qt::LeftButton);
    QCOMPARE(chosen, QList<qint64>{3});
}

void TestFormRows::smokingFieldFilter_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("x and digit") << QStringLiteral("x2y") << QStringLiteral("x2");
    // The smoking field holds two characters at most, and the rest are cut from the end.
    QTest::newRow("at most two") << QStringLiteral("123") << QStringLiteral("12");
    QTest::newRow("capital X") << QStringLiteral("X") << QStringLiteral("X");
    // The order of the steps matters: dropping the letters first leaves "15". Cutting to two
    // characters first would leave "a1" and then just "1".
    QTest::newRow("letters dropped before the limit") << QStringLiteral("a1b5c") << QStringLiteral("15");
}

void TestFormRows::smokingFieldFilter()
{
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    const auto row = questionRow(Habit::smoking, false, true);
    row->show();
    paste(row->field(), pasted);
    QCOMPARE(row->field()->text(), kept);
    // With a field and no options the user types codes, so the hint gives their range. When
    // options are shown as well, the hint is the unit instead, as in the sleep row above.
    QCOMPARE(row->field()->hint(), QStringLiteral("1-4"));
}

void TestFormRows::submitOnlyWhenGiven()
{
    int submitted = 0;
    // The helper supplies no onSubmit, so Return reaches a row that has nothing to call and must
    // simply ignore it.
    const auto last = questionRow(Habit::snacking, false, true);
    last->show();
    QTest::keyClick(last->field(), Qt::Key_Return); // nothing wired, nothing happens
    QCOMPARE(submitted, 0);

    const auto row =
        questionRow(Habit::snacking, false, true, std::nullopt, {.onSubmit = [&] { ++submitted; }});
    row->show();
    QTest::keyClick(row->field(), Qt::Key_Return);
    QCOMPARE(submitted, 1);
}

void TestFormRows::classicLegend()
{
    const auto rowPointer = questionRow(Habit::sleep, false, true, 3);
    RadioRow& row = *rowPointer;
    row.show();
    for (auto* option : row.findChildren<OptionButton*>())
        QVERIFY(!option->isVisible());
    // The legend labels are named by question and code. The chosen one stands out by both weight
    // and colour, so both are compared here and on a label that isn't chosen.
    auto* third = row.findChild<QLabel*>(QStringLiteral("senLegend3"));
    QCOMPARE(third->text(), QStringLiteral("3 = 7-8 godzin"));
    QCOMPARE(third->font().weight(), QFont::Bold);
    QCOMPARE(third->palette().color(QPalette::WindowText), colors::green800);
    auto* first = row.findChild<QLabel*>(QStringLiteral("senLegend1"));
    QCOMPARE(first->font().weight(), QFont::Normal);
    QCOMPARE(first->palette().color(QPalette::WindowText), colors::grey700);

    // Clearing the code must restore the normal weight, not just leave the old mark until another
    // code is set.
    row.setCode(std::nullopt);
    QCOMPARE(third->font().weight(), QFont::Normal);
}

void TestFormRows::legendFallsBackToCaption()
{
    QuestionConfig config = questionConfig(Habit::sleep);
    // This changes a local copy, so the question table stays intact for the other tests. With its
    // legend text gone, the last option falls back to its own short caption, while the first still
    // uses its legend text.
    config.legend.remove(4);
    QCOMPARE(RadioRow::labelFor(config, config.options.back()), QStringLiteral("≥9"));
    QCOMPARE(RadioRow::labelFor(config, config.options.front()), QStringLiteral("5 godzin lub mniej"));
}

void TestFormRows::optionsInDisplayOrder()
{
    const auto row = questionRow(Habit::snacking, true, false);
    // findChildren() returns widgets in the order they were added to their parent, so this checks
    // the order in which the row creates its options.
    QStringList names;
    for (auto* option : row->findChildren<OptionButton*>())
        names << option->text();
    QCOMPARE(names, (QStringList{QStringLiteral("Rzadko lub nigdy"), QStringLiteral("Raz na jakiś czas"),
                                 QStringLiteral("Prawie każdego dnia")}));
}

// Widgets, focus and the clipboard need a QApplication, which this macro creates before the tests
// run.
QTEST_MAIN(TestFormRows)
#include "tst_form_rows.moc"
