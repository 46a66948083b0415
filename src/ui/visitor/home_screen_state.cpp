/*
 * Turns a visitor's edits into stored texts and values, and a complete form into a score. Edits of
 * fields and answers end in recompute, which validates and then drops the outcome, schedules a
 * request with RemoteScoring, or scores in the process when no server address is set. Replies come
 * back through the two RemoteScoring signals connected in the constructor. A changed signal is
 * queued and shared by many changes, while textRewritten goes out at once.
 */
#include "home_screen_state.h"

#include "core/algorithm.h"
#include "core/validation.h"
#include "remote_scoring.h"
#include "ui/entry/answer_entry.h"

#include <algorithm>

namespace zelvar {

HomeScreenState::HomeScreenState(AppSettings& settings, QObject* parent)
    : QObject(parent), m_settings(settings), m_remote(new RemoteScoring(this))
{
    connect(&settings, &AppSettings::displayModeChanged, this, &HomeScreenState::onModeChanged);
    // An address that appears or vanishes moves a complete form between remote and local scoring,
    // so the whole decision is taken again.
    connect(&settings, &AppSettings::serverUrlChanged, this, &HomeScreenState::recompute);

    connect(m_remote, &RemoteScoring::resultArrived, this, [this](const ZelvarResult& result) {
        rebuild([&] {
            m_result = result;
            m_busy = false;
            m_error.reset();
        });
    });
    connect(m_remote, &RemoteScoring::failed, this, [this](const Message& message, bool fromService) {
        // recompute empties m_sent whenever the form is incomplete or scored locally, so the
        // fallback scores exactly the input the service was last asked about. scoreLocally ends
        // the busy flag itself.
        if (m_scoresLocallyOnFailure && m_sent) {
            scoreLocally(*m_sent);
            return;
        }
        rebuild([&] {
            m_busy = false;
            m_error = message;
            m_errorFromService = fromService;
        });
    });
}

// Disposal: no more setting changes; the remote path, a child, abandons what is under way.
HomeScreenState::~HomeScreenState()
{
    disconnect(&m_settings, nullptr, this, nullptr);
    // The child is deleted by QObject's destructor, after the members of this class are gone, so
    // its timer is stopped and its outcome disowned before that.
    m_remote->cancel();
}

bool HomeScreenState::showRadio() const
{
    return m_settings.displayMode() != DisplayMode::klasyczny;
}

bool HomeScreenState::showInput() const
{
    return m_settings.displayMode() != DisplayMode::standardowy;
}

bool HomeScreenState::classic() const
{
    return m_settings.displayMode() == DisplayMode::klasyczny;
}

void HomeScreenState::requestRefresh()
{
    // Three changes in one handler queue one call: the first sets the flag, the other two return
    // here.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the signal, so that a change made by a slot of changed() queues
            // another refresh instead of being swallowed.
            m_refreshPending = false;
            emit changed();
        },
        Qt::QueuedConnection);
}

void HomeScreenState::rewrite(FormField field, const QString& text)
{
    QString& stored = m_texts[indexOf(field)];
    // An equal text sends no signal, so a field that already shows it is left alone.
    if (stored == text)
        return;
    stored = text;
    emit textRewritten(field);
}

void HomeScreenState::onPersonalEdit(FormField field, const QString& text)
{
    // Stored directly and not through rewrite: the field already shows what was typed and needs no
    // textRewritten back.
    m_texts[indexOf(field)] = text;
    parse(field);
    recompute();
}

// Only the field that changed is read again: a keystroke parses its own field, once.
void HomeScreenState::parse(FormField field)
{
    const QString& typed = text(field);
    switch (field) {
    case FormField::age:
        m_values.age = parseWholeNumber(typed.trimmed());
        break;
    case FormField::weight:
        m_values.weight = parseDecimal(typed);
        break;
    case FormField::height:
        m_values.height = parseDecimal(typed);
        break;
    case FormField::fat:
        m_values.fat = parseDecimal(typed);
        break;
    // The sex and the answer fields have no entry in m_values; onPlecInput and onAnswerInput read
    // those.
    default:
        break;
    }
}

// The pointer leads into m_issues and holds only until recompute replaces or clears the findings.
const Message* HomeScreenState::findingAt(FormField field) const
{
    const auto found = std::find_if(m_issues.begin(), m_issues.end(), [field](const ValidationIssue& issue) {
        return fieldOf(issue.input) == field;
    });
    return found != m_issues.end() ? &found->text : nullptr;
}

std::vector<FormField> HomeScreenState::missing() const
{
    std::vector<FormField> fields;
    // Body fat is left out because it is optional: recompute passes it on even when empty.
    if (!m_values.age)
        fields.push_back(FormField::age);
    if (!m_plec)
        fields.push_back(FormField::sex);
    if (!m_values.weight)
        fields.push_back(FormField::weight);
    if (!m_values.height)
        fields.push_back(FormField::height);
    return fields;
}

std::optional<FormField> HomeScreenState::fieldToMend() const
{
    // With sex and weight missing this gives weight. With only sex missing and no findings, the
    // result is empty.
    for (const FormField field : missing()) {
        if (field != FormField::sex)
            return field;
    }
    if (!m_issues.empty())
        return fieldOf(m_issues.front().input);
    return std::nullopt;
}

bool HomeScreenState::ageComplete() const
{
    // One more digit makes the age at least ten times as large. Were the limit 120, 12 would still
    // be open (120 is not above it), while 13 would be complete (130 is).
    return m_values.age && *m_values.age * 10 > oldestAge;
}

void HomeScreenState::recompute()
{
    const auto& [age, weight, height, fat] = m_values;
    const std::optional<std::string> sex = m_plec ? std::optional(m_plec->toStdString()) : std::nullopt;

    // Runs on a half-filled form too, so a value already typed gets its finding while others are
    // still missing.
    std::vector<ValidationIssue> findings = validateInput(age, sex, weight, height, fat);
    const bool answered =
        std::all_of(m_answers.begin(), m_answers.end(), [](const auto& a) { return a.has_value(); });
    if (!age || !sex || !weight || !height || !answered || !findings.empty()) {
        // Cancelled before the reset, so that neither a waiting request nor a late reply can put a
        // result on an incomplete form.
        m_remote->cancel();
        m_sent.reset();
        rebuild([&] {
            m_result.reset();
            m_busy = false;
            m_error.reset();
            m_issues = std::move(findings);
        });
        return;
    }
    // The new findings are empty from here on, so only old ones remain to be removed.
    if (!m_issues.empty())
        rebuild([&] { m_issues.clear(); });

    ZelvarInput input{.age = *age, .sex = *sex, .weight = *weight, .height = *height, .fat = fat};
    // The test above found every answer set, which these dereferences rely on.
    for (const Habit habit : allHabits)
        input.*answerField(habit) = *answer(habit);
    const QString address = m_settings.serverUrl().trimmed();

    if (!address.isEmpty()) {
        rebuild([&] {
            // m_result is not touched, so an earlier result stays readable while the new request
            // runs.
            m_busy = true;
            m_error.reset();
        });
        // Kept before the request is scheduled, so the failure handler has an input to score.
        m_sent = input;
        m_remote->schedule(input, address);
        return;
    }

    // A request made under an earlier address may still be running; its reply must not replace the
    // local result.
    m_remote->cancel();
    m_sent.reset();
    scoreLocally(input);
}

void HomeScreenState::scoreLocally(const ZelvarInput& input)
{
    try {
        ZelvarResult result = zelvarStrict(input);
        rebuild([&] {
            m_result = std::move(result);
            m_busy = false;
            m_error.reset();
        });
    } catch (...) {
        // Only inputs that validation rejects get here; they show no result and no message.
        rebuild([&] {
            m_result.reset();
            m_busy = false;
        });
    }
}

void HomeScreenState::onModeChanged()
{
    // The text for a code depends on classic(), so the codes stay and their texts are written
    // again.
    resyncAllInputs();
    requestRefresh();
}

// Every field emptied and every answer unset. The recompute that follows finds the form
// incomplete, which ends the busy flag, the error and the findings, and drops an outcome
// still under way.
void HomeScreenState::clearAll()
{
    rebuild([&] {
        // The values first: a field shown empty words its unit from them at once.
        m_values = {};
        for (std::size_t i = 0; i < formFieldCount; ++i)
            rewrite(static_cast<FormField>(i), QString());
        m_plec.reset();
        m_answers.fill(std::nullopt);
        m_result.reset();
    });
    recompute();
}

QString HomeScreenState::answerText(Habit habit, std::optional<qint64> code) const
{
    return textForCode(habit, code, classic());
}

void HomeScreenState::setAnswer(Habit habit, std::optional<qint64> code)
{
    // The code is stored before the text is rewritten, so a slot of textRewritten that reads
    // answer() finds the new one.
    rebuild([&] { m_answers[indexOf(habit)] = code; });
    rewrite(answerFieldOf(habit), answerText(habit, code));
    recompute();
}

void HomeScreenState::onAnswerInput(Habit habit, const QString& text)
{
    m_texts[indexOf(answerFieldOf(habit))] = text;
    // The typed text stays even when it gives no code; the answer is then unset and recompute
    // drops the result.
    const std::optional<qint64> code = codeForTypedText(habit, text, classic());
    rebuild([&] { m_answers[indexOf(habit)] = code; });
    recompute();
}

void HomeScreenState::resyncAllInputs()
{
    for (const Habit habit : allHabits)
        rewrite(answerFieldOf(habit), answerText(habit, answer(habit)));
    // Written from the stored sex, so typed text that was not recognised as one is emptied here.
    rewrite(FormField::sex, m_plec ? sexLetterOf(*m_plec) : QString());
}

// A tap writes the visitor's own letter, never the code: "K" means nothing beside "Female".
void HomeScreenState::rewordLetters()
{
    if (m_plec)
        rewrite(FormField::sex, sexLetterOf(*m_plec));
    // An unset answer never equals the code, so an unanswered smoking field keeps its text.
    if (!classic() && answer(Habit::smoking) == formerSmokerCode)
        rewrite(answerFieldOf(Habit::smoking), givenUpLetter());
}

void HomeScreenState::setPlec(const std::optional<QString>& letter)
{
    rebuild([&] { m_plec = letter; });
    // Text that already means this letter is left as typed. A call from onPlecInput always passes
    // this test as equal, so the field is not rewritten under the visitor's cursor.
    if (sexForText(text(FormField::sex)) != letter)
        rewrite(FormField::sex, letter ? sexLetterOf(*letter) : QString());
    recompute();
}

void HomeScreenState::onPlecInput(const QString& text)
{
    // Must come before setPlec, which reads this text back to decide whether to rewrite it.
    m_texts[indexOf(FormField::sex)] = text;
    setPlec(sexForText(text));
}

} // namespace zelvar
