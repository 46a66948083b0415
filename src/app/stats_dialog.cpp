/*
 * Builds the staff's modal view of today's counts as a column of text lines. The figures are read
 * from the tally and turned into text once, in the constructor, so they stand still while the
 * dialog is open. The service lines below them are live: each is connected to its link and
 * rewritten whenever that link reports a change.
 */
#include "stats_dialog.h"

#include "service_link.h"
#include "settings/language.h"
#include "stand_stats.h"
#include "ui/result/result_texts.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/plain_label.h"
#include "ui/widgets/text_style.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace zelvar {

namespace {

// A dash stands in for an empty list, so that a line never ends at its colon.
QString joined(const QStringList& parts)
{
    return parts.isEmpty() ? QStringLiteral("—") : parts.join(QStringLiteral(", "));
}

} // namespace

void addServiceLines(QBoxLayout* layout, const QList<ServiceLink*>& links, QWidget* owner)
{
    // The label shows the state already known, then follows the link. The probe comes after the
    // connection so that a change it brings reaches the label, and the label as context ends the
    // connection when it is destroyed.
    for (ServiceLink* link : links) {
        QLabel* line = plainLabel(link->text(), textStyles::body, owner);
        line->setObjectName(QStringLiteral("serviceLine"));
        line->setWordWrap(true);
        layout->addWidget(line);
        QObject::connect(link, &ServiceLink::changed, line, [line, link] { line->setText(link->text()); });
        link->probe();
    }
}

StatsDialog::StatsDialog(const StandStats& stats, const QList<ServiceLink*>& links, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("statsDialog"));
    setWindowTitle(tr("Statystyki"));
    setModal(true);
    const stats::Counts& today = stats.tally().today();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(24), px(24), px(24), px(24));
    layout->setSpacing(px(8));
    layout->addWidget(plainLabel(tr("Statystyki — dzisiaj"), textStyles::title, this));

    // Every language is listed, those with zero too, so the line keeps its shape from day to day.
    QStringList languages;
    for (const Language language : allLanguages)
        languages
            << QStringLiteral("%1 %2").arg(languageCode(language)).arg(today.started[indexOf(language)]);
    QStringList steps;
    // Steps count from zero in the tally and from one on screen: reached[0] of 12 reads "1: 12".
    for (std::size_t step = 0; step < stats::stepCount; ++step)
        steps << QStringLiteral("%1: %2").arg(step + 1).arg(today.reached[step]);
    QStringList bands;
    // Only a positive band needs its sign added, as a negative number brings its own: band 5 with
    // three visitors reads "+5: 3", band -5 reads "-5: 3".
    for (const auto& [band, count] : today.bands)
        bands << QStringLiteral("%1%2: %3")
                     .arg(band > 0 ? QStringLiteral("+") : QString())
                     .arg(band)
                     .arg(count);
    QStringList improvements;
    // Practices nobody needs to improve are left out, and with none at all the line shows the
    // dash. The same index reads the name and the count, so practiceKeys() and the tally's
    // improvements must keep one order.
    for (std::size_t i = 0; i < practiceCount; ++i) {
        if (today.improvements[i] > 0)
            improvements << QStringLiteral("%1 %2")
                                .arg(practiceShortName(practiceKeys()[i]))
                                .arg(today.improvements[i]);
    }
    const std::size_t waiting = stats.tally().waiting().size();
    // The order here is the order on screen. In the last entry the problem text follows the number
    // only when there is one and the stand has no service link; with a link, that link's own line
    // tells the state.
    const QList<std::pair<QString, QString>> lines{
        {tr("Zaczęli"), QStringLiteral("%1 (%2)").arg(today.visitors()).arg(joined(languages))},
        {tr("Doszli do kroku"), joined(steps)},
        {tr("Ukończyli"), QString::number(today.finished)},
        {tr("Wynik na telefon"), QString::number(today.tookCode)},
        {tr("Wydruki"), QString::number(today.printed)},
        {tr("Odeszli bez zakończenia"), QString::number(today.leftIdle)},
        {tr("Wiek zdrowia minus wiek"), joined(bands)},
        {tr("Do poprawy"), joined(improvements)},
        // Visitors below five, or of the period under way: kept on the stand through any restart,
        // they go with the next batch.
        //: The number of visitors whose counts wait on the stand for the next batch.
        {tr("Zachowane do następnej paczki"), QString::number(stats.tally().held().visitors())},
        // Why they wait, where a service's line does not say it better below.
        {tr("Czeka na wysłanie"),
         QStringLiteral("%1 %2").arg(waiting).arg(
             stats.problem().isEmpty() || stats.link() ? QString() : QStringLiteral("— ") + stats.problem())},
    };
    for (const auto& [what, value] : lines) {
        QLabel* line = plainLabel(what + QStringLiteral(": ") + value, textStyles::body, this);
        line->setWordWrap(true);
        layout->addWidget(line);
    }
    // The links come from the caller; the dialog does not add the one held by the counts itself.
    addServiceLines(layout, links, this);
    auto* close = new QPushButton(tr("Zamknij"), this);
    close->setObjectName(QStringLiteral("closeStatsButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
}

} // namespace zelvar
