#include "health_api.h"

#include "health_api_exception.h"
#include "reply_reader.h"
#include "request_body.h"
#include "service_error.h"

#include <memory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QTimer>
#include <QUrl>

namespace zelvar {

namespace {

// One exchange in flight. Whichever comes first settles it: the reply, the deadline or close.
struct Exchange
{
    QPromise<ZelvarResult> promise;
    bool settled = false;

    template <typename Error> void fail(const Error& error)
    {
        if (settled)
            return;
        settled = true;
        promise.setException(std::make_exception_ptr(error));
        promise.finish();
    }

    void succeed(ZelvarResult result)
    {
        if (settled)
            return;
        settled = true;
        promise.addResult(std::move(result));
        promise.finish();
    }
};

ServiceError connectionError(QNetworkReply::NetworkError error)
{
    const auto message = [error]() -> std::string {
        switch (error) {
        case QNetworkReply::ConnectionRefusedError:
            return "serwer odmówił połączenia";
        case QNetworkReply::RemoteHostClosedError:
            return "serwer zamknął połączenie";
        case QNetworkReply::HostNotFoundError:
            return "nie znaleziono serwera";
        case QNetworkReply::TimeoutError:
            return "serwer nie odpowiada";
        case QNetworkReply::OperationCanceledError:
            return "żądanie zostało przerwane";
        case QNetworkReply::SslHandshakeFailedError:
            return "nie udało się nawiązać bezpiecznego połączenia";
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::BackgroundRequestNotAllowedError:
            return "sieć jest niedostępna";
        case QNetworkReply::ProtocolUnknownError:
            return "nieobsługiwany protokół";
        default:
            return "błąd sieci (kod " + std::to_string(static_cast<int>(error)) + ")";
        }
    }();
    return ServiceError(ServiceError::Kind::connection, message);
}

} // namespace

// Joined, not resolved: one trailing slash goes, the service path is appended.
QUrl HealthApi::serviceUrl(const QString& baseUrl)
{
    const QString base = baseUrl.endsWith(u'/') ? baseUrl.chopped(1) : baseUrl;
    QUrl url(base + QStringLiteral("/api/zelvar"), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        throw ServiceError(ServiceError::Kind::address,
                           "nieprawidłowy adres usługi \u201E" + baseUrl.toStdString() + "\u201D");
    // Credentials never travel with a request, not even from the address itself.
    url.setUserInfo(QString());
    return url;
}

HealthApi::HealthApi(QString baseUrl, QObject* parent)
    : QObject(parent), m_baseUrl(std::move(baseUrl)), m_client(new QNetworkAccessManager(this))
{}

HealthApi::~HealthApi()
{
    close();
}

QFuture<ZelvarResult> HealthApi::compute(const ZelvarInput& input)
{
    auto exchange = std::make_shared<Exchange>();
    QFuture<ZelvarResult> future = exchange->promise.future();
    exchange->promise.start();

    QUrl url;
    try {
        url = serviceUrl(m_baseUrl);
    } catch (const ServiceError& error) {
        exchange->fail(error);
        return future;
    }

    QNetworkRequest request(url);
    request.setRawHeader("Content-Type", "application/json");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);

    QNetworkReply* reply = m_client->post(request, QByteArray::fromStdString(requestBody(input)));

    // Qt's own transfer timeout only measures inactivity; this one covers the whole exchange.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    // A coarse timer may fire up to 5 % early; a deadline must not.
    deadline->setTimerType(Qt::PreciseTimer);
    connect(deadline, &QTimer::timeout, reply, [exchange] {
        exchange->fail(ServiceError(ServiceError::Kind::timeout, "przekroczono limit czasu 5 s"));
    });
    deadline->start(timeLimit);

    connect(reply, &QNetworkReply::finished, reply, [exchange, reply] {
        reply->deleteLater();
        if (exchange->settled)
            return;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QNetworkReply::NetworkError error = reply->error();
        // Errors from 200 up only describe the HTTP status, which is read below.
        if (!status.isValid() ||
            (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied)) {
            exchange->fail(connectionError(
                error == QNetworkReply::NoError ? QNetworkReply::UnknownNetworkError : error));
            return;
        }
        std::optional<std::string> contentType;
        if (reply->hasRawHeader("Content-Type"))
            contentType = reply->rawHeader("Content-Type").toStdString();
        try {
            exchange->succeed(readReply(status.toInt(), contentType, reply->readAll().toStdString()));
        } catch (const HealthApiException& failure) {
            exchange->fail(failure);
        } catch (const ServiceError& failure) {
            exchange->fail(failure);
        }
    });
    return future;
}

void HealthApi::close()
{
    const auto replies = m_client->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
    for (QNetworkReply* reply : replies) {
        if (!reply->isFinished())
            reply->abort();
    }
}

} // namespace zelvar
