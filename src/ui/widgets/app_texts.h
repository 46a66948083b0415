#pragma once

#include <QString>

namespace zelvar {

// The permitted use, as the about block states it and the result card repeats it.
[[nodiscard]] inline QString usageNotice()
{
    return QStringLiteral("Aplikacja jest przeznaczona wyłącznie do użytku podczas wydarzeń i wystaw "
                          "organizowanych przez PELSK.");
}

// The questionnaire screen's title, as the design has it.
[[nodiscard]] inline QString homeTitle()
{
    return QStringLiteral("Vivade zoro zivivaz azadoro");
}

// Where the application's figure is, among the embedded resources.
inline constexpr char16_t figureResource[] = u":/zelvar/icon/figurka_tight.png";

} // namespace zelvar
