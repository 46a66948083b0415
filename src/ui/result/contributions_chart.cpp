/*
 * Turns the parts of a result into lines of label, figure and bar fraction, and paints them. One
 * index order runs through labels(), linesOf() and m_lines: the best result first, then the
 * weight, then the habits by indexOf(), the total last; a change to it must be made in all of
 * them. On screen, each line's paintEvent() hands its values to the static Line::paint(), which
 * takes its scale from the row's height and so needs no widget.
 */
#include "contributions_chart.h"

#include "panel_state.h"
#include "result_texts.h"
#include "ui/entry/question_table.h"
#include "ui/visitor/form_field.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/look.h"
#include "ui/widgets/material_icon.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/text_style.h"
#include "ui/widgets/translations.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

namespace zelvar {

namespace {

// The label column takes a third of the line, between these.
constexpr int narrowestLabel = 84;
constexpr int widestLabel = 120;
constexpr int narrowestBar = 24;
constexpr int valueWidth = 44;
constexpr int gap = 8;
// Line::paint() divides the row's height by this to get its scale, and multiplies the other
// lengths by that. A row 48 high gives a scale of 2, with labels of 26 pixels and bars 20 high.
constexpr int lineHeight = 24;
constexpr int barHeight = 10;
constexpr int labelPixels = 13;

// A stand's lines are larger, a little less than everything else, to fit a 768-line screen; in
// large text as large as its labels must be.
int linePx(int length)
{
    // The larger of two factors wins. With an enlarged scale of 1.5 and a smallest text of 13
    // pixels they are 1.32 and 1.0, so a line of 24 becomes 32. With a smallest text of 18 the
    // second is about 1.38 and the line becomes 33, which brings the label to 18. The cast keeps
    // the division from dropping its fraction.
    const double factor = std::max(metrics::isEnlarged() ? metrics::scale() * 0.88 : 1.0,
                                   static_cast<double>(look::smallestTextPx()) / labelPixels);
    return qRound(length * factor);
}

} // namespace

ContributionsChart::ContributionsChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("contributionsChart"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    QLabel* title =
        plainLabel(QString(), {.weight = QFont::Bold, .color = toneOf(PanelState::result).text}, this);
    title->setObjectName(QStringLiteral("contributionsHeading"));
    layout->addWidget(title);
    layout->addSpacing(4);
    for (std::size_t i = 0; i < lineCount; ++i) {
        const LineKind kind = i == 0               ? LineKind::best
                              : i + 1 == lineCount ? LineKind::total
                                                   : LineKind::factor;
        m_lines[i] = new Line(kind, this);
        m_lines[i]->setObjectName(
            kind == Line::Kind::best ? QStringLiteral("contributionBest")
            : kind == Line::Kind::total
                ? QStringLiteral("contributionTotal")
                : QStringLiteral("contribution_") +
                      QString::fromUtf8(practiceKeys()[i - 1].data(), practiceKeys()[i - 1].size()));
        layout->addWidget(m_lines[i]);
    }
    // The lines' words come with their figures, which the panel gives again in a new language.
    onLanguageChange(this, [this, title] {
        setAccessibleName(heading());
        title->setText(heading());
    });
    // Gives the lines their labels before any figures have come.
    clear();
}

QString ContributionsChart::heading()
{
    return tr("Co wpływa na wynik");
}

std::array<QString, ContributionsChart::lineCount> ContributionsChart::labels()
{
    std::array<QString, lineCount> labels;
    labels.front() = tr("Najlepszy możliwy wynik");
    labels[1] = fieldText(personalFieldInfo(FormField::weight).label);
    // The first habit lands in slot 2, after the best result and the weight, and the last one in
    // the slot just before the total.
    for (const Habit habit : allHabits)
        labels[2 + indexOf(habit)] = questionText(questionConfig(habit).label);
    labels.back() = tr("Twój wynik");
    return labels;
}

std::array<ContributionsChart::LineContent, ContributionsChart::lineCount>
ContributionsChart::linesOf(const Contributions& parts, double addYears)
{
    std::array<double, 1 + habitCount> factors;
    factors[0] = parts.weight;
    for (const Habit habit : allHabits)
        factors[1 + indexOf(habit)] = parts.habits[indexOf(habit)];
    // Losses are negative figures, so the sign is turned to find the greatest of them. Starting
    // from zero keeps a gain from counting as a loss.
    double widest = 0.0;
    for (const double value : factors)
        widest = qMax(widest, -value);

    const std::array<QString, lineCount> label = labels();
    std::array<LineContent, lineCount> lines;
    lines.front() = {LineKind::best, label.front(), formatNumber(parts.base, true), 0};
    for (std::size_t i = 0; i < factors.size(); ++i) {
        const double value = factors[i];
        // With a weight of -2 and habits of -4 and 0, the widest is 4 and the fractions are 0.5, 1
        // and 0. When nothing is lost the widest stays 0, and the test avoids dividing by it. A
        // positive figure beside a loss gets a negative fraction, which paint() treats like 0.
        lines[1 + i] = {LineKind::factor, label[1 + i], formatNumber(value, true),
                        widest > 0 ? -value / widest : 0.0};
    }
    // The total is the figure the caller passes in; it is not added up from the parts.
    lines.back() = {LineKind::total, label.back(), formatNumber(addYears, true), 0};
    return lines;
}

void ContributionsChart::setContributions(const Contributions& parts, double addYears)
{
    const auto lines = linesOf(parts, addYears);
    for (std::size_t i = 0; i < lineCount; ++i)
        m_lines[i]->show(lines[i].label, lines[i].value, lines[i].fraction);
}

// The labels are fetched again in the current language, and show() rebuilds each accessible name
// with an empty value, so the old figures go from there too.
void ContributionsChart::clear()
{
    const std::array<QString, lineCount> label = labels();
    for (std::size_t i = 0; i < lineCount; ++i)
        m_lines[i]->show(label[i], QString(), 0.0);
}

namespace {

// The font a line's label is drawn in at a scale.
QFont labelFont(const QFont& font, qreal scale, bool bold)
{
    // Must give the same size and weight as the font set in Line::paint(), or the widths measured
    // with it will not fit what is drawn.
    QFont text = font;
    text.setPixelSize(qRound(labelPixels * scale));
    text.setWeight(bold ? QFont::Bold : QFont::Normal);
    return text;
}

qreal screenScale()
{
    // The scale Line::paint() arrives at on screen, with the rounding of linePx() included: a line
    // rounded to 33 pixels gives 33 / 24 = 1.375.
    return static_cast<qreal>(linePx(lineHeight)) / lineHeight;
}

} // namespace

// Each line asks for this while painting, so that all the factors' label columns come out equally
// wide and their bars start at one edge. It skips the first and last labels, which do not share
// that column.
int ContributionsChart::factorLabelsWidth() const
{
    const QFontMetrics metrics(labelFont(m_lines[1]->font(), screenScale(), false));
    const std::array<QString, lineCount> label = labels();
    int widest = 0;
    for (std::size_t i = 1; i + 1 < lineCount; ++i)
        widest = std::max(widest, metrics.horizontalAdvance(label[i]));
    return widest;
}

int ContributionsChart::labelledWidth() const
{
    const qreal scale = screenScale();
    const QFontMetrics bold(labelFont(m_lines.front()->font(), scale, true));
    const std::array<QString, lineCount> label = labels();
    // The first and last lines are drawn bold and have no bar: they need the label, one gap and
    // the figure.
    const int ends = std::max(bold.horizontalAdvance(label.front()), bold.horizontalAdvance(label.back())) +
                     qRound((gap + valueWidth) * scale);
    // A factor's label, the least of a bar and the figure, each with its gap.
    const int factors = factorLabelsWidth() + qRound((2 * gap + narrowestBar + valueWidth) * scale);
    return std::max({ends, factors, m_lines.front()->minimumSizeHint().width()}) + 1;
}

ContributionsChart::Line::Line(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    // The height stays at that of sizeHint(), whatever room the chart's layout has to spare.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// This name hides QWidget::show() for callers holding a Line. Unchanged content returns early,
// without a repaint or a new accessible name.
void ContributionsChart::Line::show(const QString& label, const QString& value, double fraction)
{
    if (label == m_label && value == m_value && fraction == m_fraction)
        return;
    m_label = label;
    m_value = value;
    m_fraction = fraction;
    setAccessibleName(label + QStringLiteral(": ") + value);
    update();
}

QSize ContributionsChart::Line::sizeHint() const
{
    // At a scale of 1 this is 300 wide, with 120 for the bar. The total is 6 taller than the other
    // lines, to hold the rule above its text.
    return {px(widestLabel + gap + 120 + gap + valueWidth),
            linePx(lineHeight + (m_kind == Kind::total ? 6 : 0))};
}

QSize ContributionsChart::Line::minimumSizeHint() const
{
    return {px(narrowestLabel + gap + narrowestBar + gap + valueWidth), sizeHint().height()};
}

void ContributionsChart::Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int top = m_kind == Kind::total ? linePx(6) : 0;
    // Without a chart as its parent the line passes 0, and its label column falls back to a
    // bounded third of the row.
    const auto* chart = qobject_cast<const ContributionsChart*>(parentWidget());
    paint(painter, QRectF(0, top, width(), linePx(lineHeight)), m_kind, m_label, m_value, m_fraction, font(),
          palette().color(QPalette::WindowText), chart ? chart->factorLabelsWidth() : 0);
}

void ContributionsChart::Line::paint(QPainter& painter, const QRectF& row, Kind kind, const QString& label,
                                     const QString& value, double fraction, const QFont& font,
                                     const QColor& textColour, qreal labelsNeed)
{
    const StateTone& green = toneOf(PanelState::result);
    const StateTone& red = toneOf(PanelState::error);
    const qreal scale = row.height() / lineHeight; // paper draws the same line larger
    // The rule lies above the row it is given, so whoever paints a total must leave that space
    // free; paintEvent() does so by moving the row down.
    if (kind == Kind::total) {
        painter.setPen(QPen(colors::green300, scale));
        painter.drawLine(QPointF(row.left(), row.top() - 3.5 * scale),
                         QPointF(row.right(), row.top() - 3.5 * scale));
    }
    QFont text = font;
    text.setPixelSize(qRound(labelPixels * scale));
    text.setWeight(kind == Kind::factor ? QFont::Normal : QFont::Bold);
    painter.setFont(text);
    painter.setPen(look::ink(textColour));

    const QRectF valueArea(row.right() - valueWidth * scale, row.top(), valueWidth * scale, row.height());
    // A factor's label keeps to its column, beside its bar; the first and last lines have none.
    const qreal labelWidth = std::max(qBound(narrowestLabel * scale, row.width() / 3, widestLabel * scale),
                                      std::min(labelsNeed + 1, row.width() / 2));
    // Take a row 300 wide at a scale of 1. A third is 100, within the bounds of 84 and 120; labels
    // that need 130 raise the column to 131, still under half the row. The first and last lines
    // have 300 - 44 - 8 = 248 instead. A label too long for its room ends in an ellipsis.
    const qreal labelRoom = kind == Kind::factor ? labelWidth : valueArea.left() - gap * scale - row.left();
    const QRectF labelArea(row.left(), row.top(), labelRoom, row.height());
    painter.drawText(labelArea, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(label, Qt::ElideRight, qRound(labelRoom)));
    painter.setPen(look::ink(kind == Kind::factor && fraction > 0 ? red.text : textColour));
    painter.drawText(valueArea, Qt::AlignRight | Qt::AlignVCenter, value);
    if (kind != Kind::factor)
        return;

    // What is left between the two columns, with a gap on either side: in that row, from 139 to
    // 248.
    const QRectF barArea(labelArea.right() + gap * scale, row.top(),
                         valueArea.left() - gap * scale - labelArea.right() - gap * scale, row.height());
    if (fraction <= 0) {
        // Nothing taken away: a check where a bar would be.
        const qreal size = 16 * scale;
        paintMaterialIcon(painter, QRectF(barArea.left(), row.center().y() - size / 2, size, size),
                          u"check_circle", green.icon);
        return;
    }
    const qreal height = barHeight * scale;
    // A very small loss still gets a bar 2 units wide, so that it is not taken for none.
    const QRectF bar(barArea.left(), row.center().y() - height / 2,
                     qMax(2 * scale, barArea.width() * fraction), height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(red.icon);
    painter.drawRoundedRect(bar, 3 * scale, 3 * scale);
}

} // namespace zelvar
