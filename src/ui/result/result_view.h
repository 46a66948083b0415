#pragma once

#include "core/zelvar_result.h"
#include "result_texts.h"

#include <array>
#include <QColor>
#include <QList>
#include <QWidget>

class QBoxLayout;
class QGridLayout;
class QLabel;
class QVBoxLayout;

namespace zelvar {

class ContributionsChart;
class ElidedLabel;
class ResultCell;

// A list of lines, each an icon and wrapping text, that grows as needed and hides what a shorter
// list leaves over: the result's improvements, and the panel's findings.
struct IconLines
{
    QVBoxLayout* layout = nullptr;
    QString icon;
    QColor iconColor;
    QColor textColor;
    QString objectName; // of each line's text
    QList<QLabel*> texts;

    void show(const QStringList& shown, QWidget* parent);
    // Drops every text, shown or not.
    void clear(QWidget* parent);
};

// The result page of the panel: the visitor's name, six tiles, the chart of what adds and takes
// years, the habits kept and those to improve, and under them what the screen puts there (the
// card's buttons on a desktop). Made in the order the eye reads it, which is the order a screen
// reader reads it in.
class ResultView : public QWidget
{
    Q_OBJECT

public:
    explicit ResultView(QWidget* parent = nullptr);

    void showResult(const ZelvarResult& result, const QString& name, const QString& age);
    // The headline tiles, as a screen reader is told them.
    [[nodiscard]] QString announcement() const;
    // The tiles in the order of tileTexts(), and the chart.
    [[nodiscard]] const std::array<ResultCell*, tileCount>& tiles() const { return m_tiles; }
    [[nodiscard]] ContributionsChart* chart() const { return m_chart; }
    // Two tiles to a line, and the chart beside the lists, where the width the view will have
    // gives them the room.
    void arrangeFor(int room);

    void setTapExplanations(bool tap);
    // Under the lists, last in the reading order.
    void setFooter(QWidget* footer);
    // Drops every text of the visitor.
    void forget();

private:
    void placeRules();
    void fitChart();
    QWidget* buildLists();

    QWidget* m_nameLine;
    ElidedLabel* m_name;
    QGridLayout* m_tileGrid;
    std::array<ResultCell*, tileCount> m_tiles{};
    bool m_tilesInTwoColumns = false;
    int m_room = 0; // the width arranged for
    QBoxLayout* m_details;
    QWidget* m_chartBlock;
    ContributionsChart* m_chart;
    QWidget* m_goodBlock = nullptr;
    QWidget* m_goodRule = nullptr;
    std::array<QWidget*, practiceCount> m_goodLines{};
    QWidget* m_improveBlock = nullptr;
    QWidget* m_improveRule = nullptr;
    IconLines m_improveLines;
    QVBoxLayout* m_listsLayout = nullptr;
};

} // namespace zelvar
