/*
 * Two ready-made visitors, held as the texts a form would take, and the two ways to use them.
 * scoringInput() turns the texts straight into the scoring's numbers, while fill() hands them to
 * the form's state unchanged, one edit at a time. Both find a habit's code by indexOf(), so the
 * codes in a visitor stand in that order.
 */
#include "sample_visitor.h"

#include "ui/visitor/home_screen_state.h"

namespace zelvar {

SampleVisitor manOfFifty()
{
    return {QStringLiteral("Jan"), QStringLiteral("50"), QStringLiteral("M"), QStringLiteral("90"),
            QStringLiteral("180"), QStringLiteral("28"), {2, 2, 2, 3, 1, 2}};
}

SampleVisitor anna()
{
    return {QStringLiteral("Anna"), QStringLiteral("42"),  QStringLiteral("K"),
            QStringLiteral("68,5"), QStringLiteral("168"), QString(),
            {2, 2, 1, 2, 1, 2}};
}

namespace {

double decimal(QString text)
{
    return text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

} // namespace

ZelvarInput scoringInput(const SampleVisitor& visitor)
{
    ZelvarInput input{.age = visitor.age.toLongLong(),
                      .sex = visitor.sex.toStdString(),
                      .weight = decimal(visitor.weight),
                      .height = decimal(visitor.height),
                      .fat = visitor.fat.isEmpty() ? std::nullopt : std::optional(decimal(visitor.fat))};
    for (const Habit habit : allHabits)
        input.*answerField(habit) = visitor.codes[indexOf(habit)];
    return input;
}

void fill(HomeScreenState& state, const SampleVisitor& visitor)
{
    state.onPersonalEdit(FormField::name, visitor.name);
    state.onPersonalEdit(FormField::age, visitor.age);
    state.setPlec(visitor.sex);
    state.onPersonalEdit(FormField::weight, visitor.weight);
    state.onPersonalEdit(FormField::height, visitor.height);
    state.onPersonalEdit(FormField::fat, visitor.fat);
    for (const Habit habit : allHabits)
        state.setAnswer(habit, visitor.codes[indexOf(habit)]);
}

} // namespace zelvar
