#pragma once

#include <QSize>

class QApplication;
class QWidget;

namespace zelvar {

// The light theme generated from the seed green 0xFF4CAF50: Fusion with a palette of the
// seed's tonal roles and the body text's size.
void applyTheme(QApplication& app);

// At a stand every option and button is at least 48 high, for a finger rather than a mouse: in
// every window of the application, or in one window and what opens over it. The window's own is
// the cheaper: an application's sheet has Qt's style-sheet style polish each widget anew as it is
// made and placed, a good part of a stand's start-up.
void applyTouchTargets(QApplication& app, bool touch);
void applyTouchTargets(QWidget& window, bool touch);

// A stand's screen is read from a step away: every text and length grows in proportion to the
// screen (its logical size). Only before the window is built, which takes its sizes once; the
// window sets its touch targets itself.
void enlargeForStand(QApplication& app, QSize screen);

} // namespace zelvar
