#include "ui/questionnaire/question_table.h"
#include "ui/questionnaire/radio_row.h"
#include "ui/questionnaire/sex_row.h"
#include "ui/questionnaire/text_row.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/option_button.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace zelvar;

Q_DECLARE_METATYPE(zelvar::Question)

namespace {

RadioRowConfig questionRow(Question question, QLineEdit* field, bool showRadio, bool showInput,
                           std::optional<qint64> code = std::nullopt)
{
    const QuestionConfig& q = questionConfig(question);
    return {q.icon,
            q.label,
            q.question,
            field,
            q.unitHint,
            [](const QString&) {},
            q.inputFilter,
            q.options,
            code,
            [](std::optional<qint64>) {},
            {},
            showRadio,
            showInput,
            q.legend,
            q.codeHint,
            false,
            q.key};
}

void paste(QLineEdit* field, const QString& text)
{
    QApplication::clipboard()->setText(text);
    field->setFocus();
    field->paste();
}

} // namespace

class TestFormRows : public QObject
{
    Q_OBJECT

private slots:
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
    QTest::newRow("name takes anything") << false << false << QStringLiteral("<b>Ala</b> 1") << QStringLiteral("<b>Ala</b> 1");
    QTest::newRow("age keeps digits") << true << false << QStringLiteral("12a3") << QStringLiteral("123");
    QTest::newRow("age drops separators") << true << false << QStringLiteral("4,5.") << QStringLiteral("45");
    QTest::newRow("weight keeps separators") << true << true << QStringLiteral("7x2,5.") << QStringLiteral("72,5.");
}

void TestFormRows::textRowFilters()
{
    QFETCH(bool, numeric);
    QFETCH(bool, decimal);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    auto* field = new QLineEdit; // the row that places it owns it
    TextRow row({QStringLiteral("cake"), QStringLiteral("Wiek"), field, QStringLiteral("lat"), numeric, decimal,
                 true, [] {}, false});
    row.show();
    paste(field, pasted);
    QCOMPARE(field->text(), kept);
    field->clear();
    QTest::keyClicks(field, pasted);
    QCOMPARE(field->text(), kept);
}

void TestFormRows::textRowSubmitsAndStretches()
{
    int submitted = 0;
    auto* wideField = new QLineEdit; // the row that places it owns it
    TextRow wide({QStringLiteral("person"), QStringLiteral("Imię"), wideField, std::nullopt, false, false, false,
                  [&] { ++submitted; }, false});
    wide.resize(500, 60);
    wide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wide));
    QTest::keyClick(wideField, Qt::Key_Return);
    QCOMPARE(submitted, 1);
    QVERIFY(wideField->width() <= 120);
    QVERIFY(wideField->x() >= 140); // after the label column

    auto* narrowField = new QLineEdit; // the row that places it owns it
    TextRow narrow({QStringLiteral("person"), QStringLiteral("Imię"), narrowField, std::nullopt, false, false,
                    false, [] {}, true});
    narrow.resize(500, 80);
    narrow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&narrow));
    QCOMPARE(narrowField->width(), 500); // the whole line, under its label
    QVERIFY(narrowField->y() > 10);
}

void TestFormRows::sexFieldDecodesLetters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("reported"); // "-" for no sex
    QTest::newRow("f") << QStringLiteral("f") << QStringLiteral("f") << QStringList{QStringLiteral("K")};
    QTest::newRow("k") << QStringLiteral("k") << QStringLiteral("k") << QStringList{QStringLiteral("K")};
    QTest::newRow("M") << QStringLiteral("M") << QStringLiteral("M") << QStringList{QStringLiteral("M")};
    QTest::newRow("second letter refused") << QStringLiteral("mk") << QStringLiteral("m")
                                           << QStringList{QStringLiteral("M"), QStringLiteral("M")};
    QTest::newRow("digit refused") << QStringLiteral("1") << QString() << QStringList{QStringLiteral("-")};
}

void TestFormRows::sexFieldDecodesLetters()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QStringList, reported);
    auto* field = new QLineEdit; // the row that places it owns it
    QStringList calls;
    SexRow row({std::nullopt, [&](const std::optional<QString>& c) { calls << c.value_or(QStringLiteral("-")); },
                field, false, true, false});
    row.show();
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), text);
    QCOMPARE(calls, reported);

    calls.clear();
    field->setText(QStringLiteral("K")); // written by the program: no report
    QVERIFY(calls.isEmpty());
    field->setFocus();
    field->end(false);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(calls, QStringList{QStringLiteral("-")});
}

void TestFormRows::sexRowPerMode()
{
    auto* field = new QLineEdit; // the row that places it owns it
    QStringList calls;
    const auto record = [&](const std::optional<QString>& c) { calls << c.value_or(QStringLiteral("-")); };

    SexRow classic({QStringLiteral("M"), record, field, false, true, false});
    classic.show();
    auto* caption = classic.findChild<QLabel*>(QStringLiteral("plecCaption"));
    QVERIFY(caption->isVisible());
    QCOMPARE(caption->text(), QStringLiteral("Mężczyzna"));
    QVERIFY(caption->font().italic());
    QVERIFY(!classic.findChild<OptionButton*>());
    classic.setCode(std::nullopt);
    QVERIFY(!caption->isVisible());

    SexRow standard({QStringLiteral("K"), record, field, true, false, false});
    standard.show();
    auto* woman = standard.findChild<OptionButton*>(QStringLiteral("plecOptionK"));
    auto* man = standard.findChild<OptionButton*>(QStringLiteral("plecOptionM"));
    QVERIFY(woman->isChecked());
    QVERIFY(!standard.findChild<QLabel*>(QStringLiteral("plecCaption"))->isVisible());
    QVERIFY(!standard.isAncestorOf(field));
    QTest::mouseClick(man, Qt::LeftButton);
    QCOMPARE(calls, QStringList{QStringLiteral("M")});
    QVERIFY(!man->isChecked()); // the mark waits for the screen's answer
    standard.setCode(QStringLiteral("M"));
    QVERIFY(man->isChecked() && !woman->isChecked());
}

void TestFormRows::optionsOutOfTabOrderWithAField()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QLineEdit sexField;
    QLineEdit sleepField;
    auto* sex = new SexRow({std::nullopt, [](const std::optional<QString>&) {}, &sexField, true, true, false});
    auto* sleep = new RadioRow(questionRow(Question::sen, &sleepField, true, true));
    layout->addWidget(sex);
    layout->addWidget(sleep);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    sexField.setFocus();
    QTRY_VERIFY(sexField.hasFocus());
    QTest::keyClick(&sexField, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &sleepField);
    for (auto* option : window.findChildren<OptionButton*>())
        QCOMPARE(option->focusPolicy(), Qt::NoFocus);

    // Without a field the options are the only way in by keyboard.
    QLineEdit unused;
    RadioRow standard(questionRow(Question::sen, &unused, true, false));
    for (auto* option : standard.findChildren<OptionButton*>())
        QVERIFY(option->focusPolicy() & Qt::TabFocus);
}

void TestFormRows::questionFieldReportsOnlyUserEdits()
{
    auto* field = new QLineEdit; // the row that places it owns it
    QStringList inputs;
    QList<qint64> chosen;
    RadioRowConfig config = questionRow(Question::sen, field, true, true);
    config.onInput = [&](const QString& text) { inputs << text; };
    config.onChanged = [&](std::optional<qint64> code) { chosen << code.value_or(-1); };
    RadioRow row(config);
    row.show();
    QTest::keyClicks(field, QStringLiteral("1a2"));
    QCOMPARE(inputs, (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("12")}));
    field->setText(QStringLiteral("7"));
    QCOMPARE(inputs.size(), 3);
    QCOMPARE(field->placeholderText(), QStringLiteral("godz."));
    QCOMPARE(field->width(), 80);

    QTest::mouseClick(row.findChild<OptionButton*>(QStringLiteral("senOption3")), Qt::LeftButton);
    QCOMPARE(chosen, QList<qint64>{3});
}

void TestFormRows::smokingFieldFilter_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("x and digit") << QStringLiteral("x2y") << QStringLiteral("x2");
    QTest::newRow("at most two") << QStringLiteral("123") << QStringLiteral("12");
    QTest::newRow("capital X") << QStringLiteral("X") << QStringLiteral("X");
    QTest::newRow("letters dropped before the limit") << QStringLiteral("a1b5c") << QStringLiteral("15");
}

void TestFormRows::smokingFieldFilter()
{
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    auto* field = new QLineEdit; // the row that places it owns it
    RadioRow row(questionRow(Question::palenie, field, false, true));
    row.show();
    paste(field, pasted);
    QCOMPARE(field->text(), kept);
    QCOMPARE(field->placeholderText(), QStringLiteral("1-4"));
}

void TestFormRows::submitOnlyWhenGiven()
{
    auto* field = new QLineEdit; // the row that places it owns it
    int submitted = 0;
    RadioRowConfig config = questionRow(Question::przekaski, field, false, true);
    RadioRow last(config);
    last.show();
    QTest::keyClick(field, Qt::Key_Return); // nothing wired, nothing happens
    QCOMPARE(submitted, 0);

    auto* other = new QLineEdit; // the row that places it owns it
    config.controller = other;
    config.onSubmit = [&] { ++submitted; };
    RadioRow row(config);
    row.show();
    QTest::keyClick(other, Qt::Key_Return);
    QCOMPARE(submitted, 1);
}

void TestFormRows::classicLegend()
{
    auto* field = new QLineEdit; // the row that places it owns it
    RadioRow row(questionRow(Question::sen, field, false, true, 3));
    row.show();
    QVERIFY(row.findChildren<OptionButton*>().isEmpty());
    auto* third = row.findChild<QLabel*>(QStringLiteral("senLegend3"));
    QCOMPARE(third->text(), QStringLiteral("3 = 7-8 godzin"));
    QCOMPARE(third->font().weight(), QFont::Bold);
    QCOMPARE(third->palette().color(QPalette::WindowText), colors::green800);
    auto* first = row.findChild<QLabel*>(QStringLiteral("senLegend1"));
    QCOMPARE(first->font().weight(), QFont::Normal);
    QCOMPARE(first->palette().color(QPalette::WindowText), colors::grey700);

    row.setCode(std::nullopt);
    QCOMPARE(third->font().weight(), QFont::Normal);
}

void TestFormRows::legendFallsBackToCaption()
{
    RadioRowConfig config = questionRow(Question::sen, nullptr, false, false);
    config.legend.remove(4);
    QCOMPARE(RadioRow::labelFor(config, config.options.back()), QStringLiteral("≥9"));
    QCOMPARE(RadioRow::labelFor(config, config.options.front()), QStringLiteral("5 godzin lub mniej"));
}

void TestFormRows::optionsInDisplayOrder()
{
    RadioRow row(questionRow(Question::przekaski, nullptr, true, false));
    QStringList names;
    for (auto* option : row.findChildren<OptionButton*>())
        names << option->text();
    QCOMPARE(names, (QStringList{QStringLiteral("Rzadko lub nigdy"), QStringLiteral("Raz na jakiś czas"),
                                 QStringLiteral("Prawie każdego dnia")}));
}

QTEST_MAIN(TestFormRows)
#include "tst_form_rows.moc"
