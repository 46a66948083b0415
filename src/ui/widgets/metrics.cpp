/*
 * Holds the one drawing factor that px() multiplies every length by, and works out a stand's
 * factor from its screen.
 */
#include "metrics.h"

#include <algorithm>
#include <cmath>

namespace zelvar {

namespace {

double g_scale = 1.0;

constexpr double fullHdShortSide = 1080.0;
constexpr double fullHdLongSide = 1920.0;

} // namespace

void metrics::setScale(double scale)
{
    g_scale = std::clamp(scale, 1.0, 8.0);
}

double metrics::scale()
{
    return g_scale;
}

double metrics::standScaleFor(QSize screen)
{
    const int shortSide = std::min(screen.width(), screen.height());
    const int longSide = std::max(screen.width(), screen.height());
    // The tighter side decides, in either orientation: 3840 by 2160 gives 2 and a factor of 3,
    // while 2560 by 1080 stays at 1.5.
    const double beyondFullHd = std::min(shortSide / fullHdShortSide, longSide / fullHdLongSide);
    return metrics::standEnlargement * std::max(1.0, beyondFullHd);
}

int metrics::fieldFrame()
{
    // Each part is rounded as it is drawn: at 1.5 this is 2 * (2 + 8) = 20, where px(12) would
    // give 18.
    return 2 * (px(fieldBorder) + px(fieldPadding));
}

int px(int length)
{
    return static_cast<int>(std::lround(length * g_scale));
}

} // namespace zelvar
