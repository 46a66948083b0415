#pragma once

#include "core/zelvar_input.h"
#include "core/zelvar_result.h"

#include <chrono>
#include <QFuture>
#include <QObject>
#include <QString>

class QNetworkAccessManager;

namespace zelvar {

// The client of the remote computation service. One object serves one request: construct,
// compute, close. The future fails with HealthApiException when the service answered with
// anything but a result, and with ServiceError for every other failure.
class HealthApi : public QObject
{
    Q_OBJECT

public:
    // The whole exchange, from connecting to the last byte of the reply.
    static constexpr std::chrono::milliseconds timeLimit{5000};

    explicit HealthApi(QString baseUrl, QObject* parent = nullptr);
    ~HealthApi() override;

    [[nodiscard]] const QString& baseUrl() const { return m_baseUrl; }

    // The request address for a base address; throws ServiceError (address) when unusable.
    // Qt's HTTP stack still collapses repeated slashes of the path on the wire.
    [[nodiscard]] static QUrl serviceUrl(const QString& baseUrl);

    // Sends the questionnaire once, never retrying. Completes on this object's event loop.
    [[nodiscard]] QFuture<ZelvarResult> compute(const ZelvarInput& input);

    // Abandons whatever is still under way; a pending compute fails with a connection error.
    void close();

private:
    QString m_baseUrl;
    QNetworkAccessManager* m_client;
};

} // namespace zelvar
