/*
 * Sets the look of the form's text fields and lays out a label with its answer. The helpers keep
 * no state of their own: the look is stored as a property on the field, and the arrangement in the
 * layout given to the row.
 */
#include "form_metrics.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QStyle>

namespace zelvar {

void setFieldKind(QLineEdit* field, FieldKind kind)
{
    const QString name = kind == FieldKind::outlined ? QStringLiteral("outlined") : QStringLiteral("answer");
    // A field without the property reads as an empty string, so its first call goes on to polish
    // it.
    if (field->property("fieldKind").toString() == name)
        return;
    field->setProperty("fieldKind", name);
    // A dynamic property only takes effect in the style sheet after a re-polish.
    field->style()->unpolish(field);
    field->style()->polish(field);
}

} // namespace zelvar

#include "ui/widgets/input_filter.h"

namespace zelvar {

// The row must not have a layout yet, since Qt does not replace one that is already installed.
void arrangeRow(QWidget* row, QWidget* labelLine, QLayout* answerLine, bool narrow, int labelTop)
{
    if (narrow) {
        auto* layout = new QVBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(formMetrics::narrowLabelGap);
        layout->addWidget(labelLine);
        layout->addLayout(answerLine);
        return;
    }
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    labelLine->setFixedWidth(formMetrics::labelColumnWidth);
    if (labelTop < 0) {
        layout->addWidget(labelLine); // centred on the answer line
        layout->addLayout(answerLine, 1);
        return;
    }
    // The stretch takes the spare height, keeping the label at the top. A labelTop of 0 comes here
    // too; only a negative one centres.
    auto* labelColumn = new QVBoxLayout;
    labelColumn->setContentsMargins(0, labelTop, 0, 0);
    labelColumn->addWidget(labelLine);
    labelColumn->addStretch(1);
    layout->addLayout(labelColumn);
    layout->addLayout(answerLine, 1);
}

void setUpAnswerField(QLineEdit* field, const QString& hint, const InputFilter& filter)
{
    applyInputFilter(field, filter);
    field->setInputMethodHints(Qt::ImhNone);
    field->setPlaceholderText(hint);
    field->setAlignment(Qt::AlignCenter);
    field->setMinimumWidth(0);
    field->setMaximumWidth(QWIDGETSIZE_MAX);
    field->setFixedWidth(formMetrics::answerFieldWidth);
    setFieldKind(field, FieldKind::answer);
    field->show();
}

} // namespace zelvar
