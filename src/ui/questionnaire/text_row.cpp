#include "text_row.h"

#include "form_metrics.h"
#include "label_with_star.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/input_filter.h"
#include "ui/widgets/text_style.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace zelvar {

TextRow::TextRow(const TextRowConfig& config, QWidget* parent) : QWidget(parent)
{
    QLineEdit* field = config.controller;
    InputFilter filter;
    if (config.numeric)
        filter.allowedCharacter = config.decimal ? QStringLiteral("[0-9.,]") : QStringLiteral("[0-9]");
    applyInputFilter(field, filter);
    field->setInputMethodHints(
        config.numeric ? (config.decimal ? Qt::ImhFormattedNumbersOnly : Qt::ImhDigitsOnly) : Qt::ImhNone);
    field->setPlaceholderText(QString());
    field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFieldKind(field, FieldKind::outlined);
    field->setAccessibleName(config.label);
    connect(field, &QLineEdit::returnPressed, this, config.onSubmit);

    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    line->addWidget(field, config.narrow ? 1 : 0);
    if (config.narrow) {
        field->setMinimumWidth(0);
        field->setMaximumWidth(QWIDGETSIZE_MAX);
        field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        field->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // 120 wide where the half-line allows it; narrower rather than clipped where it does not.
        field->setMinimumWidth(formMetrics::textFieldMinimumWidth);
        field->setMaximumWidth(formMetrics::textFieldWidth);
    }
    if (config.unit)
        line->addWidget(plainLabel(*config.unit, {14, QFont::Normal, colors::grey700}, this));
    if (!config.narrow)
        line->addStretch(1);
    field->show();
    m_tabStops = {field};

    auto* labelLine = new LabelLine(config.icon, config.label, config.required, this);
    arrangeRow(this, labelLine, line, config.narrow);
}

} // namespace zelvar
