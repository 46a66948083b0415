/*
 * Draws named icons from generated outlines rather than from a font. materialIconPath() finds the
 * outline and keeps its path in a unit square, and paintMaterialIcon() scales that path into a
 * rectangle. The icon engine behind materialIcon() and the IconView widget both paint through it,
 * so they share one geometry and one cache.
 */
#include "material_icon.h"

#include "material_icon_outlines.h"
#include "metrics.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <utility>

namespace zelvar {

namespace {

// The generated outline as a path in the square of side 1, y downwards.
QPainterPath outlineOf(const iconOutlines::Outline& outline)
{
    using namespace iconOutlines;
    const double scale = 1.0 / unitsPerEm;
    // Centred in the square as the font's line box centres the glyph's advance.
    const double left = (unitsPerEm - outline.advance) / 2;
    // With an em of 1000, advance 800, ascent 900 and descent 300, left is 100 and top is -100, so
    // the glyph's origin lands at (0.1, 0.8).
    const double top = (unitsPerEm - (ascent + descent)) / 2;
    const auto point = [&](const Segment& segment, int index) {
        const double x = segment.points[2 * index];
        const double y = segment.points[2 * index + 1];
        return QPointF((left + x) * scale, (top + ascent - y) * scale);
    };
    QPainterPath path;
    // Overlapping contours that run the same way stay filled; Qt's default odd-even rule would cut
    // holes where they cross.
    path.setFillRule(Qt::WindingFill);
    for (const Segment& segment : outline.segments) {
        switch (segment.step) {
        case Step::move:
            path.moveTo(point(segment, 0));
            break;
        case Step::line:
            path.lineTo(point(segment, 0));
            break;
        // Control points come first and the end point last, here and in the cubic, as QPainterPath
        // expects.
        case Step::quad:
            path.quadTo(point(segment, 0), point(segment, 1));
            break;
        case Step::cubic:
            path.cubicTo(point(segment, 0), point(segment, 1), point(segment, 2));
            break;
        case Step::close:
            path.closeSubpath();
            break;
        }
    }
    return path;
}

// QIconEngine::clone() copies the engine: it is copyable by design.
class OutlineIconEngine : public QIconEngine // clazy:exclude=copyable-polymorphic
{
public:
    OutlineIconEngine(QString name, QColor color) : m_name(std::move(name)), m_color(std::move(color)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        QColor color = m_color;
        // Replaces the colour's own alpha instead of multiplying it: 1.0 and 0.5 both become 0.38.
        if (mode == QIcon::Disabled)
            color.setAlphaF(0.38f);
        paintMaterialIcon(*painter, rect, m_name, color);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The size counts logical pixels: 24 by 24 at scale 2 allocates 48 by 48, and the ratio
        // lets paint() still work in 24 by 24.
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        // A new pixmap's content is undefined until filled.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new OutlineIconEngine(m_name, m_color); }

private:
    QString m_name;
    QColor m_color;
};

} // namespace

// The reference points into the hash, where a later insertion may move entries: use it or copy it
// before asking for another name.
const QPainterPath& materialIconPath(QStringView name)
{
    // Read once each, when first painted.
    static QHash<QString, QPainterPath> paths;
    static const QPainterPath none;
    for (const iconOutlines::Outline& outline : iconOutlines::all) {
        if (name != QStringView(outline.name))
            continue;
        const QString key = name.toString();
        auto found = paths.find(key);
        if (found == paths.end())
            found = paths.insert(key, outlineOf(outline));
        return *found;
    }
    return none;
}

void paintMaterialIcon(QPainter& painter, const QRectF& rect, QStringView name, const QColor& color)
{
    const QPainterPath& path = materialIconPath(name);
    if (path.isEmpty())
        return;
    // As large as the shorter side in whole pixels, as the font was drawn.
    const qreal side = qRound(qMin(rect.width(), rect.height()));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Moved before scaling, so the offset stays in the caller's units: a 24 by 20 rectangle at the
    // origin gives side 20 and offset (2, 0).
    painter.translate(rect.center() - QPointF(side / 2, side / 2));
    painter.scale(side, side);
    // A pen one unit wide would be scaled too and come out as wide as the icon.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(path);
    painter.restore();
}

QIcon materialIcon(QStringView name, const QColor& color)
{
    // QIcon takes ownership of the engine.
    return QIcon(new OutlineIconEngine(name.toString(), color));
}

IconView::IconView(QStringView name, int size, const QColor& color, QWidget* parent)
    : QWidget(parent), m_name(name.toString()), m_size(px(size)), m_color(color)
{
    setFixedSize(m_size, m_size);
    setAttribute(Qt::WA_TranslucentBackground);
}

void IconView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintMaterialIcon(painter, rect(), m_name, m_color);
}

} // namespace zelvar
