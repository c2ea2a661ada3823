/*
 * Serves HTTP/1.1 on the loopback address for tests. The constructor picks a plain or TLS listener
 * on a port the system chooses. OnConnection adopts each accepted socket and gives it a byte
 * buffer in Pending. OnReadable cuts whole requests out of that buffer, records them in Received
 * and picks an answer: a route for the path first, else the next scripted response, else the
 * default. Answer writes one response with Content-Length and Connection: close, then disconnects.
 * A socket's buffer is dropped when it disconnects.
 */
#include "tests/support/HttpTestServer.h"

#include "tests/support/TestCertificates.h"

#include <QHostAddress>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {
// Only the three statuses named here get their usual reason phrase; any other status, such as 302,
// is sent with the phrase "Status".
QByteArray ReasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}
} // namespace

THttpTestServer::THttpTestServer(bool tls, bool selfSigned) : Tls(tls)
{
    if (tls) {
        // A QSslServer's connection is ready to take only once its handshake is done, which
        // pendingConnectionAvailable signals, so both branches end in OnConnection.
        auto* server = new QSslServer(this);
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        const TTestCertificate& certificate = selfSigned ? TestPki().Untrusted : TestPki().Server;
        config.setLocalCertificate(QSslCertificate(QByteArray::fromStdString(certificate.CertPem)));
        config.setPrivateKey(QSslKey(QByteArray::fromStdString(certificate.KeyPem), QSsl::Ec));
        // Clients are not asked for a certificate of their own.
        config.setPeerVerifyMode(QSslSocket::VerifyNone);
        server->setSslConfiguration(config);
        connect(server, &QTcpServer::pendingConnectionAvailable, this, [this] { OnConnection(); });
        Server = server;
    } else {
        Server = new QTcpServer(this);
        connect(Server, &QTcpServer::newConnection, this, [this] { OnConnection(); });
    }
    // Port 0 lets the system choose a free port, which Port() reads back; after a failed listen
    // Port() gives 0.
    Server->listen(QHostAddress::LocalHost, 0);
}

THttpTestServer::~THttpTestServer() = default;

quint16 THttpTestServer::Port() const
{
    return Server->serverPort();
}

QString THttpTestServer::BaseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(Tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(Port());
}

void THttpTestServer::Enqueue(const THttpTestResponse& response)
{
    Script.push_back(response);
}

void THttpTestServer::SetDefaultResponse(const THttpTestResponse& response)
{
    Default = response;
}

void THttpTestServer::SetRoute(const QByteArray& path, const THttpTestRoute& route)
{
    Routes.insert(path, route);
}

void THttpTestServer::OnConnection()
{
    // One signal may stand for several queued connections, so all of them are taken. Reparenting
    // ties a socket that never disconnects to the server's lifetime.
    while (QTcpSocket* socket = Server->nextPendingConnection()) {
        socket->setParent(this);
        Pending.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            Pending.remove(socket);
            socket->deleteLater();
        });
    }
}

void THttpTestServer::OnReadable(QTcpSocket* socket)
{
    QByteArray& buffer = Pending[socket];
    buffer += socket->readAll();
    // One read may carry several pipelined requests, so this loops; it returns as soon as the next
    // request's headers or body are incomplete and leaves those bytes buffered.
    for (;;) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        THttpTestRequest request;
        // Lines are split at LF and trimmed() drops the CR. Example: "GET /a?x=1 HTTP/1.1" gives
        // Method "GET", Target "/a?x=1", Path "/a", Query "x=1".
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
        request.Method = start.value(0);
        request.Target = start.value(1);
        const qsizetype q = request.Target.indexOf('?');
        request.Path = q < 0 ? request.Target : request.Target.left(q);
        request.Query = q < 0 ? QByteArray() : request.Target.mid(q + 1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            // Lines without a colon, or starting with one, are skipped; a repeated header keeps
            // its last value.
            if (colon > 0)
                request.Headers.insert(lines[i].left(colon).trimmed().toLower(),
                                       lines[i].mid(colon + 1).trimmed());
        }
        // A missing or unparsable Content-Length means an empty body. Example: headers ending at
        // offset 40 with Content-Length 5 need 49 bytes buffered before the request is taken.
        const int length = request.Headers.value("content-length", "0").toInt();
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.Body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);
        Received.append(request);

        // Routes match Path without the query, and a matched route leaves the script untouched, so
        // scripted answers go only to requests of unrouted paths.
        THttpTestResponse response = Default;
        const THttpTestRoute route = Routes.value(request.Path);
        if (Routes.contains(request.Path)) {
            response = route.Response;
        } else if (!Script.empty()) {
            response = Script.front();
            Script.pop_front();
        }
        // The request stays recorded, but this connection gets nothing and stays open; parsing
        // goes on with any bytes after it.
        if (response.NoAnswer)
            continue;
        if (response.DelayMs > 0) {
            // The guard turns null if the socket is deleted after disconnecting during the delay,
            // so nothing is written to a freed socket.
            QPointer<QTcpSocket> guard(socket);
            QTimer::singleShot(response.DelayMs, this, [this, guard, response, route] {
                if (guard)
                    Answer(guard, response, route);
            });
        } else {
            Answer(socket, response, route);
        }
    }
}

// Scripted and default answers get an empty route, so their type is text/html with no extra
// headers. Closing after each answer leaves a single request per connection for clients that
// honour Connection: close.
void THttpTestServer::Answer(QTcpSocket* socket, const THttpTestResponse& response,
                             const THttpTestRoute& form)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.Status) + ' ' +
                     ReasonOf(response.Status) + "\r\n";
    out += "Content-Type: " + form.ContentType + "\r\n";
    for (const auto& [name, value] : form.Headers)
        out += name + ": " + value + "\r\n";
    out += "Content-Length: " + QByteArray::number(response.Body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += response.Body;
    socket->write(out);
    socket->disconnectFromHost();
}
