#pragma once

#include <QCoreApplication>
#include <QString>

namespace zelvar {

class ResultCard;

// Prints the result card at a stand: one copy, straight to a printer of the system's, with no
// dialog to browse files from and never into a file. Qt quietly turns a printer it cannot reach
// into a PDF writer, so anything but a native printer with no output file is refused.
class CardPrinter
{
public:
    // The system's printer of this name, or its default printer for an empty name.
    explicit CardPrinter(QString printerName = {});
    virtual ~CardPrinter() = default;
    CardPrinter(const CardPrinter&) = delete;
    CardPrinter& operator=(const CardPrinter&) = delete;

    // Whether the system has that printer now.
    [[nodiscard]] virtual bool hasPrinter() const;
    // Empty when the card went to the printer; otherwise what went wrong, in Polish.
    [[nodiscard]] virtual QString print(const ResultCard& card);

    // A printer (a QPrinter) set up for this: native output to the named printer, one copy, no
    // file. Templates, so that only what prints (printing_qt.cpp) and its tests hold Qt Print
    // Support's code.
    template <typename Printer> void configure(Printer& printer) const
    {
        setUp(printer, targetName(), documentName());
    }
    template <typename Printer>
    static void setUp(Printer& printer, const QString& printerName, const QString& documentName)
    {
        printer.setOutputFormat(Printer::NativeFormat);
        printer.setPrinterName(printerName);
        printer.setOutputFileName(QString());
        printer.setCopyCount(1);
        printer.setDocName(documentName);
    }
    template <typename Printer> [[nodiscard]] static bool printsOnPaper(const Printer& printer)
    {
        return printer.outputFormat() == Printer::NativeFormat && printer.outputFileName().isEmpty() &&
               !printer.printerName().isEmpty();
    }

    static QString noPrinterText()
    {
        return QCoreApplication::translate("zelvar::CardPrinter", "Brak drukarki");
    }

private:
    [[nodiscard]] QString targetName() const;
    [[nodiscard]] static QString documentName();

    QString m_printerName;
};

} // namespace zelvar
