/*
 * Paints one value tile, a figure in a box with its caption beside it, and tells the layout what
 * size it needs. Measuring and painting go through the same box(), fonts and layOut(), so the
 * height reported for a width is the one the painted caption needs; a change to one side alone
 * would cut text off. New texts can change the size and so ask for a new layout, while a new value
 * only repaints, since no size depends on it.
 */
#include "result_cell.h"

#include "ui/widgets/colors.h"
#include "ui/widgets/look.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/text_style.h"
#include "ui/widgets/tip_bubble.h"

#include <cmath>
#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

namespace zelvar {

namespace {

constexpr double captionLineHeight = 1.25;

// The caption broken at spaces into lines of the width, each 1.25 times the font's height apart.
QList<QTextLine> layOut(QTextLayout& layout, int width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QList<QTextLine> lines;
    // Lines are placed by hand, as QTextLayout does not stack them itself: a font height of 16
    // gives a step of 20 and lines at 0, 20 and 40. The returned lines refer to the layout, which
    // must outlive them.
    const qreal step = QFontMetricsF(layout.font()).height() * captionLineHeight;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, step * lines.size()));
        lines.append(line);
    }
    layout.endLayout();
    return lines;
}

// The figure's font: on a desktop a little larger than the text; at a stand the age of health
// reads from two metres and the others from one.
int figurePixelSize(bool highlighted)
{
    if (!metrics::isEnlarged())
        return highlighted ? 20 : 18;
    // 1 when the scale equals the stand's enlargement, giving figures of 64 and 32 pixels; other
    // scales change both in proportion.
    const double stand = metrics::scale() / metrics::standEnlargement;
    return static_cast<int>(std::lround((highlighted ? 64 : 32) * stand));
}

} // namespace

ResultCell::ResultCell(const QString& label, const QString& explanation, bool highlighted, QWidget* parent)
    : QWidget(parent), m_label(label), m_highlighted(highlighted), m_tip(new TipBubble(this, explanation))
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleDescription(explanation);
    updateAccessibleName();
}

void ResultCell::setTexts(const QString& label, const QString& explanation)
{
    m_label = label;
    m_tip->setText(explanation);
    setAccessibleDescription(explanation);
    updateAccessibleName();
    updateGeometry();
    update();
}

void ResultCell::setValue(const QString& value)
{
    if (m_value == value)
        return;
    m_value = value;
    updateAccessibleName();
    update();
}

void ResultCell::updateAccessibleName()
{
    setAccessibleName(m_label + QStringLiteral(": ") + m_value);
}

QFont ResultCell::captionFont() const
{
    QFont font = this->font();
    font.setPixelSize(look::textPx(textStyles::tileCaption.pixelSize));
    font.setWeight(textStyles::tileCaption.weight);
    return font;
}

int ResultCell::captionHeight(int width) const
{
    QTextLayout layout(m_label, captionFont());
    // A tile narrower than its box and gap would pass a negative width here.
    const QList<QTextLine> lines = layOut(layout, qMax(1, width));
    if (lines.isEmpty())
        return 0;
    // The last line adds its own height, not a whole step: three lines of height 16 end at 40 + 16
    // = 56.
    return qCeil(lines.last().position().y() + lines.last().height());
}

QFont ResultCell::figureFont() const
{
    QFont font = this->font();
    font.setPixelSize(std::max(figurePixelSize(m_highlighted), look::smallestTextPx()));
    font.setWeight(QFont::Bold);
    return font;
}

// Room for the widest figure a tile shows, and never smaller than the design's box.
QSize ResultCell::box() const
{
    if (!metrics::isEnlarged())
        return {boxWidth, boxHeight};
    // Measured on a fixed sample, so the box keeps its size whatever value is set.
    const QFontMetrics figure(figureFont());
    return {qMax(px(boxWidth), figure.horizontalAdvance(QStringLiteral("+88.8")) + px(16)),
            qMax(metrics::touchTarget, figure.height() + px(12))};
}

int ResultCell::heightForWidth(int width) const
{
    const QSize box = this->box();
    // With px() changing nothing, a width of 200 leaves 200 - 64 - 10 = 126 for the caption; a
    // caption 56 high then needs 6 + 56 = 62, more than the box's 56.
    return qMax(box.height(), px(captionTop) + captionHeight(width - box.width() - px(gap)));
}

QSize ResultCell::sizeHint() const
{
    const int width =
        box().width() + px(gap) + QFontMetrics(captionFont()).horizontalAdvance(m_label) / 2 + px(8);
    return {width, heightForWidth(width)};
}

// The caption may wrap at every space, but never split a word.
QSize ResultCell::minimumSizeHint() const
{
    const QFontMetrics metrics(captionFont());
    int longestWord = 0;
    for (const QString& word : m_label.split(u' '))
        longestWord = qMax(longestWord, metrics.horizontalAdvance(word));
    // The 2 spare pixels let the longest word fit even where its exact width is slightly over the
    // whole number measured.
    const int width = box().width() + px(gap) + longestWord + 2;
    return {width, heightForWidth(width)};
}

void ResultCell::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void ResultCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The value box, its border drawn at its true width of 1.5 inside the box.
    const QRectF box(QPointF(0, 0), this->box());
    painter.setBrush(m_highlighted ? colors::tileHighlightFill : colors::tileFill);
    if (m_highlighted) {
        constexpr qreal border = 1.5;
        painter.setPen(QPen(colors::tileHighlightBorder, border));
        // A pen is centred on its path, so moving the path in by 0.75 keeps the whole border
        // inside the box.
        painter.drawRoundedRect(box.adjusted(border / 2, border / 2, -border / 2, -border / 2), 4, 4);
    } else {
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(box, 4, 4);
    }
    painter.setFont(figureFont());
    painter.setPen(look::ink(colors::brown900));
    painter.drawText(box, Qt::AlignCenter, m_value);

    QTextLayout layout(m_label, captionFont());
    const int left = qRound(box.width()) + px(gap);
    // The width matches the one heightForWidth() measures with; the layout keeps its lines for the
    // draw below.
    layOut(layout, width() - left);
    painter.setPen(palette().color(QPalette::WindowText));
    layout.draw(&painter, QPointF(left, px(captionTop)));
}

} // namespace zelvar
