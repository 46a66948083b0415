#include "platform/module_library.h"
#include "printing.h"

namespace zelvar {

const Printing* printing()
{
    // Loaded once; never closed, as Qt's printing plugins stay loaded once asked for.
    static const Printing* const functions = [] {
        const auto entry = reinterpret_cast<decltype(&zelvar_printing)>(
            moduleEntry("libzelvar_printing.so", "zelvar_printing"));
        return entry ? entry() : nullptr;
    }();
    return functions;
}

} // namespace zelvar
