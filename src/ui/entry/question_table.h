#pragma once

#include "core/habit.h"
#include "text_filter.h"

#include <array>
#include <optional>
#include <QList>
#include <QMap>
#include <QString>

namespace zelvar {

// One answer option: the answer code and the caption beside its option button.
struct AnswerOption
{
    qint64 alg;
    QString text;
};

// The fixed configuration of one question.
struct QuestionConfig
{
    QString key;   // the question's Polish name, used in object names: "sen", "ruch", …
    QString label; // "Sen"
    QString icon;
    QString question;
    QString unitHint;
    QString codeHint;
    std::optional<InputFilter> inputFilter; // the row's digits-only default when absent
    QList<AnswerOption> options;            // in display order
    QMap<qint64, QString> legend;
};

// The question that asks about a habit, in the form's words.
[[nodiscard]] const QuestionConfig& questionConfig(Habit habit);

} // namespace zelvar
