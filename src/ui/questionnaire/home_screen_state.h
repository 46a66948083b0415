#pragma once

#include "app/display_mode.h"
#include "core/validation_issue.h"
#include "core/zelvar_input.h"
#include "core/zelvar_result.h"
#include "question_table.h"

#include <array>
#include <optional>
#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

class QLineEdit;
class QWidget;

namespace zelvar {

// Everything the questionnaire screen holds: the text fields, the answers, the last result,
// the busy flag, the last service error and the findings. The view is drawn from it and
// calls back into it; nothing else keeps state.
class HomeScreenState : public QObject
{
    Q_OBJECT

public:
    // How long the form must rest before a remote computation starts.
    static constexpr int debounceMs = 800;

    // The text fields are created as children of fieldHost, a hidden widget that keeps them
    // while no row shows them; rows move them into place and back.
    explicit HomeScreenState(QWidget* fieldHost, QObject* parent = nullptr);
    ~HomeScreenState() override;

    // The twelve text fields, which double as the focus nodes of the Enter chain.
    [[nodiscard]] QLineEdit* imieCtrl() const { return m_imieCtrl; }
    [[nodiscard]] QLineEdit* wiekCtrl() const { return m_wiekCtrl; }
    [[nodiscard]] QLineEdit* wagaCtrl() const { return m_wagaCtrl; }
    [[nodiscard]] QLineEdit* wzrostCtrl() const { return m_wzrostCtrl; }
    [[nodiscard]] QLineEdit* tluszczCtrl() const { return m_tluszczCtrl; }
    [[nodiscard]] QLineEdit* plecCtrl() const { return m_plecCtrl; }
    [[nodiscard]] QLineEdit* answerCtrl(Question question) const { return m_answerCtrls[index(question)]; }
    [[nodiscard]] std::array<QLineEdit*, 12> allControllers() const;

    [[nodiscard]] const std::optional<QString>& plec() const { return m_plec; }
    [[nodiscard]] std::optional<qint64> answer(Question question) const { return m_answers[index(question)]; }
    [[nodiscard]] const std::optional<ZelvarResult>& result() const { return m_result; }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] const std::optional<QString>& error() const { return m_error; }
    [[nodiscard]] const std::vector<ValidationIssue>& issues() const { return m_issues; }

    // Mode tests, read from the current display mode.
    [[nodiscard]] bool showRadio() const;
    [[nodiscard]] bool showInput() const;
    [[nodiscard]] bool classic() const;

    void recompute();
    void clearAll();
    void focusNext(QLineEdit* node);

    // An option chosen, a field edited by the user, and the text that stands for a code.
    void setAnswer(Question question, std::optional<qint64> code);
    void onAnswerInput(Question question, const QString& text);
    [[nodiscard]] QString answerText(Question question, std::optional<qint64> code) const;
    void resyncAllInputs();
    void setPlec(const std::optional<QString>& letter);

    void setSen(std::optional<qint64> code) { setAnswer(Question::sen, code); }
    void setRuch(std::optional<qint64> code) { setAnswer(Question::ruch, code); }
    void setPalenie(std::optional<qint64> code) { setAnswer(Question::palenie, code); }
    void setAlkohol(std::optional<qint64> code) { setAnswer(Question::alkohol, code); }
    void setSniadanie(std::optional<qint64> code) { setAnswer(Question::sniadanie, code); }
    void setPrzekaski(std::optional<qint64> code) { setAnswer(Question::przekaski, code); }
    void onSenInput(const QString& text) { onAnswerInput(Question::sen, text); }
    void onRuchInput(const QString& text) { onAnswerInput(Question::ruch, text); }
    void onPalenieInput(const QString& text) { onAnswerInput(Question::palenie, text); }
    void onAlkoholInput(const QString& text) { onAnswerInput(Question::alkohol, text); }
    void onSniadanieInput(const QString& text) { onAnswerInput(Question::sniadanie, text); }
    void onPrzekaskiInput(const QString& text) { onAnswerInput(Question::przekaski, text); }

signals:
    // Once for any number of changes made before the event loop runs again.
    void changed();

private:
    static constexpr std::size_t index(Question question) { return static_cast<std::size_t>(question); }

    // Applies the change at once and marks the view for one later refresh.
    template <typename Change> void rebuild(Change&& change)
    {
        change();
        requestRefresh();
    }
    void requestRefresh();
    QLineEdit* makeField(QWidget* host, const QString& objectName);
    void listen(QLineEdit* field, std::size_t slot);
    void onServerUrlChanged();
    void onModeChanged();
    void startRemoteComputation(const ZelvarInput& input, const QString& address, quint64 generation);

    QLineEdit* m_imieCtrl;
    QLineEdit* m_wiekCtrl;
    QLineEdit* m_wagaCtrl;
    QLineEdit* m_wzrostCtrl;
    QLineEdit* m_tluszczCtrl;
    QLineEdit* m_plecCtrl;
    std::array<QLineEdit*, 6> m_answerCtrls{};
    std::array<QLineEdit*, 11> m_focusChain{};

    std::optional<QString> m_plec;
    std::array<std::optional<qint64>, 6> m_answers;
    std::optional<ZelvarResult> m_result;
    bool m_busy = false;
    std::optional<QString> m_error;
    QTimer m_debounce;
    std::vector<ValidationIssue> m_issues;

    // What a remote computation is started with when the debounce timer fires.
    std::optional<ZelvarInput> m_pendingInput;
    QString m_pendingAddress;
    // Bumped by every recompute and clear: an outcome is applied only to the form it was
    // computed for, so a slow reply can never land on a changed or cleared form.
    quint64 m_generation = 0;

    // The last text, cursor and selection seen per listened field, so that the several
    // signals of one keystroke recompute once.
    struct FieldValue
    {
        QString text;
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
        bool operator==(const FieldValue&) const = default;
    };
    std::array<FieldValue, 5> m_lastValues;
    bool m_refreshPending = false;
};

} // namespace zelvar
