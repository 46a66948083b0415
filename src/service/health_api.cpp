#include "health_api.h"

#include "one_shot_upload.h"
#include "service_trust.h"
#include "wire/health_api_exception.h"
#include "wire/protocol.h"
#include "wire/quoted_name.h"
#include "wire/reply_reader.h"
#include "wire/request_body.h"
#include "wire/service_error.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QTimer>
#include <QUrl>

namespace zelvar {

// One exchange in flight. Whichever comes first settles it: the reply, the deadline, a reply
// too large to be a result, or close.
struct HealthApi::Exchange
{
    QPromise<ZelvarResult> promise;
    QPointer<QNetworkReply> reply;
    QByteArray body;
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

    // Settles first, then stops the transfer: abort() finishes the reply synchronously, and by
    // then nothing of a partial reply may be read as an answer.
    template <typename Error> void abandon(const Error& error)
    {
        fail(error);
        if (reply && !reply->isFinished())
            reply->abort();
    }

    // The same from inside one of the reply's own signals, where Qt would report an abort twice.
    template <typename Error> void abandonLater(const Error& error)
    {
        fail(error);
        QMetaObject::invokeMethod(
            reply,
            [target = reply] {
                if (target && !target->isFinished())
                    target->abort();
            },
            Qt::QueuedConnection);
    }
};

namespace {

ServiceError connectionError(QNetworkReply::NetworkError error)
{
    const auto text = [error]() -> Message {
        switch (error) {
        case QNetworkReply::ConnectionRefusedError:
            return Message(ZELVAR_TEXT("zelvar::Message", "serwer odmówił połączenia"));
        case QNetworkReply::RemoteHostClosedError:
            return Message(ZELVAR_TEXT("zelvar::Message", "serwer zamknął połączenie"));
        case QNetworkReply::ContentReSendError:
            return Message(ZELVAR_TEXT("zelvar::Message", "serwer zamknął połączenie bez odpowiedzi"));
        case QNetworkReply::HostNotFoundError:
            return Message(ZELVAR_TEXT("zelvar::Message", "nie znaleziono serwera"));
        case QNetworkReply::TimeoutError:
            return Message(ZELVAR_TEXT("zelvar::Message", "serwer nie odpowiada"));
        case QNetworkReply::OperationCanceledError:
            return requestAbandoned();
        case QNetworkReply::SslHandshakeFailedError:
            return Message(ZELVAR_TEXT("zelvar::Message", "nie udało się nawiązać bezpiecznego połączenia"));
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::BackgroundRequestNotAllowedError:
            return Message(ZELVAR_TEXT("zelvar::Message", "sieć jest niedostępna"));
        case QNetworkReply::ProtocolUnknownError:
            return Message(ZELVAR_TEXT("zelvar::Message", "nieobsługiwany protokół"));
        default:
            return Message(ZELVAR_TEXT("zelvar::Message", "błąd sieci (kod %1)"),
                           {Message::verbatim(std::to_string(static_cast<int>(error)))});
        }
    }();
    return ServiceError(ServiceError::Kind::connection, text);
}

ServiceError tooLarge()
{
    return unusableReply(Message(ZELVAR_TEXT("zelvar::Message", "odpowiedź jest większa niż %1 KiB"),
                                 {Message::verbatim(std::to_string(HealthApi::replyLimit / 1024))}));
}

// "5 s" for the real limit, milliseconds for the short ones of tests; each language writes its own
// unit ("5 с").
Message limitText(std::chrono::milliseconds limit)
{
    if (limit.count() % 1000 == 0)
        //: A time limit in seconds, the unit's symbol after the number.
        return Message(ZELVAR_TEXT("zelvar::Message", "%1 s"),
                       {Message::verbatim(std::to_string(limit.count() / 1000))});
    //: A time limit in milliseconds, the unit's symbol after the number.
    return Message(ZELVAR_TEXT("zelvar::Message", "%1 ms"),
                   {Message::verbatim(std::to_string(limit.count()))});
}

// Qt reports a broken transfer with codes below 100; codes above describe a status the
// service sent (407 arrives as 105, 404 as 203), and the status decides those.
bool brokeInTransfer(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError;
}

} // namespace

Message requestAbandoned()
{
    return Message(ZELVAR_TEXT("zelvar::Message", "żądanie zostało przerwane"));
}

// Joined, not resolved: one trailing slash goes, the service path is appended.
QUrl HealthApi::statsUrl(const QString& baseUrl)
{
    QUrl url = serviceUrl(baseUrl);
    const QString path = url.path();
    url.setPath(
        path.chopped(static_cast<qsizetype>(protocol::servicePath.size())) +
        QString::fromUtf8(protocol::statsPath.data(), static_cast<qsizetype>(protocol::statsPath.size())));
    return url;
}

QUrl HealthApi::serviceUrl(const QString& baseUrl)
{
    const QString base = baseUrl.endsWith(u'/') ? baseUrl.chopped(1) : baseUrl;
    // A query or fragment in the base would swallow the service path joined after it, and
    // credentials have no business in an address a stand shows and logs: only scheme, host,
    // port and path are taken. A '?' or '#' cannot stand unencoded in a path, so any one of
    // them starts a query or fragment.
    const qsizetype authorityStart = base.indexOf(QStringLiteral("//")) + 2;
    const QStringView authority =
        QStringView(base).mid(authorityStart).left(base.indexOf(u'/', authorityStart) - authorityStart);
    if (base.contains(u'?') || base.contains(u'#') || (authorityStart > 1 && authority.contains(u'@')))
        throw ServiceError(ServiceError::Kind::addressParts,
                           Message(ZELVAR_TEXT("zelvar::Message",
                                               "nieprawidłowy adres usługi „%1”: podaj tylko schemat, host, "
                                               "port i ścieżkę, bez zapytania (?), fragmentu (#) i danych "
                                               "logowania (@)"),
                                   {Message::verbatim(baseUrl.toStdString())}));
    QUrl url(base + QString::fromUtf8(protocol::servicePath), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        throw ServiceError(ServiceError::Kind::address,
                           Message(ZELVAR_TEXT("zelvar::Message", "nieprawidłowy adres usługi „%1”"),
                                   {Message::verbatim(baseUrl.toStdString())}));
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

    const QByteArray body = QByteArray::fromStdString(requestBody(input));
    QNetworkRequest request(url);
    request.setRawHeader("Content-Type", "application/json");
    // With the length known and buffering off, Qt reads the body straight from the one-shot
    // device instead of copying it into a buffer it could rewind.
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    ServiceTrust::apply(request);

    auto* upload = new OneShotUpload(body, m_client);
    QNetworkReply* reply = m_client->post(request, upload);
    upload->setParent(reply);
    exchange->reply = reply;
    // Qt stops reading the socket while this much waits unread, so a flood stays in the kernel.
    reply->setReadBufferSize(replyLimit);
    // Settled exchanges are gone from here, so a client kept for a whole day holds only its own.
    std::erase_if(m_exchanges, [](const std::weak_ptr<Exchange>& weak) { return weak.expired(); });
    m_exchanges.push_back(exchange);

    // Qt's own transfer timeout only measures inactivity; this one covers the whole exchange.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    // A coarse timer may fire up to 5 % early; a deadline must not.
    deadline->setTimerType(Qt::PreciseTimer);
    connect(deadline, &QTimer::timeout, reply, [exchange, limit = m_timeLimit] {
        exchange->abandon(
            ServiceError(ServiceError::Kind::timeout,
                         Message(ZELVAR_TEXT("zelvar::Message", "serwer nie odpowiedział w ciągu %1"),
                                 {limitText(limit)})));
    });
    deadline->start(m_timeLimit);

    connect(reply, &QNetworkReply::metaDataChanged, reply, [exchange, reply] {
        const QVariant declared = reply->header(QNetworkRequest::ContentLengthHeader);
        if (declared.isValid() && declared.toLongLong() > replyLimit)
            exchange->abandonLater(tooLarge());
    });
    // Read as it arrives, and never more than the limit and one byte.
    const auto take = [exchange, reply] {
        const qint64 room = replyLimit + 1 - exchange->body.size();
        exchange->body += reply->read(qMax<qint64>(room, 0));
        if (exchange->body.size() > replyLimit)
            exchange->abandonLater(tooLarge());
    };
    connect(reply, &QIODevice::readyRead, reply, take);

    connect(reply, &QNetworkReply::finished, reply, [exchange, reply, take] {
        reply->deleteLater();
        if (exchange->settled)
            return;
        take();
        if (exchange->settled)
            return;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QNetworkReply::NetworkError error = reply->error();
        if (!status.isValid() || brokeInTransfer(error)) {
            exchange->fail(connectionError(
                error == QNetworkReply::NoError ? QNetworkReply::UnknownNetworkError : error));
            return;
        }
        std::optional<std::string> contentType;
        if (reply->hasRawHeader("Content-Type"))
            contentType = reply->rawHeader("Content-Type").toStdString();
        try {
            exchange->succeed(readReply(status.toInt(), contentType, exchange->body.toStdString()));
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
    for (const std::weak_ptr<Exchange>& weak : std::exchange(m_exchanges, {})) {
        if (const std::shared_ptr<Exchange> exchange = weak.lock())
            exchange->abandon(connectionError(QNetworkReply::OperationCanceledError));
    }
}

} // namespace zelvar
