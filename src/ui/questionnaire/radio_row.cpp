#include "radio_row.h"

#include "form_metrics.h"
#include "label_with_star.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/flow_layout.h"
#include "ui/widgets/option_button.h"
#include "ui/widgets/text_style.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace zelvar {

namespace {
const TextStyle legendPlain{12, QFont::Normal, colors::grey700};
const TextStyle legendSelected{12, QFont::Bold, colors::green800};
} // namespace

RadioRow::RadioRow(const RadioRowConfig& config, QWidget* parent) : QWidget(parent)
{
    setObjectName(config.key + QStringLiteral("Row"));
    const bool classicPresentation = !config.showRadio && config.showInput;

    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    if (config.showInput) {
        QLineEdit* field = config.controller;
        setUpAnswerField(field, classicPresentation ? config.codeHint : config.unitHint,
                         config.inputFilters.value_or(InputFilter{QStringLiteral("[0-9]"), -1}));
        field->setAccessibleName(config.label);
        field->setAccessibleDescription(config.question);
        connect(field, &QLineEdit::textEdited, this, config.onInput);
        if (config.onSubmit)
            connect(field, &QLineEdit::returnPressed, this, config.onSubmit);
        line->addWidget(field, 0, Qt::AlignTop);
        m_tabStops.append(field);
        line->addSpacing(formMetrics::fieldGap);
    }
    line->addWidget(buildQuestionBlock(config), 1);

    auto* labelLine = new LabelLine(config.icon, config.label, true, this);
    arrangeRow(this, labelLine, line, config.narrow, 8 /* level with the field beside it */);
    setCode(config.code);
}

QString RadioRow::labelFor(const RadioRowConfig& config, const AnswerOption& option)
{
    return config.legend.value(option.alg, option.text);
}

QWidget* RadioRow::buildQuestionBlock(const RadioRowConfig& config)
{
    auto* block = new QWidget(this);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    QLabel* question = plainLabel(config.question, {12, QFont::Normal, colors::grey700}, block);
    question->setObjectName(config.key + QStringLiteral("Question"));
    question->setWordWrap(true);
    column->addWidget(question);

    if (config.showRadio) {
        QLayout* options = nullptr;
        if (config.narrow) {
            auto* stacked = new QVBoxLayout;
            stacked->setSpacing(0);
            options = stacked;
        } else {
            options = new FlowLayout(formMetrics::fieldGap, 4);
        }
        for (const AnswerOption& option : config.options) {
            auto* button = new OptionButton(option.text, block);
            button->setObjectName(config.key + QStringLiteral("Option") + QString::number(option.alg));
            if (config.showInput)
                button->setFocusPolicy(Qt::NoFocus);
            else
                m_tabStops.append(button);
            connect(button, &OptionButton::clicked, this,
                    [onChanged = config.onChanged, alg = option.alg] { onChanged(alg); });
            options->addWidget(button);
            m_options.append({option.alg, button});
        }
        column->addLayout(options);
    } else {
        auto* legend = new FlowLayout(12, 4);
        for (const AnswerOption& option : config.options) {
            QLabel* entry =
                plainLabel(QString::number(option.alg) + QStringLiteral(" = ") + labelFor(config, option),
                           legendPlain, block);
            entry->setObjectName(config.key + QStringLiteral("Legend") + QString::number(option.alg));
            legend->addWidget(entry);
            m_legend.append({option.alg, entry});
        }
        column->addLayout(legend);
    }
    return block;
}

void RadioRow::setCode(std::optional<qint64> code)
{
    if (m_codeShown && code == m_shownCode)
        return;
    m_codeShown = true;
    m_shownCode = code;
    for (const auto& [alg, button] : m_options)
        button->setChecked(code == alg);
    for (const auto& [alg, entry] : m_legend)
        applyTextStyle(entry, code == alg ? legendSelected : legendPlain);
}

} // namespace zelvar
