#include "features/HttpRequest.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTimer>

THttpTimings& HttpTimings()
{
    static THttpTimings timings;
    return timings;
}

namespace {
const QByteArray FormContentType = QByteArrayLiteral("application/x-www-form-urlencoded");

// The account scripts answer a tariff or volume text of a few bytes; an answer past this is
// no answer of theirs, and the request ends at once.
constexpr qint64 MaxHttpReplyBytes = 1024 * 1024;

// Runs the loop until it is quit; user input waits so that a click cannot re-enter the caller.
void RunLoop(QEventLoop& loop)
{
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// Opens and closes one TCP connection to the script's server: the look-up and the connection
// get their own limits, which the HTTP client does not report on its own (it signals neither
// the end of the look-up nor an established connection for a request without a body).
bool ServerReachable(const QUrl& url, const THttpTimings& timings)
{
    QTcpSocket socket;
    QEventLoop loop;
    QTimer phase;
    phase.setSingleShot(true);
    bool connected = false;
    QObject::connect(&socket, &QTcpSocket::stateChanged, &loop,
                     [&](QAbstractSocket::SocketState state) {
                         if (state == QAbstractSocket::ConnectingState)
                             phase.start(timings.ConnectMs);
                     });
    QObject::connect(&socket, &QTcpSocket::connected, &loop, [&] {
        connected = true;
        loop.quit();
    });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(&phase, &QTimer::timeout, &loop, &QEventLoop::quit);
    phase.start(timings.ResolveMs);
    const int defaultPort = url.scheme() == QLatin1String("https") ? 443 : 80;
    socket.connectToHost(url.host(), quint16(url.port(defaultPort)));
    if (socket.state() != QAbstractSocket::UnconnectedState && !connected)
        RunLoop(loop);
    socket.abort();
    return connected;
}
} // namespace

bool HttpPostEmptyForm(const QUrl& url, QByteArray& body)
{
    body.clear();
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const THttpTimings timings = HttpTimings();
    QElapsedTimer elapsed;
    elapsed.start();
    if (!ServerReachable(url, timings))
        return false;

    QNetworkAccessManager manager;
    manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, FormContentType);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = manager.post(request, QByteArray());

    QEventLoop loop;
    bool timedOut = false;
    QTimer whole;
    whole.setSingleShot(true);
    QObject::connect(&whole, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    bool tooLarge = false;
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
        if (received > MaxHttpReplyBytes && !tooLarge) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    whole.start(int(qMax<qint64>(1, timings.RequestMs - elapsed.elapsed())));
    if (!reply->isFinished())
        RunLoop(loop);
    whole.stop();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = !timedOut && !tooLarge && reply->error() == QNetworkReply::NoError &&
                    status >= 200 && status < 300;
    if (ok)
        body = reply->readAll();
    reply->deleteLater();
    return ok;
}
