#pragma once
// A small HTTP/1.1 server on 127.0.0.1 (ephemeral port) for tests of the account scripts: it
// records every request and answers with scripted responses, in order. It runs on the thread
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

class THttpTestServer : public QObject
{
public:
    THttpTestServer();
    ~THttpTestServer() override;

    quint16 Port() const;
    // "http://127.0.0.1:<port>"
    QString BaseUrl() const;

    // Answers for the next requests, in order; after the script ends, the default answer.
    void Enqueue(const THttpTestResponse& response);
    void SetDefaultResponse(const THttpTestResponse& response);

    const QList<THttpTestRequest>& Requests() const { return Received; }
    void ClearRequests() { Received.clear(); }

private:
    void OnConnection();
    void OnReadable(QTcpSocket* socket);
    void Answer(QTcpSocket* socket, const THttpTestResponse& response);

    QTcpServer* Server = nullptr;
    std::deque<THttpTestResponse> Script;
    THttpTestResponse Default;
    QList<THttpTestRequest> Received;
    QMap<QTcpSocket*, QByteArray> Pending;
};
