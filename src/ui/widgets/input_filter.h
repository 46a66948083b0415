#pragma once

#include "ui/entry/text_filter.h"

#include <QValidator>

class QLineEdit;

namespace zelvar {

// Drops what the filter does not allow from typed, pasted and dropped text and keeps the rest.
// The length is enforced here, after filtering, because QLineEdit truncates a paste to its
// own maximum before validating.
class FilterValidator : public QValidator
{
    Q_OBJECT

public:
    FilterValidator(InputFilter filter, QObject* parent);

    [[nodiscard]] const InputFilter& filter() const { return m_filter; }
    State validate(QString& input, int& pos) const override;

private:
    InputFilter m_filter;
};

// Gives a field its filter; a field that already has the same one keeps it.
void applyInputFilter(QLineEdit* field, const InputFilter& filter);

} // namespace zelvar
