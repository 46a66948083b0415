#pragma once

namespace zelvar {

// The entry point `symbol` of one of the program's own libraries (`fileName`, such as
// "libzelvar_printing.so"), which a window opens only once it needs what the library brings; null
// when the library or the symbol cannot be found, said once on standard error. The library stays
// loaded for the process's life. Linux only: on Windows those libraries are compiled in.
[[nodiscard]] void* moduleEntry(const char* fileName, const char* symbol);

} // namespace zelvar
