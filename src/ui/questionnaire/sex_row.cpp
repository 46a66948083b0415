#include "sex_row.h"

#include "answer_entry.h"
#include "form_metrics.h"
#include "label_with_star.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/input_filter.h"
#include "ui/widgets/option_button.h"
#include "ui/widgets/text_style.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace zelvar {

SexRow::SexRow(const SexRowConfig& config, QWidget* parent) : QWidget(parent), m_showRadio(config.showRadio)
{
    setObjectName(QStringLiteral("plecRow"));
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);

    if (config.showInput) {
        QLineEdit* field = config.controller;
        setUpAnswerField(field, QStringLiteral("M/K"), InputFilter{QStringLiteral("[MmKkFf]"), 1});
        field->setAccessibleName(QStringLiteral("Płeć"));
        connect(field, &QLineEdit::textEdited, this,
                [onChanged = config.onChanged](const QString& text) { onChanged(sexForText(text)); });
        line->addWidget(field);
        line->addSpacing(formMetrics::fieldGap);
        m_tabStops.append(field);
    }
    if (config.showRadio) {
        const auto makeOption = [&](const QString& caption, const QString& code, const QString& name) {
            auto* option = new OptionButton(caption, this);
            option->setObjectName(name);
            // With a field to type into, Tab goes to the field and never to the options.
            if (config.showInput)
                option->setFocusPolicy(Qt::NoFocus);
            connect(option, &OptionButton::clicked, this,
                    [onChanged = config.onChanged, code] { onChanged(code); });
            return option;
        };
        m_woman = makeOption(QStringLiteral("Kobieta"), QStringLiteral("K"), QStringLiteral("plecOptionK"));
        m_man = makeOption(QStringLiteral("Mężczyzna"), QStringLiteral("M"), QStringLiteral("plecOptionM"));
        if (!config.showInput)
            m_tabStops << m_woman << m_man;
        line->addWidget(m_woman);
        line->addSpacing(24);
        line->addWidget(m_man);
    }
    m_caption = plainLabel(QString(), {13, QFont::Normal, colors::green800, true}, this);
    m_caption->setObjectName(QStringLiteral("plecCaption"));
    line->addWidget(m_caption);
    line->addStretch(1);

    auto* labelLine = new LabelLine(QStringLiteral("wc"), QStringLiteral("Płeć"), true, this);
    arrangeRow(this, labelLine, line, config.narrow);
    setCode(config.code);
}

void SexRow::setCode(const std::optional<QString>& code)
{
    if (m_woman) {
        m_woman->setChecked(code == u"K");
        m_man->setChecked(code == u"M");
    }
    // Without options, a caption confirms what the typed letter stands for.
    const bool captioned = !m_showRadio && code.has_value();
    m_caption->setText(captioned ? (*code == u"M" ? QStringLiteral("Mężczyzna") : QStringLiteral("Kobieta"))
                                 : QString());
    m_caption->setVisible(captioned);
}

} // namespace zelvar
