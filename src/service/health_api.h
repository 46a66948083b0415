#pragma once

#include "core/message.h"
#include "core/zelvar_input.h"
#include "core/zelvar_result.h"

#include <chrono>
#include <memory>
#include <QFuture>
#include <QObject>
#include <QString>
#include <QUrl>
#include <vector>

namespace zelvar {

class HttpClient;

// Why an exchange ended without an answer when the client itself gave up on it.
[[nodiscard]] Message requestAbandoned();

// The client of the remote computation service. The application makes one per request:
// construct, compute, close; one kept longer holds only the exchanges still under way. The future fails with
// HealthApiException when the service answered with anything but a result, and with ServiceError for every
// other failure.
class HealthApi : public QObject
{
    Q_OBJECT

public:
    // The whole exchange, from connecting to the last byte of the reply.
    static constexpr std::chrono::milliseconds defaultTimeLimit{5000};
    // A result is a few hundred bytes; a reply past this is not one, and is not read further.
    static constexpr qint64 replyLimit = 64 * 1024;

    explicit HealthApi(QString baseUrl, QObject* parent = nullptr);
    ~HealthApi() override;

    [[nodiscard]] const QString& baseUrl() const { return m_baseUrl; }

    // The request address for a base address; throws ServiceError: `address` when it is not a
    // whole http(s) address, `addressParts` when it carries a query, a fragment or credentials,
    // which are refused rather than sent somewhere else. Neither is an answer of the service.
    // On the wire Qt sends "//api/zelvar" as "/api/zelvar" when the base has no path of its
    // own; a base path such as "/prefix//" keeps both slashes.
    [[nodiscard]] static QUrl serviceUrl(const QString& baseUrl);
    // Where a stand sends its counts, beside the computation at the same base; throws the same.
    [[nodiscard]] static QUrl statsUrl(const QString& baseUrl);

    // Sends the questionnaire once, never retrying. Completes on this object's event loop.
    [[nodiscard]] QFuture<ZelvarResult> compute(const ZelvarInput& input);

    // Abandons whatever is still under way; a pending compute fails with a connection error.
    void close();

    // For tests that must not wait out the real limit; applies to the next compute.
    void setTimeLimit(std::chrono::milliseconds limit) { m_timeLimit = limit; }
    [[nodiscard]] std::chrono::milliseconds timeLimit() const { return m_timeLimit; }

private:
    struct Exchange;

    QString m_baseUrl;
    // Made with the first compute: Qt Network is loaded then, not with the client.
    std::unique_ptr<HttpClient> m_client;
    std::chrono::milliseconds m_timeLimit = defaultTimeLimit;
    std::vector<std::weak_ptr<Exchange>> m_exchanges;
};

} // namespace zelvar
