#include "sex_row.h"

#include "label_with_star.h"
#include "ui/entry/answer_entry.h"
#include "ui/widgets/answer_field.h"
#include "ui/widgets/input_filter.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/option_button.h"
#include "ui/widgets/option_group.h"
#include "ui/widgets/text_style.h"
#include "ui/widgets/translations.h"

#include <QBoxLayout>
#include <QLabel>

namespace zelvar {

namespace {
const QString woman = QStringLiteral("K");
const QString man = QStringLiteral("M");
} // namespace

SexRow::SexRow(const SexRowConfig& config, QWidget* parent) : FormRow(parent)
{
    setObjectName(QStringLiteral("plecRow"));
    auto* answer = new QWidget(this);
    m_field = new AnswerField(answer);
    m_options = new OptionGroup(QString(), 24, 4, answer);
    m_caption = plainLabel(QString(), textStyles::sexCaption, answer);
    m_field->setObjectName(QStringLiteral("plecField"));
    connect(m_field, &QLineEdit::textEdited, this, config.onInput);
    connect(m_field, &QLineEdit::returnPressed, this, config.onSubmit);

    m_options->setObjectName(QStringLiteral("plecOptions"));
    m_options->addOption(QString(), QStringLiteral("plecOptionK"),
                         [onChosen = config.onChosen] { onChosen(woman); });
    m_options->addOption(QString(), QStringLiteral("plecOptionM"),
                         [onChosen = config.onChosen] { onChosen(man); });
    m_caption->setObjectName(QStringLiteral("plecCaption"));
    m_caption->hide();

    auto* line = new QHBoxLayout(answer);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(px(12));
    line->addWidget(m_field);
    line->addWidget(m_options, 1);
    line->addWidget(m_caption);
    line->addStretch(0);

    auto* labelLine = new LabelLine(QStringLiteral("wc"), QString(), true, this);
    labelLine->label()->setBuddy(m_field);
    setParts(labelLine, answer, -1);
    setPresentation(true, false);

    onLanguageChange(this, [this, labelLine] {
        const QString label = tr("Płeć");
        labelLine->label()->setLabel(label);
        m_options->setAccessibleName(label);
        m_options->setAccessibleDescription(tr("pole wymagane"));
        m_options->options()[0]->setText(tr("Kobieta"));
        m_options->options()[1]->setText(tr("Mężczyzna"));
        // The letters of the language on screen, and its hint; the Latin ones are taken too.
        const SexLetters letters = sexLetters();
        m_field->setHint(letters.man + u'/' + letters.woman);
        applyInputFilter(m_field, {sexLetterPattern(), 1});
        m_field->setAccessibleName(label);
        //: What a screen reader says of the sex field in the classic mode: %1 is the letter for a
        //: man, %2 for a woman.
        m_field->setAccessibleDescription(
            tr("litera %1 (mężczyzna) albo %2 (kobieta), pole wymagane").arg(letters.man, letters.woman));
        updateCaption();
    });
}

void SexRow::setPresentation(bool showRadio, bool showInput)
{
    m_showRadio = showRadio;
    m_showInput = showInput;
    m_field->setVisible(showInput);
    m_options->setVisible(showRadio);
    // With a field to type into, Tab goes to the field and never to the options.
    m_options->setKeyboardReachable(!showInput);
    updateCaption();
    rearrange();
}

void SexRow::setCode(const std::optional<QString>& code)
{
    m_code = code;
    m_options->setChosen(code == woman ? 0 : code == man ? 1 : -1);
    updateCaption();
}

// Without options, a caption confirms what the typed letter stands for.
void SexRow::updateCaption()
{
    const bool captioned = !m_showRadio && m_code.has_value();
    m_caption->setText(captioned ? (*m_code == man ? tr("Mężczyzna") : tr("Kobieta")) : QString());
    m_caption->setVisible(captioned);
}

void SexRow::showText(const QString& text)
{
    m_field->showText(text);
}

} // namespace zelvar
