#pragma once

#include <optional>
#include <QString>

namespace zelvar {

// How the six lifestyle questions are answered; declared in this order on purpose.
enum class DisplayMode
{
    standardowy,    // option buttons only
    zKalkulatorami, // option buttons plus a field for a real-world quantity
    klasyczny,      // a field for the answer code itself, with a legend
};

// The value's bare name, e.g. "klasyczny", as the command line and object names write it.
[[nodiscard]] QString displayModeName(DisplayMode mode);
// "DisplayMode.<name>", e.g. "DisplayMode.klasyczny".
[[nodiscard]] QString displayModeText(DisplayMode mode);

// The mode of a value's bare name ("klasyczny"), as the command line takes it; nothing for any
// other text.
[[nodiscard]] std::optional<DisplayMode> displayModeNamed(QStringView name);

} // namespace zelvar
