#pragma once

#include "ui/result/card_printer.h"

#include <QString>

namespace zelvar {

// A printer that takes every card: a test machine has none, and a stand offers printing only
// with one.
class PaperlessPrinter : public CardPrinter
{
public:
    [[nodiscard]] bool hasPrinter() const override { return true; }
    [[nodiscard]] QString print(const ResultCard&) override { return {}; }
};

} // namespace zelvar
