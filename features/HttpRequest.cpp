#include "features/HttpRequest.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

THttpTimings& HttpTimings()
{
    static THttpTimings timings;
    return timings;
}

namespace {
const QByteArray FormContentType = QByteArrayLiteral("application/x-www-form-urlencoded");

// Runs the loop until it is quit; user input waits so that a click cannot re-enter the caller.
void RunLoop(QEventLoop& loop)
{
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
} // namespace

bool HttpPostEmptyForm(const QUrl& url, QByteArray& body)
{
    body.clear();
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const THttpTimings timings = HttpTimings();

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
    QTimer phase; // first the look-up, then the connection
    phase.setSingleShot(true);
    auto abortOnTimeout = [&] {
        timedOut = true;
        reply->abort();
    };
    QObject::connect(&whole, &QTimer::timeout, &loop, abortOnTimeout);
    QObject::connect(&phase, &QTimer::timeout, &loop, abortOnTimeout);
    QObject::connect(reply, &QNetworkReply::socketStartedConnecting, &loop,
                     [&] { phase.start(timings.ConnectMs); });
    QObject::connect(reply, &QNetworkReply::requestSent, &loop, [&] { phase.stop(); });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    whole.start(timings.RequestMs);
    phase.start(timings.ResolveMs);
    if (!reply->isFinished())
        RunLoop(loop);
    whole.stop();
    phase.stop();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok =
        !timedOut && reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    if (ok)
        body = reply->readAll();
    reply->deleteLater();
    return ok;
}

QString ResolveHostAddressBounded(const QString& hostName)
{
    const QString name = hostName.trimmed();
    if (name.isEmpty())
        return {};
    QHostAddress literal;
    if (literal.setAddress(name))
        return literal.protocol() == QAbstractSocket::IPv4Protocol ? literal.toString() : QString();

    QEventLoop loop;
    QString address;
    bool done = false;
    QObject receiver;
    const int id = QHostInfo::lookupHost(name, &receiver, [&](const QHostInfo& info) {
        for (const QHostAddress& a : info.addresses()) {
            if (a.protocol() == QAbstractSocket::IPv4Protocol) {
                address = a.toString();
                break;
            }
        }
        done = true;
        loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(HttpTimings().ResolveMs);
    if (!done)
        RunLoop(loop);
    // A late answer must not reach the finished loop: the receiver dies with this frame.
    QHostInfo::abortHostLookup(id);
    return address;
}
