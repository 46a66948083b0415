#pragma once

#include "core/habit.h"
#include "core/message.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

// The organiser's page's words, each marked with the context of the application's catalogue it
// is translated in: lupdate reads them here, and the build takes their translations from the
// catalogues for the service, which has no Qt. Kept apart from the code, whose includes lupdate
// would otherwise read too.
namespace zelvar::statsPage {

inline constexpr std::string_view pageContext = "zelvar::StatsPage";

namespace words {
inline constexpr const char* title = ZELVAR_TEXT("zelvar::StatsPage", "Zelvar — statystyki stoisk");
//: The label of the links to the page in each language.
inline constexpr const char* languages = ZELVAR_TEXT("zelvar::StatsPage", "Język strony");
inline constexpr const char* password = ZELVAR_TEXT("zelvar::StatsPage", "Hasło");
inline constexpr const char* signIn = ZELVAR_TEXT("zelvar::StatsPage", "Zaloguj");
inline constexpr const char* signOut = ZELVAR_TEXT("zelvar::StatsPage", "Wyloguj");
//: The first day of the range shown.
inline constexpr const char* from = ZELVAR_TEXT("zelvar::StatsPage", "Od dnia");
//: The last day of the range shown.
inline constexpr const char* to = ZELVAR_TEXT("zelvar::StatsPage", "Do dnia");
inline constexpr const char* stand = ZELVAR_TEXT("zelvar::StatsPage", "Stoisko");
inline constexpr const char* allStands = ZELVAR_TEXT("zelvar::StatsPage", "Wszystkie stoiska");
inline constexpr const char* show = ZELVAR_TEXT("zelvar::StatsPage", "Pokaż");
inline constexpr const char* csv = ZELVAR_TEXT("zelvar::StatsPage", "Pobierz CSV");
inline constexpr const char* nothing = ZELVAR_TEXT("zelvar::StatsPage", "Brak danych z tych dni.");
//: Shown when the range asked for was longer than the page shows; %1 is the number of days.
inline constexpr const char* clipped = ZELVAR_TEXT("zelvar::StatsPage", "Zakres skrócono do %1 dni.");
//: The heading over the range's main figures.
inline constexpr const char* totals = ZELVAR_TEXT("zelvar::StatsPage", "Podsumowanie");
//: Visitors who chose a language and began.
inline constexpr const char* visitors = ZELVAR_TEXT("zelvar::StatsPage", "Odwiedzający");
inline constexpr const char* finished = ZELVAR_TEXT("zelvar::StatsPage", "Ukończyli");
inline constexpr const char* tookCode = ZELVAR_TEXT("zelvar::StatsPage", "Wynik na telefon");
inline constexpr const char* printed = ZELVAR_TEXT("zelvar::StatsPage", "Wydruki");
//: Visitors who began and never reached the end of the questionnaire.
inline constexpr const char* leftUnfinished = ZELVAR_TEXT("zelvar::StatsPage", "Odeszli bez zakończenia");
inline constexpr const char* days = ZELVAR_TEXT("zelvar::StatsPage", "Dzień po dniu");
inline constexpr const char* day = ZELVAR_TEXT("zelvar::StatsPage", "Dzień");
inline constexpr const char* stands = ZELVAR_TEXT("zelvar::StatsPage", "Stoiska obok siebie");
inline constexpr const char* topImprovements = ZELVAR_TEXT("zelvar::StatsPage", "Najczęściej do poprawy");
inline constexpr const char* perHour = ZELVAR_TEXT("zelvar::StatsPage", "Odwiedzający w każdej godzinie");
inline constexpr const char* hour = ZELVAR_TEXT("zelvar::StatsPage", "Godzina");
inline constexpr const char* funnel = ZELVAR_TEXT("zelvar::StatsPage", "Do którego kroku doszli");
inline constexpr const char* step = ZELVAR_TEXT("zelvar::StatsPage", "Krok");
//: The first step of the questionnaire: age, sex, weight, height.
inline constexpr const char* aboutYou = ZELVAR_TEXT("zelvar::StatsPage", "O Tobie");
//: The questionnaire's last step.
inline constexpr const char* result = ZELVAR_TEXT("zelvar::StatsPage", "Wynik");
inline constexpr const char* languageHeading = ZELVAR_TEXT("zelvar::StatsPage", "Języki");
inline constexpr const char* language = ZELVAR_TEXT("zelvar::StatsPage", "Język");
//: A histogram's title: how many years the age of health lies above the age (negative: below).
inline constexpr const char* bands = ZELVAR_TEXT("zelvar::StatsPage", "Wiek zdrowia minus wiek");
//: The unit of the bands' axis.
inline constexpr const char* years = ZELVAR_TEXT("zelvar::StatsPage", "Lata");
inline constexpr const char* answers = ZELVAR_TEXT("zelvar::StatsPage", "Odpowiedzi o nawyki");
inline constexpr const char* answer = ZELVAR_TEXT("zelvar::StatsPage", "Odpowiedź");
inline constexpr const char* improvements = ZELVAR_TEXT("zelvar::StatsPage", "Do poprawy");
inline constexpr const char* practice = ZELVAR_TEXT("zelvar::StatsPage", "Nawyk");
//: A column of a table: the whole range, every day together.
inline constexpr const char* total = ZELVAR_TEXT("zelvar::StatsPage", "Razem");
//: A column of a table: how many.
inline constexpr const char* count = ZELVAR_TEXT("zelvar::StatsPage", "Liczba");
//: A column of a table: the share of the visitors who began.
inline constexpr const char* shareOfStarted = ZELVAR_TEXT("zelvar::StatsPage", "% rozpoczętych");
//: A column of a table: the share of the visitors who finished.
inline constexpr const char* shareOfFinished = ZELVAR_TEXT("zelvar::StatsPage", "% ukończonych");

// Why a login failed, or the page could not be shown: texts of the page's catalogue.
inline constexpr const char* crossSite =
    ZELVAR_TEXT("zelvar::StatsPage", "Formularz wysłano z innej strony.");
inline constexpr const char* noPassword =
    ZELVAR_TEXT("zelvar::StatsPage", "Hasło organizatora nie jest ustawione (--stats-password-file).");
inline constexpr const char* tooManyTries =
    ZELVAR_TEXT("zelvar::StatsPage", "Za dużo prób; odczekaj chwilę.");
inline constexpr const char* wrongPassword = ZELVAR_TEXT("zelvar::StatsPage", "Nieprawidłowe hasło.");
inline constexpr const char* storeDown =
    ZELVAR_TEXT("zelvar::StatsPage", "Baza statystyk jest niedostępna; spróbuj później.");
} // namespace words

// The habits' names and answers are the questionnaire's own: the same texts in the same context,
// so that one translation serves the stand's screen and this page.
inline constexpr std::array<const char*, habitCount> habitNames{
    ZELVAR_TEXT("zelvar::Question", "Sen"),       ZELVAR_TEXT("zelvar::Question", "Ruch"),
    ZELVAR_TEXT("zelvar::Question", "Palenie"),   ZELVAR_TEXT("zelvar::Question", "Alkohol"),
    ZELVAR_TEXT("zelvar::Question", "Śniadanie"), ZELVAR_TEXT("zelvar::Question", "Przekąski"),
};
inline constexpr const char* weightName = ZELVAR_TEXT("zelvar::FormField", "Waga");

struct AnswerText
{
    std::size_t code; // as counted, 1 to answerCodes
    const char* text;
};
// Each habit's answers as its step shows them, top to bottom: snacks run from the healthy answer,
// whose code is the highest.
inline const std::array<std::vector<AnswerText>, habitCount>& answerTexts()
{
    static const std::array<std::vector<AnswerText>, habitCount> texts{{
        {{1, ZELVAR_TEXT("zelvar::Question", "5 godzin lub mniej")},
         {2, ZELVAR_TEXT("zelvar::Question", "6 godzin")},
         {3, ZELVAR_TEXT("zelvar::Question", "7-8 godzin")},
         {4, ZELVAR_TEXT("zelvar::Question", "9 godzin lub więcej")}},
        {{1, ZELVAR_TEXT("zelvar::Question", "Prawie każdego dnia")},
         {2, ZELVAR_TEXT("zelvar::Question", "Mniej niż 3 razy")},
         {3, ZELVAR_TEXT("zelvar::Question", "Rzadko")}},
        {{1, ZELVAR_TEXT("zelvar::Question", "Nigdy nie paliłem")},
         {2, ZELVAR_TEXT("zelvar::Question", "Rzuciłem palenie")},
         {3, ZELVAR_TEXT("zelvar::Question", "1 paczka lub mniej")},
         {4, ZELVAR_TEXT("zelvar::Question", "Więcej niż 1 paczkę dziennie")}},
        {{1, ZELVAR_TEXT("zelvar::Question", "W ogóle")},
         {2, ZELVAR_TEXT("zelvar::Question", "1-2 porcje")},
         {3, ZELVAR_TEXT("zelvar::Question", "3-10 porcji")},
         {4, ZELVAR_TEXT("zelvar::Question", "Ponad 10")}},
        {{1, ZELVAR_TEXT("zelvar::Question", "Prawie codziennie")},
         {2, ZELVAR_TEXT("zelvar::Question", "Czasami")},
         {3, ZELVAR_TEXT("zelvar::Question", "Rzadko lub nigdy")}},
        {{3, ZELVAR_TEXT("zelvar::Question", "Rzadko lub nigdy")},
         {2, ZELVAR_TEXT("zelvar::Question", "Raz na jakiś czas")},
         {1, ZELVAR_TEXT("zelvar::Question", "Prawie każdego dnia")}},
    }};
    return texts;
}

} // namespace zelvar::statsPage
