#pragma once

#include "core/message.h"
#include "core/zelvar_input.h"
#include "core/zelvar_result.h"
#include "wire/protocol.h"

#include <chrono>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

namespace zelvar {

// The remote path of the questionnaire: waits for the form to rest, asks the service once with
// a client of its own, and reports the outcome of the latest request only. Requests keep at
// least `spacing` apart: one that would come sooner waits out the rest.
class RemoteScoring : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultDebounce{800};
    // Never more often than the service's default sustained rate, so that a visitor who pauses
    // just past the debounce again and again is never refused by the service's limit.
    static constexpr std::chrono::milliseconds defaultSpacing{1000 / protocol::defaultRateLimit};

    explicit RemoteScoring(QObject* parent = nullptr);

    // Starts the wait again with this input; when it ends, the input goes to the service.
    void schedule(const ZelvarInput& input, const QString& address);
    // Nothing pending any more, and an outcome still under way will be dropped.
    void cancel();

    // Shorter waits for tests; the defaults are the service's.
    void setDebounce(std::chrono::milliseconds debounce) { m_debounceTime = debounce; }
    void setSpacing(std::chrono::milliseconds spacing) { m_spacing = spacing; }
    void setTimeLimit(std::chrono::milliseconds limit) { m_timeLimit = limit; }

signals:
    void resultArrived(const zelvar::ZelvarResult& result);
    // The message to show: the service's own (`fromService`), or "Błąd połączenia: " and what went
    // wrong on the way, when no answer came.
    void failed(const zelvar::Message& message, bool fromService);

private:
    void send();

    QTimer m_debounce;
    std::chrono::milliseconds m_debounceTime = defaultDebounce;
    std::chrono::milliseconds m_spacing = defaultSpacing;
    QElapsedTimer m_sinceLastSend;
    std::optional<ZelvarInput> m_input;
    QString m_address;
    std::chrono::milliseconds m_timeLimit;
    // Bumped by every schedule and cancel: only the latest request's outcome is reported, so a
    // slow reply never lands on a form that has changed or been cleared since.
    quint64 m_generation = 0;
};

} // namespace zelvar
