#pragma once

#include "ui/widgets/input_filter.h"

#include <array>
#include <optional>
#include <QList>
#include <QMap>
#include <QString>

namespace zelvar {

// The six lifestyle questions, in the order of the form.
enum class Question
{
    sen,
    ruch,
    palenie,
    alkohol,
    sniadanie,
    przekaski
};

inline constexpr std::array<Question, 6> allQuestions{Question::sen,       Question::ruch,
                                                      Question::palenie,   Question::alkohol,
                                                      Question::sniadanie, Question::przekaski};

// One answer option: the answer code and the caption beside its option button.
struct AnswerOption
{
    qint64 alg;
    QString text;
};

// The fixed configuration of one question.
struct QuestionConfig
{
    QString key;   // stable name, used in object names: "sen", "ruch", …
    QString label; // "Sen"
    QString icon;
    QString question;
    QString unitHint;
    QString codeHint;
    std::optional<InputFilter> inputFilter; // the row's digits-only default when absent
    QList<AnswerOption> options;            // in display order
    QMap<qint64, QString> legend;
    qint64 highestCode;
};

[[nodiscard]] const QuestionConfig& questionConfig(Question question);

} // namespace zelvar
