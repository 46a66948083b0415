#include "panel_state.h"

#include "ui/widgets/colors.h"

#include <array>

namespace zelvar {

const StateTone& toneOf(PanelState state)
{
    // Fill shade 50 (grey: 100), border shade 300; text dark enough for 4.5 : 1 on the fill.
    static const std::array<StateTone, 4> tones{{
        {colors::orange50, colors::orange300, colors::orangeText, colors::orangeIcon},
        {colors::red50, colors::red300, colors::red800, colors::red800},
        {colors::grey100, colors::grey300, colors::grey700, colors::grey600},
        {colors::green50, colors::green300, colors::green800, colors::green700},
    }};
    return tones[static_cast<std::size_t>(state)];
}

} // namespace zelvar
