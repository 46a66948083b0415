#pragma once

#include <functional>
#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace zelvar {

// Qt's printing, which only a card on its way to paper needs. On Linux it is a library of its own
// (zelvar_printing, beside the program), opened the first time a printer is asked for: a window
// starts without Qt Print Support and what it brings. On Windows it is compiled in.
struct Printing
{
    // Paints the card on the printer's pages; false when it could not.
    using Painter = std::function<bool(QPagedPaintDevice&)>;

    // The system's default printer; empty where there is none.
    QString (*defaultPrinterName)();
    // Whether the system has a printer of this name now.
    bool (*hasPrinter)(const QString& name);
    enum class Outcome
    {
        printed,
        noPrinter, // no native printer of that name: Qt would have written a file instead
        refused,   // the printer did not take the card
    };
    // To the named printer: native output, one copy, never into a file.
    Outcome (*print)(const QString& name, const QString& documentName, const Painter& paint);
    // The system's print dialog over `parent` (named "printDialog"), and the card on the printer
    // chosen there.
    void (*printWithDialog)(QWidget* parent, const QString& documentName, const Painter& paint);
};

// The printing library; null when it cannot be loaded (nothing is then printed, the rest goes on).
// Loaded once, kept for the process's life.
[[nodiscard]] const Printing* printing();

} // namespace zelvar

// The library's one entry point.
extern "C" const zelvar::Printing* zelvar_printing();
