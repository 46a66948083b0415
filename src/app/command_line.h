#pragma once

class QApplication;

namespace zelvar {

// Handles --help, --version (both exit) and --server URL, which points scoring at a
// computation service instead of the local algorithm.
void applyCommandLine(const QApplication& app);

} // namespace zelvar
