#include "session_bus.h"

namespace zelvar {

// Qt uses no D-Bus on Windows.
void keepToSessionBusThere()
{}

} // namespace zelvar
