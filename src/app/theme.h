#pragma once

class QApplication;

namespace zelvar {

// The light theme generated from the seed green 0xFF4CAF50: Fusion with a palette of the
// seed's tonal roles, the icon font and the application style sheet.
void applyTheme(QApplication& app);

// At a stand every option and button is at least 40 by 40, for a finger rather than a mouse.
void applyTouchTargets(QApplication& app, bool touch);

} // namespace zelvar
