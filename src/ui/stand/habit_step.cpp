/*
 * Shows one habit's question above a column of answer buttons and reports a click as the stored
 * code of that option. The constructor takes the options from the question's configuration and
 * fills the button and code lists in one loop, so an index means the same option in both lists and
 * in the configuration. Clicking does not mark a button, since ChoiceButton leaves its check state
 * alone. The mark changes when showAnswer is called with the code that is held.
 */
#include "habit_step.h"

#include "choice_button.h"
#include "ui/entry/question_table.h"
#include "ui/widgets/accessible_group.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/text_style.h"
#include "ui/widgets/translations.h"

#include <QBoxLayout>
#include <QLabel>

namespace zelvar {

namespace {

// A caption of figures alone ("7-8") says less than its legend ("7-8 godzin"): the step shows
// the legend then.
QString choiceText(const QuestionConfig& question, AnswerOption option)
{
    const QString caption = questionText(option.text);
    // True for an empty caption too, as it holds no letter. "7-8" has none either, so the legend
    // stored under the option's code replaces it; without such a legend the caption stays.
    const bool figuresOnly =
        std::none_of(caption.cbegin(), caption.cend(), [](QChar c) { return c.isLetter(); });
    const auto legend = question.legend.constFind(option.alg);
    return figuresOnly && legend != question.legend.cend() ? questionText(*legend) : caption;
}

} // namespace

HabitStep::HabitStep(Habit habit, QWidget* parent)
    : QWidget(parent), m_habit(habit),
      m_question(plainLabel(QString(), {.pixelSize = 26, .weight = QFont::Medium}, this)),
      m_layout(new QVBoxLayout(this))
{
    // The language callback below keeps this reference, so the configuration has to outlive the
    // step.
    const QuestionConfig& question = questionConfig(habit);
    setObjectName(question.key + QStringLiteral("Step"));
    QBoxLayout* layout = m_layout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->setSpacing(px(16));
    m_question->setObjectName(QStringLiteral("stepQuestion"));
    m_question->setWordWrap(true);
    layout->addWidget(m_question);
    auto* group = new AccessibleGroup(this);
    auto* choices = new QVBoxLayout(group);
    choices->setContentsMargins(0, 0, 0, 0);
    choices->setSpacing(px(12));
    // No taller than its answers can grow: the room beyond goes above and below, not between them.
    choices->setSizeConstraint(QLayout::SetMinAndMaxSize);
    for (const AnswerOption& option : question.options) {
        auto* choice = new ChoiceButton(group);
        // Taller where the screen has the height: a larger target, and the room used.
        choice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The ceiling never falls below the button's minimum height of 64, however small px(104)
        // comes out.
        choice->setMaximumHeight(qMax(ChoiceButton::minimumHeight, px(104)));
        const qint64 code = option.alg;
        connect(choice, &ChoiceButton::clicked, this, [this, code] { emit answered(m_habit, code); });
        choices->addWidget(choice);
        m_choices << choice;
        m_codes << code;
    }
    layout->addWidget(group, 4);
    layout->addStretch(1);
    onLanguageChange(this, [this, group, &question] {
        const QString label = questionText(question.label);
        m_question->setText(tieShortWords(questionText(question.question), currentLanguage()));
        group->setAccessibleName(label);
        // Reads the label's text back, so the question must be set before this line.
        group->setAccessibleDescription(m_question->text());
        for (qsizetype i = 0; i < m_choices.size(); ++i)
            m_choices[i]->setText(choiceText(question, question.options[i]));
    });
}

QString HabitStep::question() const
{
    return m_question->text();
}

QList<QAbstractButton*> HabitStep::answers() const
{
    return {m_choices.cbegin(), m_choices.cend()};
}

void HabitStep::setLandscape(bool landscape)
{
    // The last item is the stretch that ends the constructor's layout. At 0 it takes no share of
    // the spare height and the top stretch pushes the content down; a widget added after it would
    // be changed in its place.
    m_layout->setStretch(m_layout->count() - 1, landscape ? 1 : 0);
}

// An empty code equals none of the stored ones, so it clears every button. No answered signal
// follows, as that hangs on clicks and not on the check state.
void HabitStep::showAnswer(std::optional<qint64> code)
{
    for (qsizetype i = 0; i < m_choices.size(); ++i)
        m_choices[i]->showChosen(code == m_codes[i]);
}

} // namespace zelvar
