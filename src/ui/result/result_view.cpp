#include "result_view.h"

#include "contributions_chart.h"
#include "panel_state.h"
#include "result_cell.h"
#include "ui/widgets/bare_column.h"
#include "ui/widgets/divider.h"
#include "ui/widgets/elided_label.h"
#include "ui/widgets/look.h"
#include "ui/widgets/material_icon.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/text_style.h"
#include "ui/widgets/tip_bubble.h"
#include "ui/widgets/translations.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

namespace zelvar {

namespace {

constexpr int tileGap = 12;
constexpr int detailColumnWidth = 260;

// An icon followed by wrapping text, as every line of the findings and habit lists.
QWidget* iconLine(const QString& icon, const QColor& color, QLabel* text, QWidget* parent)
{
    auto* line = new QWidget(parent);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, px(2), 0, px(2));
    layout->setSpacing(px(8));
    layout->addWidget(new IconView(icon, 16, color, line), 0, Qt::AlignTop);
    text->setParent(line);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(text, 1);
    return line;
}

// A list under the tiles: a divider, a bold heading in the list's colour, then its lines. The
// heading is said again in each new language.
struct ListBlock
{
    QVBoxLayout* layout;
    QWidget* rule;
};

ListBlock listBlock(QWidget* block, QString (*heading)(), const QString& objectName, const QColor& color)
{
    auto* layout = bareColumn(block, px(4));
    // The rule above a list, with its gaps, in a widget of its own: the first list beside the
    // chart goes without, level with the chart's title.
    auto* rule = new QWidget(block);
    rule->setObjectName(QStringLiteral("listRule"));
    auto* ruleLayout = bareColumn(rule);
    // A stand keeps the gap small, as over the chart: the lists must fit a 768-line screen.
    ruleLayout->setContentsMargins(0, (metrics::isEnlarged() ? px(8) : px(16)) + layout->spacing(), 0,
                                   px(4) + layout->spacing());
    ruleLayout->addWidget(new Divider(Qt::Horizontal, rule));
    layout->addWidget(rule);
    QLabel* title = plainLabel(QString(), {.weight = QFont::Bold, .color = color}, block);
    title->setObjectName(objectName);
    onLanguageChange(title, [title, heading] { title->setText(heading()); });
    layout->addWidget(title);
    return {layout, rule};
}

} // namespace

void IconLines::show(const QStringList& shown, QWidget* parent)
{
    while (texts.size() < shown.size()) {
        QLabel* text = plainLabel(QString(), textStyles::body.in(textColor));
        text->setObjectName(objectName);
        layout->addWidget(iconLine(icon, iconColor, text, parent));
        texts.append(text);
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const bool used = i < shown.size();
        if (used)
            texts[i]->setText(shown[i]);
        texts[i]->parentWidget()->setVisible(used);
    }
}

void IconLines::clear(QWidget* parent)
{
    show({}, parent);
    for (QLabel* text : std::as_const(texts))
        text->clear();
}

ResultView::ResultView(QWidget* parent)
    : QWidget(parent), m_nameLine(new QWidget(this)), m_name(new ElidedLabel(m_nameLine)),
      m_tileGrid(new QGridLayout), m_details(new QBoxLayout(QBoxLayout::TopToBottom)), m_chartBlock(nullptr),
      m_chart(nullptr)
{
    setObjectName(QStringLiteral("resultView"));
    auto* layout = bareColumn(this);

    // The heading and the gap under it come and go together.
    auto* nameLayout = bareColumn(m_nameLine);
    nameLayout->setContentsMargins(0, 0, 0, px(12));
    m_name->setObjectName(QStringLiteral("resultName"));
    applyTextStyle(m_name, textStyles::nameHeading);
    nameLayout->addWidget(m_name);
    layout->addWidget(m_nameLine);

    m_tileGrid->setHorizontalSpacing(px(tileGap));
    m_tileGrid->setVerticalSpacing(px(tileGap));
    for (std::size_t i = 0; i < tileTexts().size(); ++i) {
        const TileText& text = tileTexts()[i];
        auto* tile = new ResultCell(QString(), QString(), i == highlightedTile, this);
        tile->setObjectName(QString::fromUtf8(text.objectName));
        onLanguageChange(
            tile, [tile, &text] { tile->setTexts(resultText(text.label), resultText(text.explanation)); });
        m_tiles[i] = tile;
    }
    setTapExplanations(false);
    layout->addLayout(m_tileGrid);

    // The chart, then the lists: one under the other, or side by side where a large screen gives
    // the view the room. Made after the tiles, which the eye reads first.
    m_chartBlock = new QWidget(this);
    m_chart = new ContributionsChart(m_chartBlock);
    m_details->setSpacing(0);
    layout->addLayout(m_details);
    auto* chart = bareColumn(m_chartBlock);
    // A stand keeps the gap small: the tiles and the chart must fit a 768-line screen.
    chart->setContentsMargins(0, metrics::isEnlarged() ? px(8) : px(16), 0, 0);
    chart->addWidget(m_chart);
    chart->addStretch(1);
    m_details->addWidget(m_chartBlock);
    m_details->addWidget(buildLists());
    arrangeFor(0);
    onLanguageChange(m_chartBlock, [this] { fitChart(); });
}

// The habits kept, those to improve, and the card's buttons under them.
QWidget* ResultView::buildLists()
{
    const StateTone& tone = toneOf(PanelState::result);
    auto* lists = new QWidget(this);
    lists->setObjectName(QStringLiteral("resultLists"));
    auto* layout = bareColumn(lists);
    m_listsLayout = layout;

    m_goodBlock = new QWidget(lists);
    m_goodBlock->setObjectName(QStringLiteral("goodBlock"));
    const ListBlock good = listBlock(m_goodBlock, goodListHeading, QStringLiteral("goodHeading"), tone.text);
    m_goodRule = good.rule;
    for (std::size_t i = 0; i < practiceCount; ++i) {
        QLabel* text = plainLabel(QString(), textStyles::body.in(tone.text));
        onLanguageChange(text, [text, i] { text->setText(goodHabitText(i)); });
        m_goodLines[i] = iconLine(QStringLiteral("check_circle"), tone.icon, text, m_goodBlock);
        m_goodLines[i]->setObjectName(QStringLiteral("good_") +
                                      QString::fromUtf8(practiceKeys()[i].data(), practiceKeys()[i].size()));
        good.layout->addWidget(m_goodLines[i]);
    }
    layout->addWidget(m_goodBlock);

    const StateTone& red = toneOf(PanelState::error);
    m_improveBlock = new QWidget(lists);
    m_improveBlock->setObjectName(QStringLiteral("improveBlock"));
    const ListBlock improve =
        listBlock(m_improveBlock, improveListHeading, QStringLiteral("improveHeading"), red.text);
    m_improveRule = improve.rule;
    m_improveLines = {new QVBoxLayout, QStringLiteral("priority_high"), red.icon,
                      red.text,        QStringLiteral("improveText"),   {}};
    m_improveLines.layout->setSpacing(px(4));
    improve.layout->addLayout(m_improveLines.layout);
    layout->addWidget(m_improveBlock);

    layout->addStretch(1);
    return lists;
}

void ResultView::arrangeFor(int room)
{
    int widest = 0;
    for (const ResultCell* tile : m_tiles)
        widest = qMax(widest, tile->minimumSizeHint().width());
    // Only a stand's large screen has the room for the chart beside the lists; a portrait one has
    // the height to give each the whole width instead, and so has large text, which scrolls.
    const bool portrait = window()->height() > window()->width();
    const bool detailsSideBySide =
        metrics::isEnlarged() && !portrait && !look::isLarge() && room >= 2 * px(detailColumnWidth) + px(24);
    if (detailsSideBySide != (m_details->direction() == QBoxLayout::LeftToRight)) {
        m_details->setDirection(detailsSideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        m_details->setSpacing(detailsSideBySide ? px(24) : 0);
        m_details->setStretch(0, detailsSideBySide ? 1 : 0);
        m_details->setStretch(1, detailsSideBySide ? 1 : 0);
        placeRules();
    }
    m_room = room;
    fitChart();
    const bool twoColumns = room >= 2 * widest + px(tileGap);
    if (twoColumns == m_tilesInTwoColumns && m_tileGrid->count() == static_cast<int>(m_tiles.size()))
        return;
    m_tilesInTwoColumns = twoColumns;
    for (ResultCell* tile : m_tiles)
        m_tileGrid->removeWidget(tile);
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        const int index = static_cast<int>(i);
        m_tileGrid->addWidget(m_tiles[i], twoColumns ? index / 2 : index, twoColumns ? index % 2 : 0);
    }
    m_tileGrid->setColumnStretch(0, 1);
    m_tileGrid->setColumnStretch(1, twoColumns ? 1 : 0);
}

// Beside the lists, the chart takes two fifths of the width, or what its labels need if that is
// more: the lists' lines are sentences, and each that wraps takes a line a short screen does not
// have (the Polish result with six things to improve ran past a 768-line screen's bottom with the
// width shared equally).
void ResultView::fitChart()
{
    const bool sideBySide = m_details->direction() == QBoxLayout::LeftToRight;
    m_chartBlock->setMaximumWidth(sideBySide ? std::max(m_chart->labelledWidth(), m_room * 2 / 5)
                                             : QWIDGETSIZE_MAX);
}

void ResultView::setTapExplanations(bool tap)
{
    std::function<QRect()> tiles;
    if (tap) {
        tiles = [this] {
            QRect area;
            for (const ResultCell* tile : m_tiles)
                area |= QRect(tile->mapToGlobal(QPoint(0, 0)), tile->size());
            return area;
        };
    }
    for (ResultCell* tile : m_tiles)
        tile->tip()->setKeptClear(tiles);
}

void ResultView::setFooter(QWidget* footer)
{
    m_listsLayout->insertWidget(m_listsLayout->count() - 1, footer);
    footer->show();
}

void ResultView::forget()
{
    m_name->setFullText(QString());
    for (ResultCell* tile : m_tiles)
        tile->setValue(QString());
    m_chart->clear();
    m_improveLines.clear(m_improveBlock);
}

QString ResultView::announcement() const
{
    // The headline tiles, in the order the tile table gives.
    QString text;
    for (const std::size_t tile : announcedTiles())
        text += u' ' + m_tiles[tile]->accessibleName() + u'.';
    return text;
}

void ResultView::showResult(const ZelvarResult& result, const QString& name, const QString& age)
{
    const QString trimmedName = name.trimmed();
    m_name->setFullText(trimmedName);
    m_nameLine->setVisible(!trimmedName.isEmpty());

    const std::array<QString, tileCount> values = tileValues(result, age);
    for (std::size_t i = 0; i < m_tiles.size(); ++i)
        m_tiles[i]->setValue(values[i]);

    // Shown when known: always locally, from a service only when it sends them.
    m_chartBlock->setVisible(result.contributions.has_value());
    if (result.contributions)
        m_chart->setContributions(*result.contributions, result.add_years);

    bool anyGood = false;
    for (std::size_t i = 0; i < practiceCount; ++i) {
        const bool good = isGood(result, i);
        m_goodLines[i]->setVisible(good);
        anyGood = anyGood || good;
    }
    m_goodBlock->setVisible(anyGood);

    m_improveLines.show(improvementLines(result), m_improveBlock);
    m_improveBlock->setVisible(!result.recommendations.empty());
    placeRules();
}

// A rule over each list, except the first beside the chart: there the chart's title is level
// with the list's, and a short screen keeps the lines the rule would take.
void ResultView::placeRules()
{
    const bool sideBySide = m_details->direction() == QBoxLayout::LeftToRight;
    const bool goodFirst = !m_goodBlock->isHidden();
    m_goodRule->setVisible(!(sideBySide && goodFirst));
    m_improveRule->setVisible(!(sideBySide && !goodFirst));
    // Level with the chart's title, which keeps its gap above.
    if (QLayout* lists = m_goodBlock->parentWidget()->layout())
        lists->setContentsMargins(0, sideBySide ? m_chartBlock->layout()->contentsMargins().top() : 0, 0, 0);
}

} // namespace zelvar
