#pragma once

#include "core/habit.h"
#include "form_row.h"
#include "ui/entry/question_table.h"

#include <functional>
#include <optional>
#include <QList>

class QLabel;
class QVBoxLayout;

namespace zelvar {

class AnswerField;
class LegendEntry;
class OptionGroup;

struct RadioRowConfig
{
    Habit habit = {};                                 // its texts and options come from the question table
    std::function<void(const QString&)> onInput = {}; // the visitor edited the answer field
    std::function<void(qint64)> onChosen = {};        // an option was chosen
    std::function<void()> onSubmit = {};              // Enter in the field; may be empty
};

// One lifestyle question: options and/or an answer field; in the classic presentation the
// field with a legend of the codes instead of the options.
class RadioRow : public FormRow
{
    Q_OBJECT

public:
    explicit RadioRow(const RadioRowConfig& config, QWidget* parent = nullptr);

    // The legend text of an option: its legend entry, or its own caption without one.
    [[nodiscard]] static QString labelFor(const QuestionConfig& question, AnswerOption option);

    [[nodiscard]] AnswerField* field() const { return m_field; }
    [[nodiscard]] OptionGroup* options() const { return m_options; }

    void setPresentation(bool showRadio, bool showInput);
    // Follows the answer held by the screen: the chosen option, the emphasised legend entry.
    void setCode(std::optional<qint64> code);
    void showText(const QString& text);

protected:
    void arranged(bool wide) override;

private:
    void ensureLegend();
    void nameLegend();
    void describeField();

    Habit m_habit;
    const QuestionConfig& m_question;
    QVBoxLayout* m_block = nullptr;
    std::optional<qint64> m_code;
    AnswerField* m_field = nullptr;
    OptionGroup* m_options = nullptr;
    QWidget* m_legend = nullptr;
    QList<std::pair<qint64, LegendEntry*>> m_legendEntries;
    bool m_classic = false;
};

} // namespace zelvar
