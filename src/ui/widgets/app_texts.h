#pragma once

#include <QCoreApplication>
#include <QString>

namespace zelvar {

// The permitted use, as the about block states it and the result card repeats it.
[[nodiscard]] inline QString usageNotice()
{
    return QCoreApplication::translate("zelvar::AppTexts",
                                       "Aplikacja jest przeznaczona wyłącznie do użytku podczas wydarzeń i "
                                       "wystaw organizowanych przez PELSK.");
}

// The questionnaire screen's title, as the design has it.
[[nodiscard]] inline QString homeTitle()
{
    return QCoreApplication::translate("zelvar::AppTexts", "Vivade zoro zivivaz azadoro");
}

// The settings screen's title, and the words of the button that opens it.
[[nodiscard]] inline QString settingsTitle()
{
    return QCoreApplication::translate("zelvar::AppTexts", "Ustawienia");
}

// Where the application's figure is, among the embedded resources.
inline constexpr char16_t figureResource[] = u":/zelvar/icon/figurka_tight.png";

} // namespace zelvar
