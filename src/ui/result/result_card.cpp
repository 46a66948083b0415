#include "result_card.h"

#include "contributions_chart.h"
#include "panel_state.h"
#include "result_texts.h"
#include "ui/widgets/app_texts.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/material_icon.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

namespace zelvar {

namespace {

constexpr double margin = 48.0;
constexpr double contentWidth = ResultCard::pageWidth - 2 * margin;

QFont cardFont(double size, QFont::Weight weight = QFont::Normal, bool italic = false)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(qRound(size));
    font.setWeight(weight);
    font.setItalic(italic);
    return font;
}

// Text wrapped to a width, drawn from top; returns the height it took.
double paragraph(QPainter& painter, const QString& text, const QRectF& area, const QFont& font,
                 Qt::Alignment align)
{
    painter.setFont(font);
    const QRectF bounds = painter.boundingRect(area, static_cast<int>(align) | Qt::TextWordWrap, text);
    painter.drawText(area, static_cast<int>(align) | Qt::TextWordWrap, text);
    return bounds.height();
}

} // namespace

ResultCard::ResultCard(const ZelvarResult& result, const QString& name, const QString& age, QDate date)
    : m_name(name.trimmed()), m_date(date), m_values(tileValues(result, age)),
      m_contributions(result.contributions), m_addYears(result.add_years), m_good(goodHabitLines(result)),
      m_improve(improvementLines(result)), m_practices(static_cast<int>(result.practices))
{
    for (const std::string& key : result.recommendations) {
        const QString name = practiceShortName(key);
        if (!m_improveShort.contains(name))
            m_improveShort << name;
    }
}

bool ResultCard::paintOn(QPagedPaintDevice& device) const
{
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // One page in points, whatever the device's resolution.
    painter.setWindow(QRect(0, 0, qRound(pageWidth), qRound(pageHeight)));
    painter.setViewport(QRect(QPoint(0, 0), QSize(device.width(), device.height())));
    paint(painter);
    return painter.end();
}

bool ResultCard::saveAsPdf(const QString& path) const
{
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setTitle(title());
    writer.setCreator(QStringLiteral("Zelvar ") + QCoreApplication::applicationVersion());
    return paintOn(writer);
}

void ResultCard::paint(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, pageWidth, pageHeight), Qt::white);
    const QColor ink = colors::black87;

    // The figure and the application's name, the visitor's name and the day beside them.
    const QImage figure(QString::fromUtf16(figureResource));
    if (!figure.isNull()) {
        // Kept in proportion and centred in its square, as the vector original would be.
        const QSizeF fitted = QSizeF(figure.size()).scaled(64, 64, Qt::KeepAspectRatio);
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(
            QRectF(QPointF(margin + (64 - fitted.width()) / 2, margin + (64 - fitted.height()) / 2), fitted),
            figure);
        painter.restore();
    }
    painter.setPen(ink);
    painter.setFont(cardFont(26, QFont::Bold));
    painter.drawText(QRectF(margin + 80, margin + 4, 240, 32), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Zelvar"));
    painter.setFont(cardFont(12));
    painter.setPen(colors::grey700);
    painter.drawText(QRectF(margin + 80, margin + 38, 240, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("zelvar::ResultCard", "Wiek Twojego zdrowia"));
    const QRectF aside(margin + 320, margin + 4, contentWidth - 320, 54);
    painter.setPen(ink);
    if (!m_name.isEmpty())
        painter.drawText(aside, Qt::AlignRight | Qt::AlignTop,
                         painter.fontMetrics().elidedText(m_name, Qt::ElideRight, qRound(aside.width())));
    painter.setPen(colors::grey700);
    painter.drawText(aside, Qt::AlignRight | Qt::AlignBottom, cardDate(m_date));

    double top = margin + 84;
    top = paintTiles(painter, top);
    if (m_contributions)
        top = paintChart(painter, top + 18);
    if (!m_good.isEmpty())
        top = paintList(painter, top + 16, goodListHeading(), m_good, toneOf(PanelState::result).text,
                        u"check_circle");
    if (!m_improve.isEmpty())
        top = paintList(painter, top + 12, improveListHeading(), m_improve, toneOf(PanelState::error).text,
                        u"priority_high");

    // The notice closes the page, as it closes the about block.
    painter.setPen(colors::grey700);
    const QRectF notice(margin, pageHeight - margin - 28, contentWidth, 28);
    paragraph(painter, usageNotice(), notice, cardFont(9, QFont::Normal, true),
              Qt::AlignHCenter | Qt::AlignBottom);
}

// The six values in two columns, as the tiles show them.
double ResultCard::paintTiles(QPainter& painter, double top) const
{
    constexpr double gap = 12;
    constexpr double boxWidth = 64;
    constexpr double boxHeight = 44;
    const double tileWidth = (contentWidth - gap) / 2;
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        const double x = margin + static_cast<double>(i % 2) * (tileWidth + gap);
        const double y = top + static_cast<double>(i / 2) * (boxHeight + gap);
        const QRectF box(x, y, boxWidth, boxHeight);
        const bool highlighted = i == highlightedTile;
        painter.setPen(highlighted ? QPen(colors::tileHighlightBorder, 1.5) : QPen(Qt::NoPen));
        painter.setBrush(highlighted ? colors::tileHighlightFill : colors::tileFill);
        painter.drawRoundedRect(box, 4, 4);
        painter.setPen(colors::brown900);
        painter.setFont(cardFont(highlighted ? 17 : 15, QFont::Bold));
        painter.drawText(box, Qt::AlignCenter, m_values[i]);
        painter.setPen(colors::black87);
        paragraph(painter, resultText(tileTexts()[i].label),
                  QRectF(x + boxWidth + 10, y, tileWidth - boxWidth - 10, boxHeight),
                  cardFont(11, QFont::Bold), Qt::AlignLeft | Qt::AlignVCenter);
    }
    const auto rows = static_cast<double>((tileCount + 1) / 2);
    return top + rows * boxHeight + (rows - 1) * gap;
}

// What shapes the result, line by line, drawn as the panel's chart draws it.
double ResultCard::paintChart(QPainter& painter, double top) const
{
    using Line = ContributionsChart::Line;
    painter.setPen(toneOf(PanelState::result).text);
    painter.setFont(cardFont(12, QFont::Bold));
    painter.drawText(QRectF(margin, top, contentWidth, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     ContributionsChart::heading());
    top += 22;
    constexpr double row = 17;
    const QFont base = cardFont(11);
    for (const auto& line : ContributionsChart::linesOf(*m_contributions, m_addYears)) {
        if (line.kind == Line::Kind::total)
            top += 5; // room for the rule above the sum
        Line::paint(painter, QRectF(margin, top, contentWidth, row), line.kind, line.label, line.value,
                    line.fraction, base, colors::black87);
        top += row;
    }
    return top;
}

double ResultCard::paintList(QPainter& painter, double top, const QString& heading, const QStringList& lines,
                             const QColor& colour, QStringView icon) const
{
    painter.setPen(colour);
    painter.setFont(cardFont(12, QFont::Bold));
    painter.drawText(QRectF(margin, top, contentWidth, 18), Qt::AlignLeft | Qt::AlignVCenter, heading);
    top += 20;
    for (const QString& line : lines) {
        // A 12-point icon in the middle of the line's first 14 by 16.
        paintMaterialIcon(painter, QRectF(margin + 1, top + 2, 12, 12), icon, colour);
        painter.setFont(cardFont(11));
        painter.drawText(QRectF(margin + 20, top, contentWidth - 20, 16), Qt::AlignLeft | Qt::AlignVCenter,
                         line);
        top += 16;
    }
    return top;
}

QString ResultCard::title()
{
    return QCoreApplication::translate("zelvar::ResultCard", "Zelvar — wiek Twojego zdrowia");
}

// The day in the language's own words: "17 grudnia 2026", "17 December 2026", "17 грудня 2026".
QString ResultCard::cardDate(QDate date)
{
    return QLocale().toString(date, QStringLiteral("d MMMM yyyy"));
}

QString ResultCard::defaultFileName()
{
    //: The file name offered when the card is saved as a PDF: no spaces, no letters beyond ASCII.
    return QCoreApplication::translate("zelvar::ResultCard", "zelvar-wynik.pdf");
}

QString ResultCard::documentName()
{
    //: The print job's name, as the printer's queue shows it.
    return QCoreApplication::translate("zelvar::ResultCard", "Zelvar — wynik");
}

QString ResultCard::phoneText(qsizetype improvements) const
{
    const auto value = [this](TileFigure figure) {
        for (std::size_t i = 0; i < tileCount; ++i) {
            if (tileTexts()[i].figure == figure)
                return m_values[i];
        }
        return QString();
    };
    QStringList lines{
        QStringLiteral("Zelvar · ") + cardDate(m_date),
        //: On the phone, kept short for the code: the age of the visitor's health.
        QCoreApplication::translate("zelvar::ResultCard", "Wiek zdrowia: %1").arg(value(TileFigure::zelvar)),
        //: On the phone, kept short: the age of health the visitor could have.
        QCoreApplication::translate("zelvar::ResultCard", "Możliwy wiek zdrowia: %1")
            .arg(value(TileFigure::potential)),
        //: On the phone, kept short: the visitor's age as typed.
        QCoreApplication::translate("zelvar::ResultCard", "Twój wiek: %1").arg(value(TileFigure::age)),
        //: On the phone, kept short: years of life added or taken away now (%1), and what could be (%2); the
        //: figures carry a decimal comma in some languages, so no comma between them.
        QCoreApplication::translate("zelvar::ResultCard", "Lata życia: %1 (możliwe %2)")
            .arg(value(TileFigure::addYears), value(TileFigure::potentialAddYears)),
        //: On the phone, kept short: good health practices, %1 of %2.
        QCoreApplication::translate("zelvar::ResultCard", "Dobre nawyki: %1 z %2")
            .arg(m_practices)
            .arg(practiceCount)};
    if (!m_improveShort.isEmpty() && improvements > 0) {
        QStringList named = m_improveShort.mid(0, improvements);
        if (m_improveShort.size() > improvements)
            named << QStringLiteral("…");
        //: On the phone, kept short: the practices to improve, by name (Weight, Sleep, …).
        lines << QCoreApplication::translate("zelvar::ResultCard", "Do poprawy: %1")
                     .arg(named.join(QStringLiteral(", ")));
    }
    return lines.join(u'\n');
}

QString ResultCard::summaryText() const
{
    QStringList lines{title()};
    if (!m_name.isEmpty())
        lines << m_name;
    lines << cardDate(m_date) << QString();
    for (std::size_t i = 0; i < tileCount; ++i)
        lines << resultText(tileTexts()[i].label) + QStringLiteral(": ") + m_values[i];
    const auto list = [&lines](const QString& heading, const QStringList& items) {
        if (items.isEmpty())
            return;
        lines << QString() << heading;
        for (const QString& item : items)
            lines << QStringLiteral("- ") + item;
    };
    list(goodListHeading(), m_good);
    list(improveListHeading(), m_improve);
    lines << QString() << usageNotice();
    return lines.join(u'\n');
}

} // namespace zelvar
