#pragma once

#include <QColor>
#include <QVariantAnimation>
#include <QWidget>

namespace zelvar {

// A small circular progress spinner; it turns only while it is shown.
class BusySpinner : public QWidget
{
    Q_OBJECT

public:
    BusySpinner(int diameter, qreal strokeWidth, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {m_diameter, m_diameter}; }
    [[nodiscard]] bool isSpinning() const { return m_animation.state() == QAbstractAnimation::Running; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int m_diameter;
    qreal m_strokeWidth;
    QVariantAnimation m_animation;
};

} // namespace zelvar
