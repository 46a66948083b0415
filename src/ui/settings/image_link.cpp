#include "image_link.h"

#include <QPainter>
#include <QPainterPath>

namespace zelvar {

ImageLink::ImageLink(const QString& resource, QSize box, int margin, int highlightRadius, QWidget* parent)
    : QAbstractButton(parent), m_box(box), m_margin(margin), m_radius(highlightRadius)
{
    if (resource.endsWith(QStringLiteral(".svg"))) {
        m_svg.load(resource);
        m_svg.setAspectRatioMode(Qt::KeepAspectRatio);
    } else {
        m_raster.load(resource);
    }
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    setFixedSize(sizeHint());
}

QSizeF ImageLink::naturalSize() const
{
    if (m_svg.isValid())
        return m_svg.viewBoxF().size();
    return m_raster.size();
}

QSize ImageLink::imageSize() const
{
    const QSizeF natural = naturalSize();
    if (natural.isEmpty())
        return m_box.width() > 0 ? m_box : QSize(m_box.height(), m_box.height());
    if (m_box.width() == 0) // a height to scale to, the width following
        return {qRound(natural.width() * m_box.height() / natural.height()), m_box.height()};
    return natural.scaled(m_box, Qt::KeepAspectRatio).toSize();
}

QSize ImageLink::sizeHint() const
{
    const QSize content = m_box.width() > 0 ? m_box : imageSize();
    return content + QSize(2 * m_margin, 2 * m_margin);
}

void ImageLink::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (underMouse() || hasFocus() || isDown()) {
        QColor highlight = palette().color(QPalette::Highlight);
        highlight.setAlphaF(isDown() ? 0.16f : 0.08f);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), m_radius, m_radius);
        painter.fillPath(path, highlight);
    }
    const QSize size = imageSize();
    const QRect content = rect().marginsRemoved(QMargins(m_margin, m_margin, m_margin, m_margin));
    const QRect target(content.x() + (content.width() - size.width()) / 2,
                       content.y() + (content.height() - size.height()) / 2, size.width(), size.height());
    if (m_svg.isValid())
        m_svg.render(&painter, QRectF(target));
    else if (!m_raster.isNull())
        painter.drawImage(target, m_raster);
}

} // namespace zelvar
