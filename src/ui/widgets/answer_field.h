#pragma once

#include "entry_field.h"

namespace zelvar {

// The small answer field of the sex and question rows. Its hint is drawn in a smaller, italic
// grey, so it fits the field and never looks like an answer already typed.
class AnswerField : public EntryField
{
    Q_OBJECT

public:
    // Wide enough for the longest code and the unit hints.
    static constexpr int fieldWidth = 80;

    explicit AnswerField(QWidget* parent = nullptr);

    // The text as the screen's state has it, without reporting a change back.
    void showText(const QString& text);

    void setHint(const QString& hint);
    [[nodiscard]] const QString& hint() const { return m_hint; }
    // Whether the hint is drawn whole, not elided.
    [[nodiscard]] bool hintFits() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QRect hintArea() const;
    [[nodiscard]] QFont hintFont() const;

    QString m_hint;
};

} // namespace zelvar
