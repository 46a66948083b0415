#pragma once

#include <QLineEdit>

namespace zelvar {

// How an entry field looks: outlined (a framed box of its own: the personal fields) or an answer
// (bare: its row, or the field's own subclass, paints the box).
enum class FieldKind
{
    outlined,
    answer,
};

// A text field that draws its own frame, without a style sheet: a sheet would have Qt's
// style-sheet style polish it, and every widget under the sheet with it, a good part of a
// window's start. Its text line is at least the content height tall, its frame and padding on
// top (metrics::fieldFrame() for an outlined field).
class EntryField : public QLineEdit
{
    Q_OBJECT

public:
    explicit EntryField(FieldKind kind, QWidget* parent = nullptr);

    [[nodiscard]] FieldKind kind() const { return m_kind; }
    // A value out of range: the frame turns red and thick.
    void setInvalid(bool invalid);
    [[nodiscard]] bool isInvalid() const { return m_invalid; }
    // The least height of the text line, at the current factor.
    void setContentHeight(int height);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The space from each edge to the text, border included, at the current factor.
    [[nodiscard]] QMargins inset() const;
    void takePalette();

    FieldKind m_kind;
    bool m_invalid = false;
    int m_contentHeight;
    bool m_takingPalette = false;
};

} // namespace zelvar
