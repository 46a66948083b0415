#pragma once

#include <QColor>

namespace zelvar {

// What the result panel shows, one state at a time.
enum class PanelState
{
    findings,
    error,
    placeholder,
    result
};

// The colours that carry a meaning, one entry per state, as the result panel shows them and the
// chart, the card and the stand's banner repeat them.
struct StateTone
{
    QColor fill;
    QColor border;
    QColor text; // also the headings'
    QColor icon;
};

[[nodiscard]] const StateTone& toneOf(PanelState state);

} // namespace zelvar
