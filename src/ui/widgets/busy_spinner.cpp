/*
 * Turns a three-quarter arc by running an angle from 0 to 360 once a second without end, each
 * change asking for a repaint. Showing and hiding the widget start and stop the animation, so a
 * hidden spinner does no work.
 */
#include "busy_spinner.h"

#include <QPainter>
#include <QPainterPath>

namespace zelvar {

BusySpinner::BusySpinner(int diameter, qreal strokeWidth, QWidget* parent)
    : QWidget(parent), m_diameter(diameter), m_strokeWidth(strokeWidth)
{
    setFixedSize(diameter, diameter);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(360.0);
    m_animation.setDuration(1000);
    m_animation.setLoopCount(-1);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void BusySpinner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(palette().color(QPalette::Highlight), m_strokeWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const qreal inset = m_strokeWidth / 2.0;
    const QRectF arc = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    // drawArc counts sixteenths of a degree, counter-clockwise, so the minus turns the arc
    // clockwise: an angle of 90 starts it at -1440.
    const int start = static_cast<int>(-m_animation.currentValue().toReal() * 16.0);
    painter.drawArc(arc, start, 270 * 16);
}

void BusySpinner::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_animation.start();
}

void BusySpinner::hideEvent(QHideEvent* event)
{
    m_animation.stop();
    QWidget::hideEvent(event);
}

} // namespace zelvar
