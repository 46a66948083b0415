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
    const char* text;
};

// The fixed configuration of one question. Its words are source texts, which questionText()
// gives in the language on screen.
struct QuestionConfig
{
    QString key;       // the question's Polish name, used in object names: "sen", "ruch", …
    const char* label; // "Sen"
    QString icon;
    const char* question;
    const char* unitHint;
    const char* codeHint;                   // the codes the classic mode takes
    std::optional<InputFilter> inputFilter; // the row's digits-only default when absent
    QList<AnswerOption> options;            // in display order
    QMap<qint64, const char*> legend;
};

// The question that asks about a habit, in the form's words.
[[nodiscard]] const QuestionConfig& questionConfig(Habit habit);
// A text of the question table in the language on screen.
[[nodiscard]] QString questionText(const char* source);

} // namespace zelvar
