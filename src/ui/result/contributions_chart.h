#pragma once

#include "core/contributions.h"

#include <array>
#include <QString>
#include <QWidget>

class QPainter;

namespace zelvar {

// "Co wpływa na wynik": the best possible years for the sex, what the weight and each habit
// take away, as bars of a length in proportion, and the visitor's own years. Each line is one
// accessible object, "<label>: <value>".
class ContributionsChart : public QWidget
{
    Q_OBJECT

public:
    explicit ContributionsChart(QWidget* parent = nullptr);

    void setContributions(const Contributions& parts, double addYears);
    // No figures left, on screen or in the accessibility tree: the labels stay.
    void clear();
    // The width at which every label of the language on screen is whole: the first and last
    // beside their figures, the others in their third of a line. Wider gives the bars more room.
    [[nodiscard]] int labelledWidth() const;
    // The widest of the factors' labels as the lines draw them.
    [[nodiscard]] int factorLabelsWidth() const;

    enum class LineKind
    {
        best,
        factor,
        total
    };
    // What one line shows; the fraction is of the widest bar, 0 for none (a check instead).
    struct LineContent
    {
        LineKind kind;
        QString label;
        QString value;
        double fraction;
    };
    static constexpr std::size_t lineCount = 2 + 1 + habitCount; // best, weight, habits, yours
    // Every line from the top, on screen and on the card alike: the best possible years, the
    // weight and the habits in the order of the practices, then the visitor's own years.
    [[nodiscard]] static std::array<LineContent, lineCount> linesOf(const Contributions& parts,
                                                                    double addYears);
    // The lines' labels alone, and the chart's heading, in the language on screen.
    [[nodiscard]] static std::array<QString, lineCount> labels();
    [[nodiscard]] static QString heading();

    class Line;
    // The lines from the top, in the order of linesOf().
    [[nodiscard]] const std::array<Line*, lineCount>& lines() const { return m_lines; }

    // One line of the chart, painted: its label, its bar or check, and its value.

private:
    std::array<Line*, lineCount> m_lines = {};
};

class ContributionsChart::Line : public QWidget
{
    Q_OBJECT

public:
    using Kind = LineKind;

    Line(Kind kind, QWidget* parent);

    // A fraction of the widest bar, 0 for none (a check is drawn instead).
    void show(const QString& label, const QString& value, double fraction);
    [[nodiscard]] const QString& label() const { return m_label; }
    [[nodiscard]] const QString& value() const { return m_value; }
    [[nodiscard]] double fraction() const { return m_fraction; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

    // One line drawn into a row of the given height, on screen or on paper alike.
    // A factor's label takes a third of the row, or up to half where `labelsNeed` (the widest of
    // the chart's factor labels) asks for it.
    static void paint(QPainter& painter, const QRectF& row, Kind kind, const QString& label,
                      const QString& value, double fraction, const QFont& font, const QColor& textColour,
                      qreal labelsNeed = 0);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
    QString m_label;
    QString m_value;
    double m_fraction = 0.0;
};

} // namespace zelvar
