#include "scripted_http_server.h"

#include <QTcpSocket>

ScriptedHttpServer::ScriptedHttpServer(QObject* parent) : QObject(parent)
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
        }
    });
}

QString ScriptedHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void ScriptedHttpServer::respond(int status, const QByteArray& contentType, const QByteArray& body)
{
    QByteArray raw = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n";
    if (!contentType.isNull())
        raw += "Content-Type: " + contentType + "\r\n";
    raw += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    m_response = raw;
}

QByteArray ScriptedHttpServer::lastRequestHead() const
{
    const QByteArray request = m_requests.value(m_requests.size() - 1);
    return request.left(request.indexOf("\r\n\r\n"));
}

QByteArray ScriptedHttpServer::lastRequestBody() const
{
    const QByteArray request = m_requests.value(m_requests.size() - 1);
    return request.mid(request.indexOf("\r\n\r\n") + 4);
}

// Waits for the whole request (head and declared body) before answering.
void ScriptedHttpServer::serve(QTcpSocket* socket)
{
    QByteArray buffered = socket->property("buffered").toByteArray() + socket->readAll();
    socket->setProperty("buffered", buffered);
    const qsizetype headEnd = buffered.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    qsizetype length = 0;
    for (const QByteArray& line : buffered.left(headEnd).split('\n')) {
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    }
    if (buffered.size() < headEnd + 4 + length)
        return;
    m_requests.append(buffered);
    socket->setProperty("buffered", QByteArray());
    emit requestReceived();
    if (m_holding) {
        m_held.append(socket);
        return;
    }
    if (m_closeAfterRead) {
        socket->disconnectFromHost();
        return;
    }
    if (m_response.isEmpty())
        return;
    socket->write(m_response);
    if (m_streamChunk.isEmpty()) {
        socket->disconnectFromHost();
        return;
    }
    connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { feed(socket); });
    feed(socket);
}

void ScriptedHttpServer::stream(const QByteArray& head, const QByteArray& chunk)
{
    m_response = head;
    m_streamChunk = chunk;
}

// Keeps a little queued ahead of the client, so the stream goes only as fast as it reads, and
// stops at a bound far past what any client should take. Wine's sockets take whatever is sent at
// once, and a stream without end then keeps this thread's loop too busy for the client sharing
// it to see a byte; a client that does not stop reading still shows, as a wait on a stream that
// no longer comes.
void ScriptedHttpServer::feed(QTcpSocket* socket)
{
    constexpr qint64 bound = 4 * 1024 * 1024;
    qint64 sent = socket->property("streamed").toLongLong();
    while (socket->state() == QAbstractSocket::ConnectedState && sent < bound &&
           socket->bytesToWrite() < 4 * m_streamChunk.size())
        sent += socket->write(m_streamChunk);
    socket->setProperty("streamed", sent);
}

void ScriptedHttpServer::release()
{
    m_holding = false;
    for (const QPointer<QTcpSocket>& socket : std::exchange(m_held, {})) {
        if (socket && socket->state() == QAbstractSocket::ConnectedState && !m_response.isEmpty()) {
            socket->write(m_response);
            socket->disconnectFromHost();
        }
    }
}
