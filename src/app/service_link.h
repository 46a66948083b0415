#pragma once

#include "service/http_client.h"

#include <chrono>
#include <memory>
#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <QUrl>

namespace zelvar {

// Whether one of a stand's services answers, and if not, why, for the staff: learnt from every
// real exchange and from a probe at start, whenever the staff look, and every so often while it
// does not answer. A probe carries nothing of a visitor: an empty object, which the service
// refuses as malformed (that it refuses it is the answer); to the counts' service with the
// stand's token, so that an unknown token shows. Each change is told on standard error too.
class ServiceLink : public QObject
{
    Q_OBJECT

public:
    enum class Kind
    {
        scoring,
        counts
    };
    enum class State
    {
        unknown, // not asked yet
        answers,
        unreachable,
        certificateRefused,
        tokenUnknown,
        failing, // it answers, with an error of its own (`status`)
    };
    static constexpr std::chrono::seconds probeTimeout{10};
    static constexpr std::chrono::seconds probeEvery{60};

    // `url`: the address requests go to; `token`: the counts' bearer token, or empty.
    ServiceLink(Kind kind, QUrl url, QByteArray token, QObject* parent);

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] int status() const { return m_status; }
    // One line for the staff in the language on screen: which service, and how it is.
    [[nodiscard]] QString text() const;

    // Asks now, unless a probe is under way.
    void probe();
    // What a finished exchange with the service says of it.
    void learnFrom(const HttpOutcome& outcome);
    // Outside a reply of its own: the service gave an answer (or, failing, that nothing came).
    void note(State state, int status = 0);
    // The state a finished exchange shows.
    [[nodiscard]] static std::pair<State, int> stateOf(const HttpOutcome& outcome);

signals:
    void changed();

private:
    Kind m_kind;
    QUrl m_url;
    QByteArray m_token;
    // Made with the first probe: Qt Network is loaded then.
    std::unique_ptr<HttpClient> m_client;
    bool m_probing = false;
    QTimer m_again;
    State m_state = State::unknown;
    int m_status = 0;
};

} // namespace zelvar
