#pragma once

#include "core/habit.h"

#include <optional>
#include <QList>
#include <QWidget>

class QAbstractButton;
class QBoxLayout;
class QLabel;

namespace zelvar {

class ChoiceButton;

// One everyday habit: its question in large type and its answers as whole-width buttons. A tap
// answers and moves on.
class HabitStep : public QWidget
{
    Q_OBJECT

public:
    HabitStep(Habit habit, QWidget* parent = nullptr);

    [[nodiscard]] Habit habit() const { return m_habit; }
    // The question as the step shows it, and its answers in their order.
    [[nodiscard]] QString question() const;
    [[nodiscard]] QList<QAbstractButton*> answers() const;
    // The answer the state holds, shown as chosen.
    void showAnswer(std::optional<qint64> code);
    // Landscape: the question and its answers in the middle of the screen's height; portrait: low,
    // within reach of a hand, above the way on.
    void setLandscape(bool landscape);

signals:
    void answered(zelvar::Habit habit, qint64 code);

private:
    Habit m_habit;
    QLabel* m_question;
    QBoxLayout* m_layout;
    QList<ChoiceButton*> m_choices;
    QList<qint64> m_codes;
};

} // namespace zelvar
