#pragma once
// A small HTTP/1.1 server on 127.0.0.1 (ephemeral port) for tests of the account scripts and the
// web tabs: it records every request and answers with scripted responses, in order, or by path;
// optionally over TLS with the test CA's server certificate. It runs on the thread
// that created it and is served by whatever event loop runs there (the client's local loop too).
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <deque>

class QTcpServer;
class QTcpSocket;

struct THttpTestRequest {
    QByteArray Method;
    QByteArray Target; // path and query as sent
    QByteArray Path;
    QByteArray Query;                     // without "?"
    QMap<QByteArray, QByteArray> Headers; // names in lower case
    QByteArray Body;
};

struct THttpTestResponse {
    int Status = 200;
    QByteArray Body;
    int DelayMs = 0;       // wait before answering
    bool NoAnswer = false; // keep the connection open and never answer
};

// The answer of a path: the response with its type and further header lines.
struct THttpTestRoute {
    THttpTestResponse Response;
    QByteArray ContentType = "text/html";
    QList<QPair<QByteArray, QByteArray>> Headers;
};

class THttpTestServer : public QObject
{
public:
    // tls: HTTPS with the test CA's server certificate (TestPki()), or with the self-signed
    // one when selfSigned.
    explicit THttpTestServer(bool tls = false, bool selfSigned = false);
    ~THttpTestServer() override;

    quint16 Port() const;
    // "http://127.0.0.1:<port>" ("https://" with TLS)
    QString BaseUrl() const;

    // Answers for the next requests, in order; after the script ends, the default answer.
    void Enqueue(const THttpTestResponse& response);
    void SetDefaultResponse(const THttpTestResponse& response);
    // The answer to every request of this path (before the script and the default).
    void SetRoute(const QByteArray& path, const THttpTestRoute& route);

    const QList<THttpTestRequest>& Requests() const { return Received; }
    void ClearRequests() { Received.clear(); }

private:
    void OnConnection();
    void OnReadable(QTcpSocket* socket);
    void Answer(QTcpSocket* socket, const THttpTestResponse& response,
                const THttpTestRoute& form = {});

    QTcpServer* Server = nullptr;
    std::deque<THttpTestResponse> Script;
    THttpTestResponse Default;
    QMap<QByteArray, THttpTestRoute> Routes;
    bool Tls = false;
    QList<THttpTestRequest> Received;
    QMap<QTcpSocket*, QByteArray> Pending;
};
