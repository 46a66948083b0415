#include "question_table.h"

#include <QCoreApplication>

namespace zelvar {

namespace {

// "1-4": the codes a classic answer field takes, from the habit's scale.
QString codeRange(Habit habit)
{
    return QStringLiteral("1-%1").arg(habitInfo(habit).highestCode);
}

// Breakfast and exercise share one legend.
QMap<qint64, const char*> frequencyLegend()
{
    return {{1, QT_TRANSLATE_NOOP("zelvar::Question", "Prawie każdego dnia")},
            {2, QT_TRANSLATE_NOOP("zelvar::Question", "Czasami")},
            {3, QT_TRANSLATE_NOOP("zelvar::Question", "Rzadko lub nigdy")}};
}

// In the order of the habits (habit.h).
const std::array<QuestionConfig, habitCount>& table()
{
    static const std::array<QuestionConfig, habitCount> questions{{
        {QStringLiteral("sen"),
         QT_TRANSLATE_NOOP("zelvar::Question", "Sen"),
         QStringLiteral("bedtime"),
         QT_TRANSLATE_NOOP("zelvar::Question", "Ile godzin śpisz zwykle w nocy?"),
         QT_TRANSLATE_NOOP("zelvar::Question", "godz."),
         codeRange(Habit::sleep),
         std::nullopt,
         {{1, QT_TRANSLATE_NOOP("zelvar::Question", "≤5")},
          {2, QT_TRANSLATE_NOOP("zelvar::Question", "6")},
          {3, QT_TRANSLATE_NOOP("zelvar::Question", "7-8")},
          {4, QT_TRANSLATE_NOOP("zelvar::Question", "≥9")}},
         {{1, QT_TRANSLATE_NOOP("zelvar::Question", "5 godzin lub mniej")},
          {2, QT_TRANSLATE_NOOP("zelvar::Question", "6 godzin")},
          {3, QT_TRANSLATE_NOOP("zelvar::Question", "7-8 godzin")},
          {4, QT_TRANSLATE_NOOP("zelvar::Question", "9 godzin lub więcej")}}},
        {QStringLiteral("ruch"),
         QT_TRANSLATE_NOOP("zelvar::Question", "Ruch"),
         QStringLiteral("fitness_center"),
         QT_TRANSLATE_NOOP(
             "zelvar::Question",
             "Ile razy w tygodniu wykonujesz intensywne ćwiczenia fizyczne, które trwają przynajmniej "
             "20-30 minut?"),
         QT_TRANSLATE_NOOP("zelvar::Question", "razy/tydz."),
         codeRange(Habit::exercise),
         std::nullopt,
         {{1, QT_TRANSLATE_NOOP("zelvar::Question", "Prawie każdego dnia")},
          {2, QT_TRANSLATE_NOOP("zelvar::Question", "Mniej niż 3 razy")},
          {3, QT_TRANSLATE_NOOP("zelvar::Question", "Rzadko")}},
         frequencyLegend()},
        {QStringLiteral("palenie"),
         QT_TRANSLATE_NOOP("zelvar::Question", "Palenie"),
         QStringLiteral("smoking_rooms"),
         QT_TRANSLATE_NOOP("zelvar::Question", "Czy palisz tytoń? / jeśli tak, to ile paczek dziennie /"),
         QT_TRANSLATE_NOOP("zelvar::Question", "0/x/1/2…"),
         codeRange(Habit::smoking),
         InputFilter{QStringLiteral("[0-9xX]"), 2},
         {{1, QT_TRANSLATE_NOOP("zelvar::Question", "Nigdy nie paliłem")},
          {2, QT_TRANSLATE_NOOP("zelvar::Question", "Rzuciłem palenie")},
          {3, QT_TRANSLATE_NOOP("zelvar::Question", "1 paczka lub mniej")},
          {4, QT_TRANSLATE_NOOP("zelvar::Question", "Więcej niż 1 paczkę dziennie")}},
         {{1, QT_TRANSLATE_NOOP("zelvar::Question", "Nigdy nie paliłe(a)m")},
          {2, QT_TRANSLATE_NOOP("zelvar::Question", "Rzuciłe(a)m palenie")},
          {3, QT_TRANSLATE_NOOP("zelvar::Question", "Palę mniej niż 1 paczkę dziennie")},
          {4, QT_TRANSLATE_NOOP("zelvar::Question", "Palę więcej niż 1 paczkę")}}},
        {QStringLiteral("alkohol"),
         QT_TRANSLATE_NOOP("zelvar::Question", "Alkohol"),
         QStringLiteral("local_bar"),
         QT_TRANSLATE_NOOP(
             "zelvar::Question",
             "Jakie ilości alkoholu spożywasz w tygodniu? (Butelka piwa, lampka wina czy kieliszek "
             "wódki)"),
         QT_TRANSLATE_NOOP("zelvar::Question", "porcji/tydz."),
         codeRange(Habit::alcohol),
         std::nullopt,
         {{1, QT_TRANSLATE_NOOP("zelvar::Question", "W ogóle")},
          {2, QT_TRANSLATE_NOOP("zelvar::Question", "1-2 porcje")},
          {3, QT_TRANSLATE_NOOP("zelvar::Question", "3-10 porcji")},
          {4, QT_TRANSLATE_NOOP("zelvar::Question", "Ponad 10")}},
         {{1, QT_TRANSLATE_NOOP("zelvar::Question", "W ogóle")},
          {2, QT_TRANSLATE_NOOP("zelvar::Question", "1-2 porcje")},
          {3, QT_TRANSLATE_NOOP("zelvar::Question", "3-10 porcji")},
          {4, QT_TRANSLATE_NOOP("zelvar::Question", "Ponad 10")}}},
        {QStringLiteral("sniadanie"),
         QT_TRANSLATE_NOOP("zelvar::Question", "Śniadanie"),
         QStringLiteral("breakfast_dining"),
         QT_TRANSLATE_NOOP("zelvar::Question",
                           "Jak często jesz pożywne śniadanie? (owoce, płatki, chleb itp.)"),
         QT_TRANSLATE_NOOP("zelvar::Question", "0-2"),
         codeRange(Habit::breakfast),
         std::nullopt,
         {{1, QT_TRANSLATE_NOOP("zelvar::Question", "Prawie codziennie")},
          {2, QT_TRANSLATE_NOOP("zelvar::Question", "Czasami")},
          {3, QT_TRANSLATE_NOOP("zelvar::Question", "Rzadko lub nigdy")}},
         frequencyLegend()},
        {QStringLiteral("przekaski"),
         QT_TRANSLATE_NOOP("zelvar::Question", "Przekąski"),
         QStringLiteral("cookie"),
         QT_TRANSLATE_NOOP("zelvar::Question", "Jak często jesz przekąski między posiłkami?"),
         QT_TRANSLATE_NOOP("zelvar::Question", "0-2"),
         codeRange(Habit::snacking),
         std::nullopt,
         // The healthy answer first, as for every other question.
         {{3, QT_TRANSLATE_NOOP("zelvar::Question", "Rzadko lub nigdy")},
          {2, QT_TRANSLATE_NOOP("zelvar::Question", "Raz na jakiś czas")},
          {1, QT_TRANSLATE_NOOP("zelvar::Question", "Prawie każdego dnia")}},
         {{1, QT_TRANSLATE_NOOP("zelvar::Question", "Prawie każdego dnia")},
          {2, QT_TRANSLATE_NOOP("zelvar::Question", "Raz na jakiś czas")},
          {3, QT_TRANSLATE_NOOP("zelvar::Question", "Rzadko lub nigdy")}}},
    }};
    return questions;
}

} // namespace

const QuestionConfig& questionConfig(Habit habit)
{
    return table()[indexOf(habit)];
}

QString questionText(const char* source)
{
    return QCoreApplication::translate("zelvar::Question", source);
}

} // namespace zelvar
