#include "form_metrics.h"

#include <QLineEdit>
#include <QStyle>

namespace zelvar {

void setFieldKind(QLineEdit* field, FieldKind kind)
{
    const QString name = kind == FieldKind::outlined ? QStringLiteral("outlined") : QStringLiteral("answer");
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
