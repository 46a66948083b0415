#include "text_row.h"

#include "label_with_star.h"
#include "ui/visitor/form_field.h"
#include "ui/widgets/entry_field.h"
#include "ui/widgets/input_filter.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/text_style.h"
#include "ui/widgets/translations.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace zelvar {

TextRow::TextRow(const TextRowConfig& config, QWidget* parent) : FormRow(parent)
{
    setObjectName(config.objectName + QStringLiteral("Row"));
    auto* answer = new QWidget(this);
    m_field = new EntryField(FieldKind::outlined, answer);
    m_field->setObjectName(config.objectName);
    if (config.numeric)
        applyInputFilter(m_field, {config.decimal ? QStringLiteral("[0-9.,]") : QStringLiteral("[0-9]")});
    m_field->setInputMethodHints(
        config.numeric ? (config.decimal ? Qt::ImhFormattedNumbersOnly : Qt::ImhDigitsOnly) : Qt::ImhNone);
    m_field->setMinimumWidth(px(fieldMinimumWidth));
    m_field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // One report per change: a keystroke moves text and cursor, and both signal.
    const auto report = [this, onChanged = config.onChanged] {
        const FieldValue value = current();
        if (value == m_last)
            return;
        m_last = value;
        onChanged(value.text);
    };
    connect(m_field, &QLineEdit::textChanged, this, report);
    connect(m_field, &QLineEdit::cursorPositionChanged, this, report);
    connect(m_field, &QLineEdit::selectionChanged, this, report);
    connect(m_field, &QLineEdit::returnPressed, this, config.onSubmit);

    auto* line = new QHBoxLayout(answer);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(px(8));
    line->addWidget(m_field, 1);
    m_unitOf = config.unit;
    m_required = config.required;
    if (m_unitOf) {
        m_unit = plainLabel(QString(), textStyles::unit, answer);
        m_unit->setObjectName(QStringLiteral("unit"));
        line->addWidget(m_unit);
        // The age's unit agrees with the number ("22 lata"): it follows the text, after the report
        // above has given the number to whoever words the unit.
        connect(m_field, &QLineEdit::textChanged, this, &TextRow::sayUnit);
    }
    line->addStretch(0);

    auto* labelLine = new LabelLine(config.icon, QString(), config.required, this);
    labelLine->label()->setBuddy(m_field);
    setParts(labelLine, answer, -1);

    onLanguageChange(this, [this, labelLine, label = config.label] {
        const QString shownLabel = fieldText(label.toUtf8().constData());
        labelLine->label()->setLabel(shownLabel);
        m_field->setAccessibleName(shownLabel);
        sayUnit();
    });
}

// What a screen reader says after the label: the unit and whether the field must be filled.
void TextRow::sayUnit()
{
    QStringList description;
    if (m_unitOf) {
        const QString unit = m_unitOf();
        m_unit->setText(unit);
        //: What a screen reader says after a field's label: its unit ("kg", "lata").
        description << tr("jednostka: %1").arg(unit);
    }
    description << (m_required ? tr("pole wymagane") : tr("pole opcjonalne"));
    m_field->setAccessibleDescription(description.join(QStringLiteral(", ")));
}

TextRow::FieldValue TextRow::current() const
{
    return {m_field->text(), m_field->cursorPosition(), m_field->selectionStart(),
            static_cast<int>(m_field->selectedText().size())};
}

void TextRow::showText(const QString& text)
{
    if (m_field->text() == text)
        return;
    {
        const QSignalBlocker quiet(m_field);
        m_field->setText(text);
    }
    m_last = current();
    if (m_unitOf)
        sayUnit();
}

int TextRow::wideMinimumWidth() const
{
    return px(labelColumnWidth + fieldWidth) + (m_unit ? px(8) + m_unit->sizeHint().width() : 0);
}

// Wide: the field 120 wide (the row is wide only with room for that), the unit after it;
// narrow: the field takes the line. The minimum stays the same, so the row's does too.
void TextRow::arranged(bool wide)
{
    m_field->setMaximumWidth(wide ? px(fieldWidth) : QWIDGETSIZE_MAX);
    auto* line = static_cast<QHBoxLayout*>(answerPart()->layout());
    line->setStretch(line->count() - 1, wide ? 1 : 0);
    line->setStretch(0, wide ? 0 : 1);
}

} // namespace zelvar
