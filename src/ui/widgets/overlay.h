#pragma once

#include <QWidget>

namespace zelvar {

// Something asked or shown within the window, over all of it: the screen behind dimmed, a white
// box in the middle, nothing beneath reachable by a pointer while it is up. It follows its
// parent's size. What the box holds is its user's: a layout set on box().
class Overlay : public QWidget
{
    Q_OBJECT

public:
    explicit Overlay(QWidget* parent);

    [[nodiscard]] QWidget* box() const { return m_box; }
    // The box at most this wide, its height what its content needs for that width; zero leaves
    // the box at the size its content asks for.
    void setBoxWidth(int widest) { m_boxWidth = widest; }
    // Over the whole parent, above its other children.
    void open();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Its geometry and its card's, for the parent's size now.
    virtual void fitToParent();

private:
    QWidget* m_box;
    int m_boxWidth = 0;
};

} // namespace zelvar
