/*
 * Sends the latest input to the service after a quiet period and reports the outcome by signal.
 * schedule stores the input and restarts the timer, whose timeout runs send; send waits out the
 * spacing, then starts a client and a watcher. The watcher's handler emits resultArrived or
 * failed, unless a later schedule or cancel has raised m_generation.
 */
#include "remote_scoring.h"

#include "service/health_api.h"
#include "wire/health_api_exception.h"
#include "wire/service_error.h"

#include <QFutureWatcher>

namespace zelvar {

namespace {

Message connectionFailure(Message why)
{
    return Message(ZELVAR_TEXT("zelvar::Message", "Błąd połączenia: %1"), {std::move(why)});
}

} // namespace

RemoteScoring::RemoteScoring(QObject* parent) : QObject(parent), m_timeLimit(HealthApi::defaultTimeLimit)
{
    m_debounce.setSingleShot(true);
    m_debounce.setTimerType(Qt::PreciseTimer); // a coarse one may fire up to 5 % early
    connect(&m_debounce, &QTimer::timeout, this, &RemoteScoring::send);
}

void RemoteScoring::schedule(const ZelvarInput& input, const QString& address)
{
    ++m_generation;
    m_input = input;
    m_address = address;
    m_debounce.start(m_debounceTime);
}

void RemoteScoring::cancel()
{
    ++m_generation;
    m_debounce.stop();
}

// One client per request, a child of this object: removing the screen abandons it.
void RemoteScoring::send()
{
    if (!m_input)
        return;
    if (m_sinceLastSend.isValid()) {
        const auto since = std::chrono::milliseconds(m_sinceLastSend.elapsed());
        // With a spacing of 500 ms and the last request 200 ms ago, the timer runs 300 ms more and
        // send starts over.
        if (since < m_spacing) {
            m_debounce.start(m_spacing - since);
            return;
        }
    }
    m_sinceLastSend.start();
    auto* api = new HealthApi(m_address, this);
    api->setTimeLimit(m_timeLimit);
    auto* watcher = new QFutureWatcher<ZelvarResult>(api);
    // The generation is copied at sending time, to be compared with the current one when the reply
    // comes.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, api, watcher, generation = m_generation] {
        if (generation == m_generation) {
            QFuture<ZelvarResult> future = watcher->future();
            try {
                future.waitForFinished(); // rethrows what the exchange failed with
                // A cancelled future finishes without a result or an exception, and result() would
                // have nothing to return.
                if (future.resultCount() == 0)
                    throw ServiceError(ServiceError::Kind::connection, requestAbandoned());
                emit resultArrived(future.result());
            } catch (const HealthApiException& failure) {
                emit failed(failure.text(), true);
            } catch (const ServiceError& failure) {
                emit failed(connectionFailure(failure.text()), false);
            } catch (const std::exception& failure) {
                emit failed(connectionFailure(Message::verbatim(failure.what())), false);
            }
        }
        // Done for dropped replies too. Deletion is deferred because the watcher, a child of the
        // client, is still emitting.
        api->close();
        api->deleteLater();
    });
    // Set after connecting, so that finished cannot be missed.
    watcher->setFuture(api->compute(*m_input));
}

} // namespace zelvar
