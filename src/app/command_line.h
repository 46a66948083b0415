#pragma once

#include <QStringList>

namespace zelvar {

// Handles --help, --version (both exit) and --server URL, which points scoring at a
// computation service instead of the local algorithm.
void applyCommandLine(const QStringList& arguments);

} // namespace zelvar
