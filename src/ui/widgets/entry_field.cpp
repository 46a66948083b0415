#include "entry_field.h"

#include "colors.h"
#include "metrics.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace zelvar {

namespace {

// QLineEdit keeps this much between its contents rectangle and the text of its own, above and
// below; beside the text, a frameless one keeps nothing.
constexpr int lineEditVerticalMargin = 1;

} // namespace

EntryField::EntryField(FieldKind kind, QWidget* parent)
    : QLineEdit(parent), m_kind(kind), m_contentHeight(px(22))
{
    setProperty("fieldKind",
                kind == FieldKind::outlined ? QStringLiteral("outlined") : QStringLiteral("answer"));
    // The frame and the box are this widget's to paint; the style draws the text alone.
    setFrame(false);
    const QMargins space = inset();
    setTextMargins(space.left(), space.top() - lineEditVerticalMargin, space.right(),
                   space.bottom() - lineEditVerticalMargin);
    takePalette();
}

QMargins EntryField::inset() const
{
    if (m_kind == FieldKind::answer)
        return {px(5), px(6), px(5), px(6)};
    const int border = px(metrics::fieldBorder);
    const int vertical = border + px(metrics::fieldPadding);
    const int horizontal = border + px(8);
    return {horizontal, vertical, horizontal, vertical};
}

void EntryField::setInvalid(bool invalid)
{
    if (invalid == m_invalid)
        return;
    m_invalid = invalid;
    // Also where tools and tests read it, as a property.
    setProperty("invalid", invalid);
    update();
}

void EntryField::setContentHeight(int height)
{
    if (height == m_contentHeight)
        return;
    m_contentHeight = height;
    updateGeometry();
}

QSize EntryField::sizeHint() const
{
    const QMargins space = inset();
    const int line = qMax(fontMetrics().height(), m_contentHeight);
    return {QLineEdit::sizeHint().width(), line + space.top() + space.bottom()};
}

QSize EntryField::minimumSizeHint() const
{
    return {QLineEdit::minimumSizeHint().width(), sizeHint().height()};
}

// An answer's box is its row's, or its subclass's, painted before QLineEdit paints the text on a
// transparent base.
void EntryField::takePalette()
{
    if (m_kind != FieldKind::answer)
        return;
    m_takingPalette = true;
    QPalette own = palette();
    own.setColor(QPalette::Base, Qt::transparent);
    setPalette(own);
    m_takingPalette = false;
}

void EntryField::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !m_takingPalette)
        takePalette();
}

// The text on the base first, as QLineEdit paints it (whatever style draws its panel), then the
// frame over its edge, the corners outside it given back to the window behind.
void EntryField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (m_kind != FieldKind::outlined)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // One pixel of the palette's dark; focused two of its highlight, the text staying put; out of
    // range, a thick red.
    const int width = m_invalid ? qMax(2, px(2)) : px(metrics::fieldBorder + (hasFocus() ? 1 : 0));
    const QColor colour = m_invalid    ? colors::red800
                          : hasFocus() ? palette().color(QPalette::Highlight)
                                       : palette().color(QPalette::Dark);
    const qreal half = width / 2.0;
    const QRectF edge = QRectF(rect()).adjusted(half, half, -half, -half);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), px(4) + half, px(4) + half);
    QPainterPath corners;
    corners.addRect(QRectF(rect()));
    painter.fillPath(corners.subtracted(box), palette().color(QPalette::Window));
    painter.setPen(QPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(edge, px(4), px(4));
}

} // namespace zelvar
