/*
 * Carries POST exchanges over Qt Network, each held in a map under its number from post() until it
 * ends. The reply's signals, the deadline timer and abort() all lead to end(), which takes the
 * entry out, copies the outcome and queues the caller's callback on the context object. As the
 * entry goes first, the first ending wins and later ones find nothing. The thread that posts needs
 * a running event loop, since signals, the deadline and callbacks all arrive through it.
 */
#include "qt_http_client.h"

#include "one_shot_upload.h"
#include "service_trust.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace zelvar {

// What one exchange carries between its signals. The map owns it, while the reply belongs to the
// manager until end() releases it.
struct QtHttpClient::Transfer
{
    // Turns null if the reply is deleted first, which end() and the destructor check for.
    QPointer<QNetworkReply> reply;
    Finished finished;
    qint64 limit = 0;
    // Qt ends a reply silent past the request's inactivity limit as cancelled.
    bool silenceLimited = false;
    // Gathered by take(); it may hold one byte more than the limit, which is how an overrun shows.
    QByteArray body;
};

namespace {

HttpBreak breakOf(QNetworkReply::NetworkError error, bool silenceLimited)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return HttpBreak::refused;
    case QNetworkReply::RemoteHostClosedError:
        return HttpBreak::closed;
    case QNetworkReply::ContentReSendError:
        return HttpBreak::closedWithoutReply;
    case QNetworkReply::HostNotFoundError:
        return HttpBreak::hostNotFound;
    case QNetworkReply::TimeoutError:
        return HttpBreak::timedOut;
    case QNetworkReply::OperationCanceledError:
        // An abort from end() is not seen here: the exchange has left the map by then, so the
        // finished handler returns early. With an inactivity limit set, a cancel is therefore read
        // as silence that lasted too long.
        return silenceLimited ? HttpBreak::timedOut : HttpBreak::cancelled;
    case QNetworkReply::SslHandshakeFailedError:
        return HttpBreak::tlsRefused;
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return HttpBreak::networkDown;
    case QNetworkReply::ProtocolUnknownError:
        return HttpBreak::unknownProtocol;
    default:
        return HttpBreak::other;
    }
}

// Qt reports a broken transfer with codes below 100; codes above describe a status the
// service sent (407 arrives as 105, 404 as 203), and the status decides those.
bool brokeInTransfer(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError;
}

} // namespace

QtHttpClient::QtHttpClient() : m_context(std::make_unique<QObject>())
{}

QtHttpClient::~QtHttpClient()
{
    // Callbacks already queued hold a weak reference to this flag and give up once it has expired.
    m_alive.reset();
    for (const auto& [exchange, transfer] : m_transfers) {
        if (QNetworkReply* reply = transfer->reply) {
            // abort() can emit finished at once, and its handler would take entries out of the map
            // this loop is walking.
            QObject::disconnect(reply, nullptr, m_context.get(), nullptr);
            if (!reply->isFinished())
                reply->abort();
        }
    }
    m_transfers.clear();
    // Inside one of its own callbacks the context is in the middle of delivering it: it goes once
    // that is over. The manager goes now, with every reply.
    if (m_telling)
        m_context.release()->deleteLater();
}

HttpClient::Exchange QtHttpClient::post(const HttpPost& request, Finished finished)
{
    if (!m_manager)
        m_manager = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest out(request.url);
    out.setRawHeader("Content-Type", request.contentType);
    if (!request.bearerToken.isEmpty())
        out.setRawHeader("Authorization", "Bearer " + request.bearerToken);
    out.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    out.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    out.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    out.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    out.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    out.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    if (request.inactivity.count() > 0)
        out.setTransferTimeout(static_cast<int>(request.inactivity.count()));
    ServiceTrust::apply(out);

    QNetworkReply* reply = nullptr;
    if (request.sendOnce) {
        // With the length known and buffering off, Qt reads the body straight from the one-shot
        // device instead of copying it into a buffer it could rewind.
        out.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
        out.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        auto* upload = new OneShotUpload(request.body, m_manager.get());
        reply = m_manager->post(out, upload);
        // Qt reads from the device while it sends, so it must last as long as the reply and then
        // go with it.
        upload->setParent(reply);
    } else {
        reply = m_manager->post(out, request.body);
    }
    // Qt stops reading the socket while this much waits unread, so a flood stays in the kernel.
    reply->setReadBufferSize(request.replyLimit);

    const Exchange exchange = ++m_last;
    auto transfer = std::make_unique<Transfer>();
    transfer->reply = reply;
    transfer->finished = std::move(finished);
    transfer->limit = request.replyLimit;
    transfer->silenceLimited = request.inactivity.count() > 0;
    // Stored before the signals are connected, because each handler looks its exchange up here and
    // does nothing without it.
    m_transfers.emplace(exchange, std::move(transfer));

    QObject* context = m_context.get();
    if (request.deadline.count() > 0) {
        // Qt's own transfer timeout only measures inactivity; this one covers the whole exchange.
        auto* deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        // A coarse timer may fire up to 5 % early; a deadline must not.
        deadline->setTimerType(Qt::PreciseTimer);
        // The timer is a child of the reply, so it goes with the reply when the exchange ends
        // earlier.
        QObject::connect(deadline, &QTimer::timeout, context,
                         [this, exchange] { end(exchange, Stop::now, HttpBreak::deadline); });
        deadline->start(request.deadline);
    }
    QObject::connect(reply, &QNetworkReply::metaDataChanged, context, [this, exchange] {
        const auto found = m_transfers.find(exchange);
        if (found == m_transfers.end())
            return;
        // A declared length can end the exchange before the body arrives: with a limit of 65536,
        // 65536 passes and 65537 ends it. Without the header, the count in take() decides.
        const QVariant declared = found->second->reply->header(QNetworkRequest::ContentLengthHeader);
        if (declared.isValid() && declared.toLongLong() > found->second->limit)
            end(exchange, Stop::later, HttpBreak::tooLarge);
    });
    QObject::connect(reply, &QIODevice::readyRead, context, [this, exchange] {
        const auto found = m_transfers.find(exchange);
        if (found != m_transfers.end() && !take(*found->second))
            end(exchange, Stop::later, HttpBreak::tooLarge);
    });
    QObject::connect(reply, &QNetworkReply::finished, context, [this, exchange] {
        const auto found = m_transfers.find(exchange);
        if (found == m_transfers.end())
            return;
        Transfer& transfer = *found->second;
        // The last bytes may still be unread when the reply finishes, so they are taken before the
        // result is judged.
        if (!take(transfer)) {
            end(exchange, Stop::finished, HttpBreak::tooLarge);
            return;
        }
        // A status alone is not enough. A 404 arrives as error 203 and counts as a whole reply,
        // told as `none` with status 404; a connection closed midway may have a status too, but
        // its error 2 makes it `closed`.
        const bool answered = transfer.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        const QNetworkReply::NetworkError error = transfer.reply->error();
        if (answered && !brokeInTransfer(error)) {
            end(exchange, Stop::finished, HttpBreak::none);
            return;
        }
        // A reply that finished with neither a status nor an error still has to be told as broken:
        // it becomes `other` with code 99.
        const QNetworkReply::NetworkError broken =
            error == QNetworkReply::NoError ? QNetworkReply::UnknownNetworkError : error;
        end(exchange, Stop::finished, breakOf(broken, transfer.silenceLimited), static_cast<int>(broken));
    });
    return exchange;
}

void QtHttpClient::abort(Exchange exchange)
{
    end(exchange, Stop::now, std::nullopt);
}

bool QtHttpClient::take(Transfer& transfer)
{
    // Room for one byte past the limit is what reveals an overrun. With a limit of 100 and 100
    // bytes held, room is 1, and a further byte makes 101 and returns false; after that room is 0
    // and nothing more is read.
    const qint64 room = transfer.limit + 1 - transfer.body.size();
    transfer.body += transfer.reply->read(qMax<qint64>(room, 0));
    return transfer.body.size() <= transfer.limit;
}

void QtHttpClient::end(Exchange exchange, Stop stop, std::optional<HttpBreak> tell, int transportCode)
{
    // An unknown number, or one already ended, yields an empty node, so a repeated abort() is
    // harmless.
    auto node = m_transfers.extract(exchange);
    if (node.empty())
        return;
    const std::unique_ptr<Transfer> transfer = std::move(node.mapped());
    QNetworkReply* reply = transfer->reply;
    std::optional<HttpOutcome> outcome;
    // The outcome is copied out before the reply is aborted or released, as the callback runs
    // later, when the reply may be gone.
    if (tell && reply) {
        outcome.emplace();
        outcome->broke = *tell;
        outcome->transportCode = transportCode;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        outcome->status = status.isValid() ? status.toInt() : 0;
        if (reply->hasRawHeader("Content-Type"))
            outcome->contentType = reply->rawHeader("Content-Type");
        outcome->body = transfer->body;
    }
    if (reply) {
        if (stop == Stop::now && !reply->isFinished()) {
            reply->abort();
        } else if (stop == Stop::later) {
            // Posted to the reply ahead of its deleteLater(), so it runs while the reply still
            // exists.
            QMetaObject::invokeMethod(
                reply,
                [reply] {
                    if (!reply->isFinished())
                        reply->abort();
                },
                Qt::QueuedConnection);
        }
        reply->deleteLater();
    }
    if (!outcome)
        return;
    QMetaObject::invokeMethod(
        m_context.get(),
        [this, alive = std::weak_ptr<bool>(m_alive), finished = std::move(transfer->finished),
         outcome = std::move(*outcome)] {
            // Checked before any member is touched, since `this` may no longer exist.
            if (alive.expired())
                return;
            // Tells the destructor, should the callback destroy the client, to leave the context
            // to deleteLater().
            m_telling = true;
            finished(outcome);
            // The callback may have destroyed the client, and the member with it.
            if (!alive.expired())
                m_telling = false;
        },
        Qt::QueuedConnection);
}

} // namespace zelvar
