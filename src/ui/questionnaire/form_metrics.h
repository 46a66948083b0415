#pragma once

class QLineEdit;
class QString;
class QLayout;
class QWidget;

namespace zelvar {

namespace formMetrics {
inline constexpr int labelColumnWidth = 140;
inline constexpr int textFieldWidth = 120;
inline constexpr int textFieldMinimumWidth = 56;
inline constexpr int answerFieldWidth = 80;
inline constexpr int narrowLabelGap = 6;
inline constexpr int fieldGap = 12;
} // namespace formMetrics

// The two looks of the form's fields, selected in the style sheet by a property.
enum class FieldKind
{
    outlined,
    answer
};

void setFieldKind(QLineEdit* field, FieldKind kind);

} // namespace zelvar

namespace zelvar {

struct InputFilter;

// Lays a row out: narrow, the label line above the answer line; wide, the label line in the
// 140-wide column and the answer line beside it, the label centred on it or, with a labelTop,
// at the top lowered by that much.
void arrangeRow(QWidget* row, QWidget* labelLine, QLayout* answerLine, bool narrow, int labelTop = -1);

// The small answer field of the sex and question rows: 80 wide, centred, filled green.
void setUpAnswerField(QLineEdit* field, const QString& hint, const InputFilter& filter);

} // namespace zelvar
