#pragma once

#include <QWidget>

class QBoxLayout;

namespace zelvar {

// A row of the form in one of its two arrangements: narrow, the label line above the answer
// part; wide, the label line in a column 140 wide beside it. A row is wide only where the
// screen allows it and its own width has room for it, so it never asks for more width than it
// is given: its minimum is always the narrow one.
class FormRow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int labelColumnWidth = 140;
    static constexpr int narrowLabelGap = 6;

    explicit FormRow(QWidget* parent = nullptr);

    // Below the screen's own breakpoint every row is narrow, whatever room it has.
    void setNarrowForced(bool forced);
    // A row sharing a line keeps the arrangement of its neighbour, which may not be wide.
    void setWideAllowed(bool allowed);
    [[nodiscard]] bool isWide() const { return m_wide; }

    // The width the wide arrangement needs; the answer part's minimum beside the label column
    // unless a row knows better.
    [[nodiscard]] virtual int wideMinimumWidth() const;

    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    // The label line and the answer part; labelTop lowers the label in the wide arrangement
    // (level with a field beside it), -1 centres it on the answer part.
    void setParts(QWidget* labelLine, QWidget* answerPart, int labelTop);
    // The arrangement has just changed.
    virtual void arranged(bool wide) { Q_UNUSED(wide); }
    // Something that decides the widths has changed (a part shown or hidden): look again.
    void rearrange();

    void resizeEvent(QResizeEvent* event) override;

    [[nodiscard]] QWidget* answerPart() const { return m_answer; }

private:
    QBoxLayout* m_layout;
    QWidget* m_label = nullptr;
    QWidget* m_answer = nullptr;
    int m_labelTop = -1;
    bool m_forced = true;
    bool m_wideAllowed = true;
    bool m_wide = false;
};

} // namespace zelvar
