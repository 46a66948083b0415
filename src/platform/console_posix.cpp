#include "console.h"

namespace zelvar {

// Standard output and error already carry UTF-8 and plain line feeds.
void prepareConsole()
{}

} // namespace zelvar
