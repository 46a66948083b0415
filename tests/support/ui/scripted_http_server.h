#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

// A loopback HTTP server that answers every request with the bytes it is told to, or stays
// silent, and keeps every request it received, raw, for the test to inspect.
class ScriptedHttpServer : public QObject
{
    Q_OBJECT

public:
    explicit ScriptedHttpServer(QObject* parent = nullptr);

    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }
    [[nodiscard]] QString baseUrl() const;

    // The next replies: a whole HTTP response, or an empty array for silence.
    void setResponse(const QByteArray& raw) { m_response = raw; }
    void respond(int status, const QByteArray& contentType, const QByteArray& body);
    void staySilent() { m_response.clear(); }
    // Reads each request, then closes the connection without a byte of reply.
    void closeAfterRead() { m_closeAfterRead = true; }
    // Sends the head, then the chunk again and again for as long as the client reads (up to 4 MiB).
    void stream(const QByteArray& head, const QByteArray& chunk);
    // Holds replies back until release(), to let a test act while a request is under way.
    void holdReplies() { m_holding = true; }
    void release();

    [[nodiscard]] const QList<QByteArray>& requests() const { return m_requests; }
    [[nodiscard]] QByteArray lastRequestHead() const;
    [[nodiscard]] QByteArray lastRequestBody() const;

signals:
    void requestReceived();

private:
    void serve(QTcpSocket* socket);
    void feed(QTcpSocket* socket);

    QTcpServer m_server;
    QByteArray m_response;
    QList<QByteArray> m_requests;
    bool m_holding = false;
    bool m_closeAfterRead = false;
    QByteArray m_streamChunk;
    QList<QPointer<QTcpSocket>> m_held;
};
