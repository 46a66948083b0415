#include "input_filter.h"

#include <QLineEdit>

namespace zelvar {

FilterValidator::FilterValidator(InputFilter filter, QObject* parent)
    : QValidator(parent), m_filter(std::move(filter)),
      m_character(QRegularExpression::anchoredPattern(m_filter.allowedCharacter))
{}

QValidator::State FilterValidator::validate(QString& input, int& pos) const
{
    if (!m_filter.allowedCharacter.isEmpty()) {
        QString kept;
        kept.reserve(input.size());
        int keptBeforeCursor = 0;
        for (int i = 0; i < input.size(); ++i) {
            // Whole code points, so a character outside the BMP is judged as one.
            const int width = input.at(i).isHighSurrogate() && i + 1 < input.size() ? 2 : 1;
            const QStringView character = QStringView(input).mid(i, width);
            if (m_character.match(character.toString()).hasMatch()) {
                kept += character;
                if (i < pos)
                    keptBeforeCursor += width;
            }
            i += width - 1;
        }
        input = kept;
        pos = keptBeforeCursor;
    }
    if (m_filter.maxLength >= 0 && input.size() > m_filter.maxLength) {
        input.truncate(m_filter.maxLength);
        pos = qMin(pos, m_filter.maxLength);
    }
    // Always acceptable: anything else would keep Enter from submitting the field.
    return Acceptable;
}

void applyInputFilter(QLineEdit* field, const InputFilter& filter)
{
    const auto* current = qobject_cast<const FilterValidator*>(field->validator());
    if (current && current->filter() == filter)
        return;
    const QValidator* previous = field->validator();
    if (filter == InputFilter{})
        field->setValidator(nullptr);
    else
        field->setValidator(new FilterValidator(filter, field));
    if (previous && previous->parent() == field)
        delete previous;
}

} // namespace zelvar
