#pragma once

#include <QSize>

namespace zelvar {

// Every length of the interface is designed for a desktop window in pixels. A stand is read from
// a step away and touched with a finger, so there everything is drawn larger by one factor,
// chosen from the screen before the first widget is built; elsewhere the factor is 1.
namespace metrics {

void setScale(double scale);
[[nodiscard]] double scale();
[[nodiscard]] inline bool isEnlarged()
{
    return scale() > 1.0;
}

// How much larger a stand draws than a desktop on a full-HD screen.
inline constexpr double standEnlargement = 1.5;

// The factor of a stand on a screen of this logical size: half as large again as the desktop,
// so that body text reaches 21 pixels and questions 18, and more on screens beyond full HD, in
// proportion to their shorter side.
[[nodiscard]] double standScaleFor(QSize screen);

// The smallest a finger can hit, in pixels, however small the factor.
inline constexpr int touchTarget = 48;

// An outlined field's border and padding (field_style.h draws them), at the desktop's size.
inline constexpr int fieldBorder = 1;
inline constexpr int fieldPadding = 5;
// The frame they make, top and bottom together, at the current factor. A sheet's minimum height
// of a field is its content's: the frame comes on top of it.
[[nodiscard]] int fieldFrame();

} // namespace metrics

// A designed length at the current factor.
[[nodiscard]] int px(int length);

} // namespace zelvar
