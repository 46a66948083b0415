#pragma once

class QApplication;

namespace zelvar {

// The light theme generated from the seed green 0xFF4CAF50: Fusion with a palette of the
// seed's tonal roles, the icon font and the application style sheet.
void applyTheme(QApplication& app);

} // namespace zelvar
