#include "question_table.h"

namespace zelvar {

namespace {

// "1-4": the codes a classic answer field takes, from the habit's scale.
QString codeRange(Habit habit)
{
    return QStringLiteral("1-%1").arg(habitInfo(habit).highestCode);
}

// Breakfast and exercise share one legend.
QMap<qint64, QString> frequencyLegend()
{
    return {{1, QStringLiteral("Prawie każdego dnia")},
            {2, QStringLiteral("Czasami")},
            {3, QStringLiteral("Rzadko lub nigdy")}};
}

// In the order of the habits (habit.h).
const std::array<QuestionConfig, habitCount>& table()
{
    static const std::array<QuestionConfig, habitCount> questions{{
        {QStringLiteral("sen"),
         QStringLiteral("Sen"),
         QStringLiteral("bedtime"),
         QStringLiteral("Ile godzin śpisz zwykle w nocy?"),
         QStringLiteral("godz."),
         codeRange(Habit::sleep),
         std::nullopt,
         {{1, QStringLiteral("≤5")},
          {2, QStringLiteral("6")},
          {3, QStringLiteral("7-8")},
          {4, QStringLiteral("≥9")}},
         {{1, QStringLiteral("5 godzin lub mniej")},
          {2, QStringLiteral("6 godzin")},
          {3, QStringLiteral("7-8 godzin")},
          {4, QStringLiteral("9 godzin lub więcej")}}},
        {QStringLiteral("ruch"),
         QStringLiteral("Ruch"),
         QStringLiteral("fitness_center"),
         QStringLiteral(
             "Ile razy w tygodniu wykonujesz intensywne ćwiczenia fizyczne, które trwają przynajmniej "
             "20-30 minut?"),
         QStringLiteral("razy/tydz."),
         codeRange(Habit::exercise),
         std::nullopt,
         {{1, QStringLiteral("Prawie każdego dnia")},
          {2, QStringLiteral("Mniej niż 3 razy")},
          {3, QStringLiteral("Rzadko")}},
         frequencyLegend()},
        {QStringLiteral("palenie"),
         QStringLiteral("Palenie"),
         QStringLiteral("smoking_rooms"),
         QStringLiteral("Czy palisz tytoń? / jeśli tak, to ile paczek dziennie /"),
         QStringLiteral("0/x/1/2…"),
         codeRange(Habit::smoking),
         InputFilter{QStringLiteral("[0-9xX]"), 2},
         {{1, QStringLiteral("Nigdy nie paliłem")},
          {2, QStringLiteral("Rzuciłem palenie")},
          {3, QStringLiteral("1 paczka lub mniej")},
          {4, QStringLiteral("Więcej niż 1 paczkę dziennie")}},
         {{1, QStringLiteral("Nigdy nie paliłe(a)m")},
          {2, QStringLiteral("Rzuciłe(a)m palenie")},
          {3, QStringLiteral("Palę mniej niż 1 paczkę dziennie")},
          {4, QStringLiteral("Palę więcej niż 1 paczkę")}}},
        {QStringLiteral("alkohol"),
         QStringLiteral("Alkohol"),
         QStringLiteral("local_bar"),
         QStringLiteral(
             "Jakie ilości alkoholu spożywasz w tygodniu? (Butelka piwa, lampka wina czy kieliszek "
             "wódki)"),
         QStringLiteral("porcji/tydz."),
         codeRange(Habit::alcohol),
         std::nullopt,
         {{1, QStringLiteral("W ogóle")},
          {2, QStringLiteral("1-2 porcje")},
          {3, QStringLiteral("3-10 porcji")},
          {4, QStringLiteral("Ponad 10")}},
         {{1, QStringLiteral("W ogóle")},
          {2, QStringLiteral("1-2 porcje")},
          {3, QStringLiteral("3-10 porcji")},
          {4, QStringLiteral("Ponad 10")}}},
        {QStringLiteral("sniadanie"),
         QStringLiteral("Śniadanie"),
         QStringLiteral("breakfast_dining"),
         QStringLiteral("Jak często jesz pożywne śniadanie? (owoce, płatki, chleb itp.)"),
         QStringLiteral("0-2"),
         codeRange(Habit::breakfast),
         std::nullopt,
         {{1, QStringLiteral("Prawie codziennie")},
          {2, QStringLiteral("Czasami")},
          {3, QStringLiteral("Rzadko lub nigdy")}},
         frequencyLegend()},
        {QStringLiteral("przekaski"),
         QStringLiteral("Przekąski"),
         QStringLiteral("cookie"),
         QStringLiteral("Jak często jesz przekąski między posiłkami?"),
         QStringLiteral("0-2"),
         codeRange(Habit::snacking),
         std::nullopt,
         // The healthy answer first, as for every other question.
         {{3, QStringLiteral("Rzadko lub nigdy")},
          {2, QStringLiteral("Raz na jakiś czas")},
          {1, QStringLiteral("Prawie każdego dnia")}},
         {{1, QStringLiteral("Prawie każdego dnia")},
          {2, QStringLiteral("Raz na jakiś czas")},
          {3, QStringLiteral("Rzadko lub nigdy")}}},
    }};
    return questions;
}

} // namespace

const QuestionConfig& questionConfig(Habit habit)
{
    return table()[indexOf(habit)];
}

} // namespace zelvar
