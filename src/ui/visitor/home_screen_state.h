#pragma once

#include "core/habit.h"
#include "core/message.h"
#include "core/validation_issue.h"
#include "core/zelvar_input.h"
#include "core/zelvar_result.h"
#include "form_field.h"
#include "settings/app_settings.h"

#include <array>
#include <optional>
#include <QObject>
#include <QString>
#include <vector>

namespace zelvar {

class RemoteScoring;

// Everything a visitor's questionnaire holds, as values: the texts of its twelve fields, the
// sex and the six answers, the last result, the busy flag, the last service error and the
// findings. The desktop form and the stand's walk-up flow each show one and report the
// visitor's actions to it; nothing else keeps state. The remote path (waiting, the client, dropping stale
// outcomes) is RemoteScoring's.
class HomeScreenState : public QObject
{
    Q_OBJECT

public:
    // Reads and observes the settings it is handed; the process's own unless told otherwise.
    explicit HomeScreenState(AppSettings& settings = AppSettings::instance(), QObject* parent = nullptr);
    ~HomeScreenState() override;

    [[nodiscard]] const QString& text(FormField field) const { return m_texts[indexOf(field)]; }
    [[nodiscard]] const std::optional<QString>& plec() const { return m_plec; }
    [[nodiscard]] std::optional<qint64> answer(Habit habit) const { return m_answers[indexOf(habit)]; }
    [[nodiscard]] const std::optional<ZelvarResult>& result() const { return m_result; }
    [[nodiscard]] bool busy() const { return m_busy; }
    // Put into words by whoever shows it, in the language on screen then.
    [[nodiscard]] const std::optional<Message>& error() const { return m_error; }
    // Whether the error is the service's own answer, or no answer came (a refused connection, a
    // time-out).
    [[nodiscard]] bool errorFromService() const { return m_errorFromService; }
    [[nodiscard]] const std::vector<ValidationIssue>& issues() const { return m_issues; }
    // The personal fields' values, each read once from its text as the visitor typed it.
    [[nodiscard]] const PersonalValues& values() const { return m_values; }
    // The first finding about a personal field, in the language's words; none when it is fine.
    [[nodiscard]] const Message* findingAt(FormField field) const;
    // The required answers not given yet (age, sex, weight, height), in the order they are asked.
    [[nodiscard]] std::vector<FormField> missing() const;
    // Whether the personal part holds what a result needs, every value in range.
    [[nodiscard]] bool personalReady() const { return missing().empty() && m_issues.empty(); }
    // The field to go to for what is missing or wrong: the first missing one that is typed, else
    // the first one marked.
    [[nodiscard]] std::optional<FormField> fieldToMend() const;
    // No further digit could make the age one the validation takes: the visitor is done with it.
    [[nodiscard]] bool ageComplete() const;
    [[nodiscard]] RemoteScoring& remote() const { return *m_remote; }
    // At a stand: when the service gives no result, the same core scores it here and no error
    // shows. A desktop shows the service's error.
    void setScoresLocallyOnFailure(bool local) { m_scoresLocallyOnFailure = local; }

    // Mode tests, read from the current display mode.
    [[nodiscard]] bool showRadio() const;
    [[nodiscard]] bool showInput() const;
    [[nodiscard]] bool classic() const;

    // A personal field edited by the visitor: its text, or only its cursor or selection. Every
    // such change recomputes, as a listener of the field would.
    void onPersonalEdit(FormField field, const QString& text);
    void recompute();
    void clearAll();

    // An option chosen, a field edited by the visitor, and the text that stands for a code.
    void setAnswer(Habit habit, std::optional<qint64> code);
    void onAnswerInput(Habit habit, const QString& text);
    [[nodiscard]] QString answerText(Habit habit, std::optional<qint64> code) const;
    void resyncAllInputs();
    // The letters of the answer fields in the language now on screen: the sex field's ("K" becomes
    // "F" in English), the smoking field's given-up letter.
    void rewordLetters();
    void setPlec(const std::optional<QString>& letter);
    void onPlecInput(const QString& text);

    void setSen(std::optional<qint64> code) { setAnswer(Habit::sleep, code); }
    void setAlkohol(std::optional<qint64> code) { setAnswer(Habit::alcohol, code); }
    void setPrzekaski(std::optional<qint64> code) { setAnswer(Habit::snacking, code); }
    void onSenInput(const QString& text) { onAnswerInput(Habit::sleep, text); }
    void onPalenieInput(const QString& text) { onAnswerInput(Habit::smoking, text); }
    void onSniadanieInput(const QString& text) { onAnswerInput(Habit::breakfast, text); }

signals:
    // Once for any number of changes made before the event loop runs again.
    void changed();
    // At once, whenever the program writes a field's text (an option chosen, a mode change,
    // clearing): the field shows it before anything else happens.
    void textRewritten(zelvar::FormField field);

private:
    // Applies the change at once and marks the view for one later refresh.
    template <typename Change> void rebuild(Change&& change)
    {
        change();
        requestRefresh();
    }
    void requestRefresh();
    void rewrite(FormField field, const QString& text);
    void onModeChanged();
    void parse(FormField field);
    void scoreLocally(const ZelvarInput& input);

    std::array<QString, formFieldCount> m_texts;
    PersonalValues m_values;
    std::optional<QString> m_plec;
    std::array<std::optional<qint64>, habitCount> m_answers;
    std::optional<ZelvarResult> m_result;
    AppSettings& m_settings;
    bool m_busy = false;
    std::optional<Message> m_error;
    bool m_errorFromService = true;
    std::vector<ValidationIssue> m_issues;
    RemoteScoring* m_remote;
    std::optional<ZelvarInput> m_sent; // what the service was last asked
    bool m_scoresLocallyOnFailure = false;
    bool m_refreshPending = false;
};

} // namespace zelvar
