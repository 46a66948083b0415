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

// A result: the visitor's name, six tiles, the chart of what adds and takes years, the habits
// kept and those to improve, and the buttons that take the card home.
class ResultView : public QWidget
{
    Q_OBJECT

public:
    explicit ResultView(QWidget* parent = nullptr);

    // The words of the button that saves the card, as its dialog is titled too.
    [[nodiscard]] static QString saveText();

    void showResult(const ZelvarResult& result, const QString& name, const QString& age);
    // The headline tiles, as a screen reader is told them.
    [[nodiscard]] QString announcement() const;
    // Two tiles to a line, and the chart beside the lists, where the width the view will have
    // gives them the room.
    void arrangeFor(int room);

    void setSavingAllowed(bool allowed);
    void setPrintingAllowed(bool allowed);
    void setCardButtonsShown(bool shown);
    void setTapExplanations(bool tap);
    // Returns whether the notice changed.
    bool setPrintNotice(const QString& notice);
    [[nodiscard]] QString printNotice() const;
    // Drops every text of the visitor.
    void forget();

signals:
    void printRequested();
    void saveRequested();
    void phoneCodeRequested();

private:
    void placeRules();
    QWidget* buildLists();

    QWidget* m_nameLine;
    ElidedLabel* m_name;
    QGridLayout* m_tileGrid;
    std::array<ResultCell*, tileCount> m_tiles{};
    bool m_tilesInTwoColumns = false;
    QBoxLayout* m_details;
    QWidget* m_chartBlock;
    ContributionsChart* m_chart;
    QWidget* m_goodBlock = nullptr;
    std::array<QWidget*, practiceCount> m_goodLines{};
    QWidget* m_improveBlock = nullptr;
    IconLines m_improveLines;
    QWidget* m_cardButtons = nullptr; // the print, save and phone buttons' lines
    QWidget* m_saveButton = nullptr;
    QWidget* m_printButton = nullptr;
    QLabel* m_printNotice = nullptr;
};

} // namespace zelvar
