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

// Why a login failed, or the page could not be shown: texts of the page's catalogue.//: The heading over each
// stand's state now: whether it beats, its faults.
inline constexpr const char* health = ZELVAR_TEXT("zelvar::StatsPage", "Stan stoisk teraz");
//: A column: the stand's state (works, silent, fault, token revoked).
inline constexpr const char* state = ZELVAR_TEXT("zelvar::StatsPage", "Stan");
//: A column: when the stand last said it is up.
inline constexpr const char* lastBeat = ZELVAR_TEXT("zelvar::StatsPage", "Ostatni sygnał");
//: A column: when the stand's counts last came.
inline constexpr const char* lastBatch = ZELVAR_TEXT("zelvar::StatsPage", "Ostatnie liczniki");
//: A column: the stand's program version.
inline constexpr const char* version = ZELVAR_TEXT("zelvar::StatsPage", "Wersja");
//: A column: visitors counted at the stand but not yet sent (fewer than five, or the period running).
inline constexpr const char* held = ZELVAR_TEXT("zelvar::StatsPage", "Wstrzymane");
//: A column: what is wrong with the stand.
inline constexpr const char* faults = ZELVAR_TEXT("zelvar::StatsPage", "Usterki");
//: A stand's state: it beats and reports nothing wrong.
inline constexpr const char* up = ZELVAR_TEXT("zelvar::StatsPage", "Działa");
//: A stand's state: no heartbeat for %1 minutes.
inline constexpr const char* silent = ZELVAR_TEXT("zelvar::StatsPage", "Milczy od %1 min");
//: A stand's state: it never sent a heartbeat.
inline constexpr const char* never = ZELVAR_TEXT("zelvar::StatsPage", "Nigdy nie dał sygnału");
//: A stand's state: it beats but reports a fault.
inline constexpr const char* fault = ZELVAR_TEXT("zelvar::StatsPage", "Usterka");
//: A stand's state: its token was revoked by the organiser.
inline constexpr const char* revoked = ZELVAR_TEXT("zelvar::StatsPage", "Token unieważniony");
inline constexpr const char* noSound = ZELVAR_TEXT("zelvar::StatsPage", "brak dźwięku");
inline constexpr const char* noPrinter = ZELVAR_TEXT("zelvar::StatsPage", "brak drukarki");
//: A fault: the service refused the stand's token.
inline constexpr const char* tokenRefused = ZELVAR_TEXT("zelvar::StatsPage", "token odrzucony");
//: A fault: the stand cannot write its own file of counts.
inline constexpr const char* fileUnwritable =
    ZELVAR_TEXT("zelvar::StatsPage", "nie zapisuje pliku liczników");
//: A fault: the stand's supervisor restarted it %1 times since the last heartbeat.
inline constexpr const char* restarts = ZELVAR_TEXT("zelvar::StatsPage", "ponownie uruchomione: %1");
//: A fault: the stand still tries its revoked token; %1 is when it last did.
inline constexpr const char* triesRevoked =
    ZELVAR_TEXT("zelvar::StatsPage", "próbuje unieważnionego tokenu (%1)");
//: Under the stands' states; %1 is the number of minutes.
inline constexpr const char* silentNote = ZELVAR_TEXT(
    "zelvar::StatsPage",
    "Stoisko milczy, gdy nie daje sygnału dłużej niż %1 min. Sygnał nie mówi nic o odwiedzających.");
//: The link to the stands' states as JSON, for a monitoring tool.
inline constexpr const char* standsJson = ZELVAR_TEXT("zelvar::StatsPage", "Stan stoisk (JSON)");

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
