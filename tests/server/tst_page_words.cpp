// The organiser's page names each habit's answers as the stand's step shows them, in the same
// order: its table of the questionnaire's texts (the service has no Qt to ask the questionnaire)
// is held here to the questionnaire's own, option by option, so that neither can change alone.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "server/stats_words.h"
#include "ui/entry/question_table.h"

#include <QTest>

using namespace zelvar;

class TestPageWords : public QObject
{
    Q_OBJECT

private slots:
    void answersAsTheStepShowsThem();
};

void TestPageWords::answersAsTheStepShowsThem()
{
    for (const Habit habit : allHabits) {
        const QuestionConfig& question = questionConfig(habit);
        const auto& page = statsPage::answerTexts()[indexOf(habit)];
        QCOMPARE(page.size(), static_cast<std::size_t>(question.options.size()));
        QCOMPARE(QString::fromUtf8(statsPage::habitNames[indexOf(habit)]), QString::fromUtf8(question.label));
        for (qsizetype i = 0; i < question.options.size(); ++i) {
            const AnswerOption option = question.options[i];
            // A caption of figures alone is shown by its legend, on the step and on the page.
            const QString caption = QString::fromUtf8(option.text);
            const bool figuresOnly =
                std::none_of(caption.cbegin(), caption.cend(), [](QChar c) { return c.isLetter(); });
            const char* shown = figuresOnly ? question.legend.value(option.alg) : option.text;
            QCOMPARE(static_cast<qint64>(page[static_cast<std::size_t>(i)].code), option.alg);
            QCOMPARE(QString::fromUtf8(page[static_cast<std::size_t>(i)].text), QString::fromUtf8(shown));
        }
    }
}

QTEST_GUILESS_MAIN(TestPageWords)
#include "tst_page_words.moc"
