/*
 * Holds the last known state of one service and words it as a line of text. Outcomes reach
 * learnFrom() from a probe's reply or from a caller; stateOf() sorts them, and note() stores the
 * result, steers the retry timer, writes to standard error and emits changed(). The timer is
 * single-shot, so after each probe it is note() that decides whether another follows.
 */
#include "service_link.h"

#include "service/network_client.h"

#include <cstdio>
#include <QCoreApplication>

namespace zelvar {

ServiceLink::ServiceLink(Kind kind, QUrl url, QByteArray token, QObject* parent)
    : QObject(parent), m_kind(kind), m_url(std::move(url)), m_token(std::move(token))
{
    m_again.setSingleShot(true);
    m_again.setInterval(probeEvery);
    connect(&m_again, &QTimer::timeout, this, &ServiceLink::probe);
}

void ServiceLink::probe()
{
    // A call dropped here loses nothing: the outcome of the probe under way goes through note(),
    // which starts the timer again if needed.
    if (m_probing)
        return;
    HttpPost request;
    request.url = m_url;
    request.bearerToken = m_token;
    request.body = QByteArrayLiteral("{}");
    request.inactivity = probeTimeout;
    if (!m_client)
        m_client = std::make_unique<NetworkClient>();
    // Set before post(), so that an outcome delivered from within that call would still clear it.
    m_probing = true;
    m_client->post(request, [this](const HttpOutcome& outcome) {
        m_probing = false;
        learnFrom(outcome);
    });
}

std::pair<ServiceLink::State, int> ServiceLink::stateOf(const HttpOutcome& outcome)
{
    const int status = outcome.status;
    if (outcome.broke == HttpBreak::tlsRefused)
        return {State::certificateRefused, 0};
    if (status == 401)
        return {State::tokenUnknown, status};
    // Refused as malformed, too often, or taken: the service is there and reads its requests.
    if (status == 200 || status == 400 || status == 429)
        return {State::answers, status};
    // Other codes, such as 404 or 503, keep their number for text() to show.
    if (status > 0)
        return {State::failing, status};
    return {State::unreachable, 0};
}

void ServiceLink::learnFrom(const HttpOutcome& outcome)
{
    const auto [state, status] = stateOf(outcome);
    note(state, status);
}

void ServiceLink::note(State state, int status)
{
    // While it does not answer, it is asked again now and then, so that the staff see it mended.
    if (state == State::answers)
        m_again.stop();
    else if (!m_again.isActive())
        m_again.start();
    if (state == m_state && status == m_status)
        return;
    // Past the return above, an equal state means a different status: 400 then 200 is told
    // already, while 500 then 503 is not and gets a line.
    const bool told = state == m_state && (state != State::failing || status == m_status);
    // Both are stored before text() runs, since it reads them.
    m_state = state;
    m_status = status;
    // One line for the staff's log each time it changes; a 400 turning 200 is no change to them.
    if (!told) {
        const QByteArray line = (QStringLiteral("zelvar: ") + text() + u'\n').toUtf8();
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    }
    emit changed();
}

QString ServiceLink::text() const
{
    const QString service = m_kind == Kind::scoring ? tr("Usługa obliczeniowa") : tr("Usługa statystyk");
    // QUrl::port() gives -1 when the address names no port; then the host stands alone.
    const QString host = m_url.host() + (m_url.port() > 0 ? u':' + QString::number(m_url.port()) : QString());
    QString how;
    switch (m_state) {
    case State::unknown:
        how = tr("sprawdzam połączenie…");
        break;
    case State::answers:
        how = tr("odpowiada");
        break;
    case State::unreachable:
        how = tr("nie odpowiada (brak połączenia)");
        break;
    case State::certificateRefused:
        how = tr("nie odpowiada: certyfikat usługi odrzucony (zob. --server-ca)");
        break;
    case State::tokenUnknown:
        how = tr("nie odpowiada: usługa nie zna tokenu stoiska");
        break;
    case State::failing:
        how = tr("odpowiada błędem %1").arg(m_status);
        break;
    }
    return QStringLiteral("%1 (%2): %3").arg(service, host, how);
}

} // namespace zelvar
