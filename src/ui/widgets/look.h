#pragma once

#include <functional>
#include <QColor>

class QObject;
class QPalette;
class QWidget;

namespace zelvar {

// How the stand's screen looks to a visitor who sees little: as designed, or large text on a
// strong contrast, asked for on any step and forgotten with the visitor. One look for the whole
// program, as the factor of metrics.h is: every text and colour is drawn from it.
namespace look {

// Capitals of large text are at least this tall on a 24-inch full-HD screen: 0.7 degrees of
// sight at 60 cm, in pixels of 0.277 mm.
inline constexpr double largeCapitalPixels = 26.4;

// Large text on a strong contrast, or not. Every widget of the program is given its texts'
// sizes and colours again, and what follows the look is told.
void setLarge(bool large);
[[nodiscard]] bool isLarge();

// A text's designed size in pixels at the current factor, and in large text never below the
// size whose capitals reach the height above (more on a screen drawn larger).
[[nodiscard]] int textPx(int designed);
// The least any text may be in pixels: large text's size, 0 as designed.
[[nodiscard]] int smallestTextPx();
// A text's designed colour, or in strong contrast black (white where it was light: it stands on
// something dark).
[[nodiscard]] QColor ink(const QColor& designed);
// The palette of a strong contrast: black on white, chosen things white on black.
[[nodiscard]] QPalette strongPalette(const QPalette& designed);

// Calls `apply` now and whenever the look changes, while `owner` lives: for what holds sizes or
// colours of its own (style sheets, painted figures).
void onLookChange(QObject* owner, std::function<void()> apply);

} // namespace look

} // namespace zelvar
