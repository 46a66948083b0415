#pragma once

#include "core/contributions.h"
#include "core/zelvar_result.h"
#include "result_texts.h"

#include <array>
#include <optional>
#include <QDate>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace zelvar {

// What a visitor takes home: one A4 page with the figure and name of the application, the
// visitor's name and the day, the six values, what shapes the result, both habit lists and the
// notice. Printed and saved as PDF from this one drawing.
class ResultCard
{
public:
    // An A4 page in points: the card is drawn in these units on any device.
    static constexpr double pageWidth = 595.0;
    static constexpr double pageHeight = 842.0;

    ResultCard(const ZelvarResult& result, const QString& name, const QString& age, QDate date);

    // Draws on a page device (a printer, a PDF), sized to its page.
    bool paintOn(QPagedPaintDevice& device) const;
    // Writes a PDF of the card to the file; false when the file cannot be written.
    [[nodiscard]] bool saveAsPdf(const QString& path) const;
    // Draws into a painter whose window is one page in points.
    void paint(QPainter& painter) const;

    // The same card: the same page would be printed.
    [[nodiscard]] bool operator==(const ResultCard& other) const = default;

    // The card as plain text: the day, the six values with their captions, both lists and the
    // notice; the name only when the visitor gave one.
    [[nodiscard]] QString summaryText() const;
    // What a phone takes home from a QR code a step away, in the language on screen: the day,
    // the figures and at most `improvements` of the practices to improve, by name; never the
    // visitor's name.
    [[nodiscard]] QString phoneText(qsizetype improvements = 3) const;

    // The card's title, as a PDF's and a phone's summary have it.
    [[nodiscard]] static QString title();

    // The default file name offered when saving, and the print job's name, in the language on
    // screen.
    [[nodiscard]] static QString defaultFileName();
    [[nodiscard]] static QString documentName();
    // The day as the card and its summary give it, in the language on screen.
    [[nodiscard]] static QString cardDate(QDate date);

private:
    double paintTiles(QPainter& painter, double top) const;
    double paintChart(QPainter& painter, double top) const;
    double paintList(QPainter& painter, double top, const QString& heading, const QStringList& lines,
                     const QColor& colour, QStringView icon) const;

    QString m_name;
    QDate m_date;
    std::array<QString, tileCount> m_values;
    std::optional<Contributions> m_contributions;
    double m_addYears;
    QStringList m_good;
    QStringList m_improve;
    QStringList m_improveShort;
    int m_practices;
};

} // namespace zelvar
