#include "printing.h"

#include <dlfcn.h>

namespace zelvar {

namespace {

const Printing* load()
{
    // Found where the program's run path says (its own library folder, or the build's).
    void* library = dlopen("libzelvar_printing.so", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    const auto entry = reinterpret_cast<decltype(&zelvar_printing)>(dlsym(library, "zelvar_printing"));
    return entry ? entry() : nullptr;
}

} // namespace

const Printing* printing()
{
    // Never closed: Qt's printing plugins stay loaded once asked for.
    static const Printing* const functions = load();
    return functions;
}

} // namespace zelvar
