// Everything of Qt Print Support the application uses, in one file: on Linux the whole of the
// printing library (zelvar_printing), on Windows compiled into the program.
#include "card_printer.h"
#include "printing.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace zelvar {

namespace {

QString defaultPrinterName()
{
    return QPrinterInfo::defaultPrinterName();
}

bool hasPrinter(const QString& name)
{
    return !QPrinterInfo::printerInfo(name).isNull();
}

Printing::Outcome print(const QString& name, const QString& documentName, const Printing::Painter& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    CardPrinter::setUp(printer, name, documentName);
    if (!CardPrinter::printsOnPaper(printer))
        return Printing::Outcome::noPrinter;
    if (!paint(printer) || printer.printerState() == QPrinter::Error)
        return Printing::Outcome::refused;
    return Printing::Outcome::printed;
}

void printWithDialog(QWidget* parent, const QString& documentName, const Printing::Painter& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    if (dialog.exec() == QDialog::Accepted)
        paint(printer);
}

const Printing functions{defaultPrinterName, hasPrinter, print, printWithDialog};

} // namespace

} // namespace zelvar

extern "C" const zelvar::Printing* zelvar_printing()
{
    return &zelvar::functions;
}
