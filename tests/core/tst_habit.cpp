// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "core/habit.h"

#include <QTest>

using namespace zelvar;

class TestHabit : public QObject
{
    Q_OBJECT

private slots:
    void catalogue();
};

// The one place that names the habits: keys in the canonical order, their scales, and which
// field of a questionnaire holds each answer.
void TestHabit::catalogue()
{
    const std::array<std::string_view, 7> canonical{"weight",  "sleep",     "exercise", "smoking",
                                                    "alcohol", "breakfast", "snacking"};
    QVERIFY(practiceKeys() == canonical);

    const std::array<std::int64_t, habitCount> highest{4, 3, 4, 4, 3, 3};
    ZelvarInput input{.sleep = 1, .exercise = 2, .smoking = 3, .alcohol = 4, .breakfast = 5, .snacking = 6};
    for (const Habit habit : allHabits) {
        QCOMPARE(habitInfo(habit).highestCode, highest[indexOf(habit)]);
        QCOMPARE(answerOf(input, habit), static_cast<std::int64_t>(indexOf(habit) + 1));
        // Every code of the scale has a row entry, and none past it.
        for (std::int64_t code = 1; code <= 4; ++code)
            QCOMPARE(habitInfo(habit).manLifeYears[static_cast<std::size_t>(code)].has_value(),
                     code <= habitInfo(habit).highestCode);
    }
}

QTEST_APPLESS_MAIN(TestHabit)
#include "tst_habit.moc"
