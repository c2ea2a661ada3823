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

// One request in work: its objects hang below it, and it goes once it has told its end.
class THttpFormPost : public QObject
{
public:
    THttpFormPost(QObject* context, const QUrl& url, THttpDone done)
        : QObject(context), Url(url), Timings(HttpTimings()), Done(std::move(done))
    {
        Elapsed.start();
    }

    // Opens and closes one TCP connection to the script's server first: the look-up and the
    // connection get their own limits, which the HTTP client does not report on its own (it
    // signals neither the end of the look-up nor an established connection for a request
    // without a body).
    void Start()
    {
        auto* socket = new QTcpSocket(this);
        auto* phase = new QTimer(this);
        phase->setSingleShot(true);
        connect(socket, &QTcpSocket::stateChanged, this,
                [this, phase](QAbstractSocket::SocketState state) {
                    if (state == QAbstractSocket::ConnectingState)
                        phase->start(Timings.ConnectMs);
                });
        connect(socket, &QTcpSocket::connected, this, [this, socket, phase] {
            Reached = true;
            phase->stop();
            socket->abort();
            Post();
        });
        connect(socket, &QTcpSocket::errorOccurred, this, [this] {
            if (!Reached)
                Finish(false, {});
        });
        connect(phase, &QTimer::timeout, this, [this, socket] {
            socket->abort();
            Finish(false, {});
        });
        phase->start(Timings.ResolveMs);
        const int defaultPort = Url.scheme() == QLatin1String("https") ? 443 : 80;
        socket->connectToHost(Url.host(), quint16(Url.port(defaultPort)));
    }

private:
    void Post()
    {
        if (Ended)
            return;
        auto* manager = new QNetworkAccessManager(this);
        manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkRequest request(Url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, FormContentType);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::AlwaysNetwork);
        QNetworkReply* reply = manager->post(request, QByteArray());
        auto* whole = new QTimer(this);
        whole->setSingleShot(true);
        connect(whole, &QTimer::timeout, this, [this, reply] {
            TimedOut = true;
            reply->abort();
        });
        connect(reply, &QNetworkReply::downloadProgress, this,
                [this, reply](qint64 received, qint64) {
                    if (received > MaxHttpReplyBytes && !TooLarge) {
                        TooLarge = true;
                        reply->abort();
                    }
                });
        connect(reply, &QNetworkReply::finished, this, [this, reply, whole] {
            whole->stop();
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const bool ok = !TimedOut && !TooLarge && reply->error() == QNetworkReply::NoError &&
                            status >= 200 && status < 300;
            Finish(ok, ok ? reply->readAll() : QByteArray());
        });
        whole->start(int(qMax<qint64>(1, Timings.RequestMs - Elapsed.elapsed())));
    }

    void Finish(bool ok, const QByteArray& body)
    {
        if (Ended)
            return;
        Ended = true;
        deleteLater();
        Done(ok, body);
    }

    const QUrl Url;
    const THttpTimings Timings;
    THttpDone Done;
    QElapsedTimer Elapsed;
    bool Ended = false;
    bool Reached = false;
    bool TimedOut = false;
    bool TooLarge = false;
};
} // namespace

void HttpPostEmptyFormAsync(const QUrl& url, QObject* context, THttpDone done)
{
    if (!url.isValid() || url.host().isEmpty()) {
        QTimer::singleShot(0, context, [done = std::move(done)] { done(false, QByteArray()); });
        return;
    }
    (new THttpFormPost(context, url, std::move(done)))->Start();
}

bool HttpPostEmptyForm(const QUrl& url, QByteArray& body)
{
    body.clear();
    if (!url.isValid() || url.host().isEmpty())
        return false;
    QEventLoop loop;
    bool ended = false;
    bool ok = false;
    HttpPostEmptyFormAsync(url, &loop, [&](bool success, const QByteArray& answer) {
        ended = true;
        ok = success;
        body = answer;
        loop.quit();
    });
    // The account queries' and the partner request's callers (status bar, run, settings, link
    // list) wait for the answer; user input waits meanwhile so that a click cannot re-enter them.
    if (!ended)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return ok;
}
