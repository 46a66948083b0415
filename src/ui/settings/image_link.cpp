/*
 * An image button whose size is settled in its constructor. The image's natural size and the box
 * give the drawn size, sizeHint adds the margins, and paintEvent centres the pixmap in what the
 * margins leave. Sizes and finished pixmaps are cached outside the instances, so a newly built
 * link can reuse them. If the image has no readable size, the button keeps its place and its
 * highlight but draws no picture.
 */
#include "image_link.h"

#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

namespace zelvar {

namespace {

// The settings screen is built anew at each opening; its images are compiled in and never
// change, so each is measured once (from its header, without decoding it) and drawn once per
// size and density.
QSizeF naturalSizeOf(const QString& resource)
{
    // Needs no lock: it is reached from the ImageLink constructor, and Qt allows widgets on the
    // GUI thread alone.
    static QHash<QString, QSizeF> known;
    const auto found = known.constFind(resource);
    if (found != known.constEnd())
        return *found;
    // An unreadable image gives an invalid size, which is stored like any other, so the reader is
    // not tried again.
    const QSizeF natural = QImageReader(resource).size();
    known.insert(resource, natural);
    return natural;
}

} // namespace

ImageLink::ImageLink(const QString& resource, QSize box, int margin, int highlightRadius, QWidget* parent)
    : QAbstractButton(parent), m_resource(resource), m_natural(naturalSizeOf(resource)), m_box(box),
      m_margin(margin), m_radius(highlightRadius)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    // Makes Qt repaint when the mouse enters or leaves; the highlight in paintEvent depends on it.
    setAttribute(Qt::WA_Hover);
    setFixedSize(sizeHint());
}

// A natural 300 x 100 in a box of (0, 36) gives 300 * 36 / 100 = 108, so 108 x 36; in a box of
// (140, 140) it gives 140 x 47. The test for an empty size comes first, which also keeps the
// division from meeting a zero height.
QSize ImageLink::imageSize() const
{
    if (m_natural.isEmpty())
        return m_box.width() > 0 ? m_box : QSize(m_box.height(), m_box.height());
    if (m_box.width() == 0) // a height to scale to, the width following
        return {qRound(m_natural.width() * m_box.height() / m_natural.height()), m_box.height()};
    return m_natural.scaled(m_box, Qt::KeepAspectRatio).toSize();
}

// A box with a width keeps its full size even if the image fills only part of it; with a width of
// 0 the widget closes around the image. An image of 108 x 36 with a margin of 8 makes 124 x 52.
QSize ImageLink::sizeHint() const
{
    const QSize content = m_box.width() > 0 ? m_box : imageSize();
    return content + QSize(2 * m_margin, 2 * m_margin);
}

QPixmap ImageLink::pixmap(QSize size, qreal devicePixelRatio) const
{
    const QString key = QStringLiteral("zelvar-image-link:%1:%2x%3@%4")
                            .arg(m_resource)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio);
    QPixmap drawn;
    if (QPixmapCache::find(key, &drawn))
        return drawn;
    // The size comes in logical units: 108 x 36 at a ratio of 2 is drawn as 216 x 72 pixels. The
    // ratio is part of the key, so a screen of another density gets its own pixmap.
    const QSize pixels = (QSizeF(size) * devicePixelRatio).toSize();
    drawn = QPixmap::fromImage(
        QImage(m_resource).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Without this the painter would show the 216 x 72 pixmap at twice the intended size.
    drawn.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, drawn);
    return drawn;
}

void ImageLink::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (underMouse() || hasFocus() || isDown()) {
        QColor highlight = palette().color(QPalette::Highlight);
        highlight.setAlphaF(isDown() ? 0.16f : 0.08f);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), m_radius, m_radius);
        painter.fillPath(path, highlight);
    }
    if (!hasImage())
        return;
    const QSize size = imageSize();
    const QRect content = rect().marginsRemoved(QMargins(m_margin, m_margin, m_margin, m_margin));
    const QPoint topLeft(content.x() + (content.width() - size.width()) / 2,
                         content.y() + (content.height() - size.height()) / 2);
    painter.drawPixmap(topLeft, pixmap(size, devicePixelRatioF()));
}

} // namespace zelvar
