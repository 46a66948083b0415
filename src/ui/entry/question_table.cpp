#include "question_table.h"

#include <QCoreApplication>

namespace zelvar {

namespace {

//: The codes a classic answer field takes, its hint: a range (an en dash where the language uses one).
constexpr const char* codesOneToFour = QT_TRANSLATE_NOOP("zelvar::Question", "1-4");
//: The codes a classic answer field takes, its hint: a range (an en dash where the language uses one).
constexpr const char* codesOneToThree = QT_TRANSLATE_NOOP("zelvar::Question", "1-3");

// Breakfast and exercise share one legend.
QMap<qint64, const char*> frequencyLegend()
{
    //: Breakfast and exercise, the legend of answer codes: code 1 is "almost every day".
    return {{1, QT_TRANSLATE_NOOP("zelvar::Question", "Prawie każdego dnia")},
            {2, QT_TRANSLATE_NOOP("zelvar::Question", "Czasami")},
            {3, QT_TRANSLATE_NOOP("zelvar::Question", "Rzadko lub nigdy")}};
}

// In the order of the habits (habit.h).
const std::array<QuestionConfig, habitCount>& table()
{
    static const std::array<QuestionConfig, habitCount> questions{{
        {QStringLiteral("sen"),
         //: A question's short label, also the practice's name on a phone: sleep.
         QT_TRANSLATE_NOOP("zelvar::Question", "Sen"),
         QStringLiteral("bedtime"),
         QT_TRANSLATE_NOOP("zelvar::Question", "Ile godzin śpisz zwykle w nocy?"),
         //: The unit hint in the sleep question's field: hours a night, abbreviated.
         QT_TRANSLATE_NOOP("zelvar::Question", "godz."),
         codesOneToFour,
         std::nullopt,
         //: Sleep options, hours a night: 5 or fewer, 6, 7 to 8 (a range: an en dash where the language uses
         //: one), 9 or more.
         {{1, QT_TRANSLATE_NOOP("zelvar::Question", "≤5")},
          {2, QT_TRANSLATE_NOOP("zelvar::Question", "6")},
          {3, QT_TRANSLATE_NOOP("zelvar::Question", "7-8")},
          {4, QT_TRANSLATE_NOOP("zelvar::Question", "≥9")}},
         {{1, QT_TRANSLATE_NOOP("zelvar::Question", "5 godzin lub mniej")},
          {2, QT_TRANSLATE_NOOP("zelvar::Question", "6 godzin")},
          {3, QT_TRANSLATE_NOOP("zelvar::Question", "7-8 godzin")},
          {4, QT_TRANSLATE_NOOP("zelvar::Question", "9 godzin lub więcej")}}},
        {QStringLiteral("ruch"),
         //: A question's short label: exercise.
         QT_TRANSLATE_NOOP("zelvar::Question", "Ruch"),
         QStringLiteral("fitness_center"),
         QT_TRANSLATE_NOOP(
             "zelvar::Question",
             "Ile razy w tygodniu wykonujesz intensywne ćwiczenia fizyczne, które trwają przynajmniej "
             "20-30 minut?"),
         //: The unit hint in the exercise question's field: times a week, abbreviated; short, it follows a
         //: field.
         QT_TRANSLATE_NOOP("zelvar::Question", "razy/tydz."),
         codesOneToThree,
         std::nullopt,
         //: Exercise options: almost every day, fewer than three times a week, rarely.
         {{1, QT_TRANSLATE_NOOP("zelvar::Question", "Prawie każdego dnia")},
          {2, QT_TRANSLATE_NOOP("zelvar::Question", "Mniej niż 3 razy")},
          {3, QT_TRANSLATE_NOOP("zelvar::Question", "Rzadko")}},
         frequencyLegend()},
        {QStringLiteral("palenie"),
         //: A question's short label: smoking.
         QT_TRANSLATE_NOOP("zelvar::Question", "Palenie"),
         QStringLiteral("smoking_rooms"),
         QT_TRANSLATE_NOOP("zelvar::Question", "Czy palisz tytoń? / jeśli tak, to ile paczek dziennie /"),
         //: The smoking field's hint: packs a day, or x for "I have given up".
         QT_TRANSLATE_NOOP("zelvar::Question", "0/x/1/2…"),
         codesOneToFour,
         // The given-up letter in Latin and in Cyrillic: a letter that looks alike is taken alike.
         InputFilter{QStringLiteral("[0-9xXхХ]"), 2},
         //: Smoking options, the visitor's own answer: never smoked, has given up, one pack a day or less,
         //: more.
         {{1, QT_TRANSLATE_NOOP("zelvar::Question", "Nigdy nie paliłem")},
          {2, QT_TRANSLATE_NOOP("zelvar::Question", "Rzuciłem palenie")},
          {3, QT_TRANSLATE_NOOP("zelvar::Question", "1 paczka lub mniej")},
          {4, QT_TRANSLATE_NOOP("zelvar::Question", "Więcej niż 1 paczkę dziennie")}},
         //: Smoking, the legend of answer codes, in the first person (Polish gives both genders).
         {{1, QT_TRANSLATE_NOOP("zelvar::Question", "Nigdy nie paliłe(a)m")},
          {2, QT_TRANSLATE_NOOP("zelvar::Question", "Rzuciłe(a)m palenie")},
          {3, QT_TRANSLATE_NOOP("zelvar::Question", "Palę mniej niż 1 paczkę dziennie")},
          {4, QT_TRANSLATE_NOOP("zelvar::Question", "Palę więcej niż 1 paczkę")}}},
        {QStringLiteral("alkohol"),
         //: A question's short label: alcohol.
         QT_TRANSLATE_NOOP("zelvar::Question", "Alkohol"),
         QStringLiteral("local_bar"),
         QT_TRANSLATE_NOOP(
             "zelvar::Question",
             "Jakie ilości alkoholu spożywasz w tygodniu? (Butelka piwa, lampka wina czy kieliszek "
             "wódki)"),
         //: The unit hint in the alcohol question's field: drinks a week, abbreviated; short, it follows a
         //: field.
         QT_TRANSLATE_NOOP("zelvar::Question", "porcji/tydz."),
         codesOneToFour,
         std::nullopt,
         //: Alcohol options, drinks a week: none at all ("W ogóle" answers "how much": not at all), 1 to 2, 3
         //: to 10, more than 10.
         {{1, QT_TRANSLATE_NOOP("zelvar::Question", "W ogóle")},
          {2, QT_TRANSLATE_NOOP("zelvar::Question", "1-2 porcje")},
          {3, QT_TRANSLATE_NOOP("zelvar::Question", "3-10 porcji")},
          {4, QT_TRANSLATE_NOOP("zelvar::Question", "Ponad 10")}},
         {{1, QT_TRANSLATE_NOOP("zelvar::Question", "W ogóle")},
          {2, QT_TRANSLATE_NOOP("zelvar::Question", "1-2 porcje")},
          {3, QT_TRANSLATE_NOOP("zelvar::Question", "3-10 porcji")},
          {4, QT_TRANSLATE_NOOP("zelvar::Question", "Ponad 10")}}},
        {QStringLiteral("sniadanie"),
         //: A question's short label: breakfast.
         QT_TRANSLATE_NOOP("zelvar::Question", "Śniadanie"),
         QStringLiteral("breakfast_dining"),
         QT_TRANSLATE_NOOP("zelvar::Question",
                           "Jak często jesz pożywne śniadanie? (owoce, płatki, chleb itp.)"),
         //: The hint of the breakfast and snacks fields: 0 (rarely) to 2 (almost every day).
         QT_TRANSLATE_NOOP("zelvar::Question", "0-2"),
         codesOneToThree,
         std::nullopt,
         //: Breakfast options: almost every day, sometimes, rarely or never.
         {{1, QT_TRANSLATE_NOOP("zelvar::Question", "Prawie codziennie")},
          {2, QT_TRANSLATE_NOOP("zelvar::Question", "Czasami")},
          {3, QT_TRANSLATE_NOOP("zelvar::Question", "Rzadko lub nigdy")}},
         frequencyLegend()},
        {QStringLiteral("przekaski"),
         //: A question's short label: snacks between meals.
         QT_TRANSLATE_NOOP("zelvar::Question", "Przekąski"),
         QStringLiteral("cookie"),
         QT_TRANSLATE_NOOP("zelvar::Question", "Jak często jesz przekąski między posiłkami?"),
         QT_TRANSLATE_NOOP("zelvar::Question", "0-2"),
         codesOneToThree,
         std::nullopt,
         // The healthy answer first, as for every other question.
         //: Snack options, the healthy one first: rarely or never, once in a while, almost every day.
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
