#pragma once

#include <QSize>

class QApplication;

namespace zelvar {

// The light theme generated from the seed green 0xFF4CAF50: Fusion with a palette of the
// seed's tonal roles and the body text's size.
void applyTheme(QApplication& app);

// At a stand every option and button is at least 48 high, for a finger rather than a mouse.
void applyTouchTargets(QApplication& app, bool touch);

// A stand's screen is read from a step away: every text and length grows in proportion to the
// screen (its logical size), and the touch targets are set. Only before the window is built,
// which takes its sizes once.
void enlargeForStand(QApplication& app, QSize screen);

} // namespace zelvar
