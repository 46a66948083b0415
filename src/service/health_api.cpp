#include "health_api.h"

#include "network_client.h"
#include "wire/health_api_exception.h"
#include "wire/protocol.h"
#include "wire/quoted_name.h"
#include "wire/reply_reader.h"
#include "wire/request_body.h"
#include "wire/service_error.h"

#include <QPromise>
#include <QUrl>

namespace zelvar {

// One exchange in flight. Whichever comes first settles it: the reply, the deadline, a reply
// too large to be a result, or close.
struct HealthApi::Exchange
{
    QPromise<ZelvarResult> promise;
    HttpClient::Exchange id = 0;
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

namespace {

ServiceError connectionError(const HttpOutcome& outcome)
{
    const auto text = [&outcome]() -> Message {
        switch (outcome.broke) {
        case HttpBreak::refused:
            return Message(ZELVAR_TEXT("zelvar::Message", "serwer odmówił połączenia"));
        case HttpBreak::closed:
            return Message(ZELVAR_TEXT("zelvar::Message", "serwer zamknął połączenie"));
        case HttpBreak::closedWithoutReply:
            return Message(ZELVAR_TEXT("zelvar::Message", "serwer zamknął połączenie bez odpowiedzi"));
        case HttpBreak::hostNotFound:
            return Message(ZELVAR_TEXT("zelvar::Message", "nie znaleziono serwera"));
        case HttpBreak::timedOut:
            return Message(ZELVAR_TEXT("zelvar::Message", "serwer nie odpowiada"));
        case HttpBreak::cancelled:
            return requestAbandoned();
        case HttpBreak::tlsRefused:
            return Message(ZELVAR_TEXT("zelvar::Message", "nie udało się nawiązać bezpiecznego połączenia"));
        case HttpBreak::networkDown:
            return Message(ZELVAR_TEXT("zelvar::Message", "sieć jest niedostępna"));
        case HttpBreak::unknownProtocol:
            return Message(ZELVAR_TEXT("zelvar::Message", "nieobsługiwany protokół"));
        case HttpBreak::none:
        case HttpBreak::other:
        case HttpBreak::tooLarge:
        case HttpBreak::deadline:
            break;
        }
        return Message(ZELVAR_TEXT("zelvar::Message", "błąd sieci (kod %1)"),
                       {Message::verbatim(std::to_string(outcome.transportCode))});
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

HealthApi::HealthApi(QString baseUrl, QObject* parent) : QObject(parent), m_baseUrl(std::move(baseUrl))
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

    HttpPost request;
    request.url = url;
    request.body = QByteArray::fromStdString(requestBody(input));
    request.replyLimit = replyLimit;
    request.deadline = m_timeLimit;
    request.sendOnce = true;
    if (!m_client)
        m_client = std::make_unique<NetworkClient>();
    exchange->id = m_client->post(request, [exchange, limit = m_timeLimit](const HttpOutcome& outcome) {
        switch (outcome.broke) {
        case HttpBreak::none:
            break;
        case HttpBreak::deadline:
            exchange->fail(
                ServiceError(ServiceError::Kind::timeout,
                             Message(ZELVAR_TEXT("zelvar::Message", "serwer nie odpowiedział w ciągu %1"),
                                     {limitText(limit)})));
            return;
        case HttpBreak::tooLarge:
            exchange->fail(tooLarge());
            return;
        default:
            exchange->fail(connectionError(outcome));
            return;
        }
        try {
            std::optional<std::string> contentType;
            if (outcome.contentType)
                contentType = outcome.contentType->toStdString();
            exchange->succeed(readReply(outcome.status, contentType, outcome.body.toStdString()));
        } catch (const HealthApiException& failure) {
            exchange->fail(failure);
        } catch (const ServiceError& failure) {
            exchange->fail(failure);
        }
    });
    // Settled exchanges are gone from here, so a client kept for a whole day holds only its own.
    std::erase_if(m_exchanges, [](const std::weak_ptr<Exchange>& weak) { return weak.expired(); });
    m_exchanges.push_back(exchange);
    return future;
}

void HealthApi::close()
{
    for (const std::weak_ptr<Exchange>& weak : std::exchange(m_exchanges, {})) {
        if (const std::shared_ptr<Exchange> exchange = weak.lock()) {
            HttpOutcome abandoned;
            abandoned.broke = HttpBreak::cancelled;
            exchange->fail(connectionError(abandoned));
            if (m_client)
                m_client->abort(exchange->id);
        }
    }
}

} // namespace zelvar
