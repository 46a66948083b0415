#include "card_printer.h"

#include "result_card.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>

namespace zelvar {

CardPrinter::CardPrinter(QString printerName) : m_printerName(std::move(printerName))
{}

QString CardPrinter::targetName() const
{
    return m_printerName.isEmpty() ? QPrinterInfo::defaultPrinterName() : m_printerName;
}

bool CardPrinter::hasPrinter() const
{
    const QString name = targetName();
    return !name.isEmpty() && !QPrinterInfo::printerInfo(name).isNull();
}

void CardPrinter::configure(QPrinter& printer) const
{
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(targetName());
    printer.setOutputFileName(QString());
    printer.setCopyCount(1);
    printer.setDocName(ResultCard::documentName());
}

bool CardPrinter::printsOnPaper(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty() &&
           !printer.printerName().isEmpty();
}

QString CardPrinter::print(const ResultCard& card)
{
    if (!hasPrinter())
        return noPrinterText();
    QPrinter printer(QPrinter::HighResolution);
    configure(printer);
    if (!printsOnPaper(printer))
        return noPrinterText();
    if (!card.paintOn(printer) || printer.printerState() == QPrinter::Error)
        return QCoreApplication::translate("zelvar::CardPrinter", "Drukarka „%1” nie przyjęła karty")
            .arg(printer.printerName());
    return {};
}

} // namespace zelvar
