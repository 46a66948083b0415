/*
 * Builds the row for one question: a field to type into, beside a block holding the question's
 * text and, below it, the option buttons or a legend of the codes. Edits and choices go out
 * through the callbacks of the config, and the answer comes back in through setCode and showText.
 * setPresentation decides which of field, options and legend are visible. The legend is built on
 * first need, so code that can run before that checks m_legend or loops over a list that is still
 * empty.
 */
#include "radio_row.h"

#include "label_with_star.h"
#include "legend_entry.h"
#include "ui/entry/answer_entry.h"
#include "ui/widgets/answer_field.h"
#include "ui/widgets/flow_layout.h"
#include "ui/widgets/input_filter.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/option_button.h"
#include "ui/widgets/option_group.h"
#include "ui/widgets/text_style.h"
#include "ui/widgets/translations.h"

#include <QBoxLayout>
#include <QLabel>

namespace zelvar {

RadioRow::RadioRow(const RadioRowConfig& config, QWidget* parent)
    : FormRow(parent), m_habit(config.habit), m_question(questionConfig(config.habit))
{
    // m_question is a reference to the table's entry, not a copy, so that entry has to outlive the
    // row.
    const QString& key = m_question.key;
    setObjectName(key + QStringLiteral("Row"));
    auto* answer = new QWidget(this);

    m_field = new AnswerField(answer);
    m_field->setObjectName(key + QStringLiteral("Field"));
    applyInputFilter(m_field, m_question.inputFilter.value_or(InputFilter{QStringLiteral("[0-9]")}));
    // This only suggests a digit layout to an on-screen keyboard and blocks nothing by itself. It
    // is set even where the question brings its own filter.
    m_field->setInputMethodHints(Qt::ImhDigitsOnly);
    // textEdited fires for the visitor's typing and not for setText, so text set by the program is
    // not reported as input. onInput has to be set, as calling an empty std::function throws.
    connect(m_field, &QLineEdit::textEdited, this, config.onInput);
    if (config.onSubmit)
        connect(m_field, &QLineEdit::returnPressed, this, config.onSubmit);

    auto* block = new QWidget(answer);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(4));
    QLabel* question = plainLabel(QString(), textStyles::question, block);
    question->setObjectName(key + QStringLiteral("Question"));
    question->setWordWrap(true);
    column->addWidget(question);

    m_options = new OptionGroup(QString(), 12, 4, block);
    m_options->setObjectName(key + QStringLiteral("Options"));
    // Options are added in table order, so index i here, in setCode and in the language callback
    // means the same option. Each callback copies onChosen and the code, because config is only a
    // reference and may be gone by the time of a click.
    for (const AnswerOption& option : m_question.options) {
        m_options->addOption(QString(), key + QStringLiteral("Option") + QString::number(option.alg),
                             [onChosen = config.onChosen, alg = option.alg] { onChosen(alg); });
    }
    column->addWidget(m_options);

    // Kept so that ensureLegend can add the legend under the options later.
    m_block = column;

    auto* line = new QHBoxLayout(answer);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(px(12));
    line->addWidget(m_field, 0, Qt::AlignTop);
    line->addWidget(block, 1);

    auto* labelLine = new LabelLine(m_question.icon, QString(), true, this);
    labelLine->label()->setBuddy(m_field);
    setParts(labelLine, answer, 8 /* level with the field beside it */);
    // Starts with the options alone: the field is hidden, m_classic stays false and no legend is
    // built. The field and the options must exist by now, as both are dereferenced.
    setPresentation(true, false);

    // The widgets above were created without text; this callback fills them all, so a change of
    // language rewrites them together. nameLegend dereferences m_legend, hence the check before
    // it.
    onLanguageChange(this, [this, labelLine, question] {
        const QString label = questionText(m_question.label);
        labelLine->label()->setLabel(label);
        m_field->setAccessibleName(label);
        question->setText(questionText(m_question.question));
        m_options->setAccessibleName(label + QStringLiteral(": ") + questionText(m_question.question));
        m_options->setAccessibleDescription(tr("pole wymagane"));
        for (int i = 0; i < m_question.options.size(); ++i)
            m_options->options()[i]->setText(questionText(m_question.options[i].text));
        describeField();
        if (m_legend)
            nameLegend();
    });
}

QString RadioRow::labelFor(const QuestionConfig& question, AnswerOption option)
{
    return questionText(question.legend.value(option.alg, option.text));
}

void RadioRow::nameLegend()
{
    m_legend->setAccessibleName(tr("%1: kody odpowiedzi").arg(questionText(m_question.label)));
    // The entries stand in the order of the options.
    for (qsizetype i = 0; i < m_legendEntries.size(); ++i) {
        // Entry i is paired with option i by position alone, so both lists must keep the same
        // order.
        const AnswerOption& option = m_question.options[i];
        m_legendEntries[i].second->setText(QString::number(option.alg) + QStringLiteral(" = ") +
                                           labelFor(m_question, option));
    }
}

// What a screen reader says after the label: the question, what to type and that it is needed.
void RadioRow::describeField()
{
    const QString question = questionText(m_question.question);
    const QString codes = questionText(m_question.codeHint);
    m_field->setHint(m_classic ? codes : questionText(m_question.unitHint));
    // Both values go in with one arg call, so a percent sign and digit inside the question's text
    // would not be taken for a placeholder.
    m_field->setAccessibleDescription(
        m_classic ? tr("%1 Wpisz kod odpowiedzi %2, pole wymagane").arg(question, codes)
                  : tr("%1 Wpisz: %2, pole wymagane").arg(question, questionText(m_question.unitHint)));
}

// The legend only the classic mode shows, built the first time it does: most stands never
// switch to it.
void RadioRow::ensureLegend()
{
    if (m_legend)
        return;
    const QString& key = m_question.key;
    // Shares the options' parent, the widget that m_block lays out.
    m_legend = new QWidget(m_options->parentWidget());
    m_legend->setObjectName(key + QStringLiteral("Legend"));
    auto* legend = new FlowLayout(12, 4, m_legend);
    for (const AnswerOption& option : m_question.options) {
        auto* entry = new LegendEntry(QString(), m_legend);
        entry->setObjectName(key + QStringLiteral("Legend") + QString::number(option.alg));
        // setCode may have run before the legend existed; m_code still holds that answer. Without
        // an answer the comparison is false for every entry.
        entry->setChosen(m_code == option.alg);
        legend->addWidget(entry);
        m_legendEntries.append({option.alg, entry});
    }
    nameLegend();
    m_block->addWidget(m_legend);
}

void RadioRow::setPresentation(bool showRadio, bool showInput)
{
    // Classic means the field without the options; with both shown it is false. It is set before
    // describeField, which picks its texts by it.
    m_classic = !showRadio && showInput;
    m_field->setVisible(showInput);
    describeField();
    m_options->setVisible(showRadio);
    // With a field to type into, Tab goes to the field and never to the options.
    m_options->setKeyboardReachable(!showInput);
    if (!showRadio)
        ensureLegend();
    if (m_legend)
        m_legend->setVisible(!showRadio);
    rearrange();
}

void RadioRow::setCode(std::optional<qint64> code)
{
    m_code = code;
    // The group is told a position, not a code: with codes 1, 2 and 3, code 2 gives position 1. It
    // stays -1 when there is no answer or no option has that code.
    int chosen = -1;
    for (int i = 0; i < m_question.options.size(); ++i) {
        if (code == m_question.options[i].alg)
            chosen = i;
    }
    m_options->setChosen(chosen);
    for (const auto& [alg, entry] : m_legendEntries)
        entry->setChosen(code == alg);
}

void RadioRow::showText(const QString& text)
{
    m_field->showText(text);
}

// Narrow, the options stand one per line; wide, they flow and wrap.
void RadioRow::arranged(bool wide)
{
    m_options->setStacked(!wide);
}

} // namespace zelvar
