#include "material_icon.h"

#include "material_icon_outlines.h"
#include "metrics.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <utility>

namespace zelvar {

namespace {

// Reads the generated SVG path commands (absolute M, L, H, V, Q, C and Z, with the implicit
// repetitions a pen writes) into a path in the square of side 1, y downwards.
QPainterPath outlineOf(const iconOutlines::Outline& outline)
{
    using namespace iconOutlines;
    const double scale = 1.0 / unitsPerEm;
    // Centred in the square as the font's line box centres the glyph's advance.
    const double left = (unitsPerEm - outline.advance) / 2;
    const double top = (unitsPerEm - (ascent + descent)) / 2;
    const auto point = [&](double x, double y) {
        return QPointF((left + x) * scale, (top + ascent - y) * scale);
    };
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const QByteArray text(outline.path);
    qsizetype at = 0;
    const auto number = [&text, &at]() -> double {
        while (at < text.size() && (text[at] == ' ' || text[at] == ','))
            ++at;
        qsizetype end = at;
        while (end < text.size() &&
               (QChar::isDigit(uchar(text[end])) || text[end] == '.' || text[end] == '-' || text[end] == 'e'))
            ++end;
        const double value = text.mid(at, end - at).toDouble();
        at = end;
        return value;
    };
    const auto moreNumbers = [&text, &at] {
        while (at < text.size() && text[at] == ' ')
            ++at;
        return at < text.size() && (QChar::isDigit(uchar(text[at])) || text[at] == '-' || text[at] == '.');
    };
    // One coordinate pair, x first: the order of a call's arguments is not the order of reading.
    const auto pair = [&number] {
        const double x = number();
        const double y = number();
        return QPointF(x, y);
    };
    char command = 0;
    QPointF current;
    while (at < text.size()) {
        if (!moreNumbers())
            command = text[at++];
        switch (command) {
        case 'M':
            current = pair();
            path.moveTo(point(current.x(), current.y()));
            command = 'L'; // pairs after a move are lines
            break;
        case 'L':
            current = pair();
            path.lineTo(point(current.x(), current.y()));
            break;
        case 'H':
            current.setX(number());
            path.lineTo(point(current.x(), current.y()));
            break;
        case 'V':
            current.setY(number());
            path.lineTo(point(current.x(), current.y()));
            break;
        case 'Q': {
            const QPointF control = pair();
            current = pair();
            path.quadTo(point(control.x(), control.y()), point(current.x(), current.y()));
            break;
        }
        case 'C': {
            const QPointF first = pair();
            const QPointF second = pair();
            current = pair();
            path.cubicTo(point(first.x(), first.y()), point(second.x(), second.y()),
                         point(current.x(), current.y()));
            break;
        }
        case 'Z':
            path.closeSubpath();
            break;
        default:
            return path; // nothing else is written; stop rather than guess
        }
    }
    return path;
}

class OutlineIconEngine : public QIconEngine
{
public:
    OutlineIconEngine(QString name, QColor color) : m_name(std::move(name)), m_color(std::move(color)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        QColor color = m_color;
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
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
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
    painter.translate(rect.center() - QPointF(side / 2, side / 2));
    painter.scale(side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(path);
    painter.restore();
}

QIcon materialIcon(QStringView name, const QColor& color)
{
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
