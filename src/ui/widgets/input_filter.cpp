/*
 * Filters a line edit's text through a validator that rewrites it in place.
 */
#include "input_filter.h"

#include <QLineEdit>

namespace zelvar {

FilterValidator::FilterValidator(InputFilter filter, QObject* parent)
    : QValidator(parent), m_filter(std::move(filter))
{}

QValidator::State FilterValidator::validate(QString& input, int& pos) const
{
    FilteredText filtered = filterText(input, pos, m_filter);
    // QLineEdit takes back the changed text and cursor position, which is how refused characters
    // vanish.
    input = std::move(filtered.text);
    pos = filtered.cursor;
    // Always acceptable: anything else would keep Enter from submitting the field.
    return Acceptable;
}

void applyInputFilter(QLineEdit* field, const InputFilter& filter)
{
    const auto* current = qobject_cast<const FilterValidator*>(field->validator());
    if (current && current->filter() == filter)
        return;
    const QValidator* previous = field->validator();
    // A default filter means no filtering, so the field goes without a validator.
    if (filter == InputFilter{})
        field->setValidator(nullptr);
    else
        field->setValidator(new FilterValidator(filter, field));
    // Deleted only once replaced, and only if the field is its parent; others may still use one
    // owned elsewhere.
    if (previous && previous->parent() == field)
        delete previous;
}

} // namespace zelvar
