/*
 * Finds the system printer a card should go to, has the Printing interface draw the card on it,
 * and turns the outcome into words for the visitor. The target's name is worked out again on each
 * call, so an empty configured name follows the system's default.
 */
#include "card_printer.h"

#include "printing.h"
#include "result_card.h"

#include <QCoreApplication>

namespace zelvar {

CardPrinter::CardPrinter(QString printerName) : m_printerName(std::move(printerName))
{}

QString CardPrinter::targetName() const
{
    if (!m_printerName.isEmpty())
        return m_printerName;
    const Printing* const system = printing();
    return system ? system->defaultPrinterName() : QString();
}

bool CardPrinter::hasPrinter() const
{
    // Without its printing library the system has no printer this program can reach.
    const Printing* const system = printing();
    const QString name = targetName();
    return system && !name.isEmpty() && system->hasPrinter(name);
}

QString CardPrinter::documentName()
{
    return ResultCard::documentName();
}

QString CardPrinter::print(const ResultCard& card)
{
    // The call below uses printing() without a null check, relying on this answer: an override of
    // hasPrinter() alone must keep to that.
    if (!hasPrinter())
        return noPrinterText();
    const QString name = targetName();
    switch (printing()->print(name, documentName(),
                              [&card](QPagedPaintDevice& page) { return card.paintOn(page); })) {
    case Printing::Outcome::printed:
        return {};
    case Printing::Outcome::noPrinter:
        return noPrinterText();
    case Printing::Outcome::refused:
        break;
    }
    return QCoreApplication::translate("zelvar::CardPrinter", "Drukarka „%1” nie przyjęła karty").arg(name);
}

} // namespace zelvar
