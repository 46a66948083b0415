/*
 * Turns the entered person data and answer codes into a result, a list of findings or an error
 * message. Edits of the five listened fields, answer and sex changes and a new service address all
 * end in recompute, which validates, then either computes locally or arms a timer for a remote
 * request. Outcomes are written inside rebuild, which queues one changed signal for the view to
 * redraw from. The generation counter ties the two halves together: recompute raises it, and a
 * reply carrying an older number is dropped. Stored codes are what gets computed; the texts of the
 * answer and sex fields only mirror them and are rewritten when the display mode changes.
 */
#include "home_screen_state.h"

#include "answer_entry.h"
#include "app/app_settings.h"
#include "core/algorithm.h"
#include "core/validation.h"
#include "service/health_api.h"
#include "wire/health_api_exception.h"

#include <algorithm>
#include <QFutureWatcher>
#include <QLineEdit>
#include <QWidget>

namespace zelvar {

HomeScreenState::HomeScreenState(QWidget* fieldHost, QObject* parent)
    : QObject(parent), m_imieCtrl(makeField(fieldHost, QStringLiteral("imieField"))),
      m_wiekCtrl(makeField(fieldHost, QStringLiteral("wiekField"))),
      m_wagaCtrl(makeField(fieldHost, QStringLiteral("wagaField"))),
      m_wzrostCtrl(makeField(fieldHost, QStringLiteral("wzrostField"))),
      m_tluszczCtrl(makeField(fieldHost, QStringLiteral("tluszczField"))),
      m_plecCtrl(makeField(fieldHost, QStringLiteral("plecField")))
{
    // Must run before the focus chain is filled, because the chain copies these pointers.
    for (const Question question : allQuestions)
        m_answerCtrls[index(question)] =
            makeField(fieldHost, questionConfig(question).key + QStringLiteral("Field"));
    // The sex field is left out, so the chain has 11 entries while allControllers has 12.
    m_focusChain = {m_imieCtrl,       m_wiekCtrl,       m_wagaCtrl,       m_wzrostCtrl,
                    m_tluszczCtrl,    m_answerCtrls[0], m_answerCtrls[1], m_answerCtrls[2],
                    m_answerCtrls[3], m_answerCtrls[4], m_answerCtrls[5]};

    // Subscriptions in this order: the personal fields, then the mode, then the service address.
    const std::array<QLineEdit*, 5> listened{m_imieCtrl, m_wiekCtrl, m_wagaCtrl, m_wzrostCtrl, m_tluszczCtrl};
    // The slot is the field's index in m_lastValues. The sex and answer fields get no listener
    // here; their changes arrive through setPlec, setAnswer and onAnswerInput.
    for (std::size_t slot = 0; slot < listened.size(); ++slot)
        listen(listened[slot], slot);
    AppSettings& settings = AppSettings::instance();
    connect(&settings, &AppSettings::displayModeChanged, this, &HomeScreenState::onModeChanged);
    connect(&settings, &AppSettings::serverUrlChanged, this, &HomeScreenState::onServerUrlChanged);

    m_debounce.setSingleShot(true);
    m_debounce.setInterval(debounceMs);
    m_debounce.setTimerType(Qt::PreciseTimer); // a coarse one may fire up to 5 % early
    connect(&m_debounce, &QTimer::timeout, this, [this] {
        // The current generation is the right one to pass: every recompute stops this timer before
        // it may start it again, so a timer that fires belongs to the latest pending input.
        if (m_pendingInput)
            startRemoteComputation(*m_pendingInput, m_pendingAddress, m_generation);
    });
}

HomeScreenState::~HomeScreenState()
{
    // Disposal: no more setting changes, no pending computation; requests already sent end
    // with their clients, which are children of this object.
    disconnect(&AppSettings::instance(), nullptr, this, nullptr);
    m_debounce.stop();
}

// Called from the constructor's initializer list while later members do not exist yet, so it must
// not touch any member.
QLineEdit* HomeScreenState::makeField(QWidget* host, const QString& objectName)
{
    auto* field = new QLineEdit(host);
    field->setObjectName(objectName);
    field->hide();
    return field;
}

// A field notifies on every change of its text, cursor or selection; the several signals of
// one keystroke count as one change.
void HomeScreenState::listen(QLineEdit* field, std::size_t slot)
{
    const auto notify = [this, field, slot] {
        const FieldValue value{field->text(), field->cursorPosition(), field->selectionStart(),
                               static_cast<int>(field->selectedText().size())};
        // Typing 7 into an empty field gives text "7", cursor 1, selection start -1 and length 0.
        // The first signal sees a difference from the stored value and recomputes; the next one
        // finds the same value and stops here.
        if (value == m_lastValues[slot])
            return;
        m_lastValues[slot] = value;
        recompute();
    };
    connect(field, &QLineEdit::textChanged, this, notify);
    connect(field, &QLineEdit::cursorPositionChanged, this, notify);
    connect(field, &QLineEdit::selectionChanged, this, notify);
}

std::array<QLineEdit*, 12> HomeScreenState::allControllers() const
{
    return {m_imieCtrl,       m_wiekCtrl,       m_wagaCtrl,       m_wzrostCtrl,
            m_tluszczCtrl,    m_plecCtrl,       m_answerCtrls[0], m_answerCtrls[1],
            m_answerCtrls[2], m_answerCtrls[3], m_answerCtrls[4], m_answerCtrls[5]};
}

bool HomeScreenState::showRadio() const
{
    return AppSettings::instance().displayMode() != DisplayMode::klasyczny;
}

bool HomeScreenState::showInput() const
{
    return AppSettings::instance().displayMode() != DisplayMode::standardowy;
}

bool HomeScreenState::classic() const
{
    return AppSettings::instance().displayMode() == DisplayMode::klasyczny;
}

// Coalesces changes: the first request queues the signal, and later ones return until it has been
// delivered.
void HomeScreenState::requestRefresh()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before emitting, so a change made by a slot of changed() queues another
            // refresh instead of being lost.
            m_refreshPending = false;
            emit changed();
        },
        Qt::QueuedConnection);
}

void HomeScreenState::recompute()
{
    // Raised even when the form turns out incomplete, so a reply still under way cannot fill it in
    // again.
    ++m_generation;
    const std::optional<qint64> age = parseWholeNumber(m_wiekCtrl->text().trimmed());
    const std::optional<double> weight = parseDecimal(m_wagaCtrl->text());
    const std::optional<double> height = parseDecimal(m_wzrostCtrl->text());
    const std::optional<double> fat = parseDecimal(m_tluszczCtrl->text());
    const std::optional<std::string> sex = m_plec ? std::optional(m_plec->toStdString()) : std::nullopt;

    // Runs before the completeness test, so findings are kept for a half-filled form too.
    std::vector<ValidationIssue> findings = validateInput(age, sex, weight, height, fat);
    const bool answered =
        std::all_of(m_answers.begin(), m_answers.end(), [](const auto& a) { return a.has_value(); });
    // Body fat is absent from this test because it is optional; a finding about it still blocks
    // the computation.
    if (!age || !m_plec || !weight || !height || !answered || !findings.empty()) {
        m_debounce.stop();
        rebuild([&] {
            m_result.reset();
            m_busy = false;
            m_error.reset();
            m_issues = std::move(findings);
        });
        return;
    }
    if (!m_issues.empty())
        rebuild([&] { m_issues.clear(); });

    const ZelvarInput input(*age, *sex, *weight, *height, fat, *m_answers[0], *m_answers[1], *m_answers[2],
                            *m_answers[3], *m_answers[4], *m_answers[5]);
    const QString address = AppSettings::instance().serverUrl().trimmed();
    m_debounce.stop();

    if (!address.isEmpty()) {
        // The previous result stays in place while the new one is awaited; only the busy flag and
        // the error change.
        rebuild([&] {
            m_busy = true;
            m_error.reset();
        });
        // Input and address are copied now because the timer fires later. Each further recompute
        // restarts the full 800 ms wait.
        m_pendingInput = input;
        m_pendingAddress = address;
        m_debounce.start();
        return;
    }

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

// Each call makes its own client, so several requests can overlap. The watcher is a child of the
// client and goes with it.
void HomeScreenState::startRemoteComputation(const ZelvarInput& input, const QString& address,
                                             quint64 generation)
{
    auto* api = new HealthApi(address, this);
    auto* watcher = new QFutureWatcher<ZelvarResult>(api);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, api, watcher, generation] {
        QFuture<ZelvarResult> future = watcher->future();
        // A request sent at generation 7 is ignored once an edit has raised the counter to 8, but
        // its client is still closed and deleted below.
        if (generation == m_generation) {
            try {
                future.waitForFinished(); // rethrows what the exchange failed with
                // A cancelled future can finish with neither a result nor an exception; throwing
                // here sends that case to the general error branch.
                if (future.resultCount() == 0)
                    throw std::runtime_error("żądanie zostało przerwane");
                ZelvarResult result = future.result();
                rebuild([&] {
                    m_result = std::move(result);
                    m_busy = false;
                    m_error.reset();
                });
            } catch (const HealthApiException& failure) {
                rebuild([&] {
                    m_busy = false;
                    m_error = QString::fromStdString(failure.message());
                });
            } catch (const std::exception& failure) {
                rebuild([&] {
                    m_busy = false;
                    m_error = QStringLiteral("Błąd połączenia: ") + QString::fromUtf8(failure.what());
                });
            }
        }
        api->close();
        // Deletion is deferred because this runs inside a signal of the watcher, which the client
        // owns.
        api->deleteLater();
    });
    // Set after connecting, so the finished signal of an already completed future is not missed.
    watcher->setFuture(api->compute(input));
}

void HomeScreenState::onServerUrlChanged()
{
    // Replies from the old address become stale, and the choice between local and remote
    // computation is made again.
    recompute();
}

void HomeScreenState::onModeChanged()
{
    // The text for a code depends on classic(), so the fields are rewritten; the codes and the
    // result stay as they are.
    resyncAllInputs();
    requestRefresh();
}

void HomeScreenState::clearAll()
{
    rebuild([&] {
        // Raised directly because already empty personal fields emit no change and so would not
        // run recompute.
        ++m_generation;
        // Emptying a personal field runs recompute through its listener, with the answers still set.
        for (QLineEdit* field : allControllers())
            field->setText(QString());
        m_plec.reset();
        m_answers.fill(std::nullopt);
        m_result.reset();
    });
}

void HomeScreenState::focusNext(QLineEdit* node)
{
    // From body fat this leads to the first answer field. The last answer and a field outside the
    // chain, such as sex, lead nowhere.
    const auto it = std::find(m_focusChain.begin(), m_focusChain.end(), node);
    if (it == m_focusChain.end() || std::next(it) == m_focusChain.end())
        return;
    QLineEdit* next = *std::next(it);
    // In the standard mode the answer fields are not on screen; focus then stays where it is.
    if (next->isVisible())
        next->setFocus(Qt::OtherFocusReason);
}

QString HomeScreenState::answerText(Question question, std::optional<qint64> code) const
{
    return textForCode(question, code, classic());
}

void HomeScreenState::setAnswer(Question question, std::optional<qint64> code)
{
    rebuild([&] { m_answers[index(question)] = code; });
    answerCtrl(question)->setText(answerText(question, code));
    recompute();
}

void HomeScreenState::onAnswerInput(Question question, const QString& text)
{
    // Text that yields no code unsets the answer, and recompute then drops the result. The field
    // itself is not rewritten, which would move the cursor while the user types.
    const std::optional<qint64> code = codeForTypedText(question, text, classic());
    rebuild([&] { m_answers[index(question)] = code; });
    recompute();
}

void HomeScreenState::resyncAllInputs()
{
    for (const Question question : allQuestions)
        answerCtrl(question)->setText(answerText(question, answer(question)));
    m_plecCtrl->setText(m_plec.value_or(QString()));
}

void HomeScreenState::setPlec(const std::optional<QString>& letter)
{
    rebuild([&] { m_plec = letter; });
    // Text that already stands for this letter is kept as typed, since setText would replace it
    // and move the cursor to the end.
    if (sexForText(m_plecCtrl->text()) != letter)
        m_plecCtrl->setText(letter.value_or(QString()));
    recompute();
}

} // namespace zelvar
