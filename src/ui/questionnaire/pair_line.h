#pragma once

#include <QWidget>

class QBoxLayout;

namespace zelvar {

class FormRow;

// Two rows that share a line as equal halves, 12 apart, while each half is wide enough for a
// field worth typing into; below that, one under the other. The right half may be empty. Rows
// side by side take the same arrangement, wide only if both have room for it.
class PairLine : public QWidget
{
    Q_OBJECT

public:
    static constexpr int gap = 12;
    // The narrowest half in which a field still shows a name without scrolling it.
    static constexpr int narrowestHalf = 200;

    PairLine(FormRow* left, FormRow* right, QWidget* parent = nullptr);

    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QBoxLayout* m_layout;
    FormRow* m_left;
    FormRow* m_right;
};

} // namespace zelvar
