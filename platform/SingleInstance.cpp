#include "platform/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#include <memory>

#include <sys/socket.h>
#include <unistd.h>

namespace {
const QString SocketName = QStringLiteral("Morvantigrade.instance");
const QString LockName = QStringLiteral("Morvantigrade.instance.lock");
constexpr int HeaderBytes = 8;

QByteArray Word(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

quint32 WordAt(const QByteArray& bytes, int offset)
{
    return qFromBigEndian<quint32>(bytes.constData() + offset);
}

// The socket is user-only already; the peer's user id is checked all the same, because what the
// text names is imported without a question.
bool PeerIsSameUser(const QLocalSocket* socket)
{
    ucred cred{};
    socklen_t len = sizeof cred;
    const auto fd = int(socket->socketDescriptor());
    if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    return cred.uid == geteuid();
}
} // namespace

TSingleInstance::TSingleInstance(QString folder, TInstanceTiming timing, QObject* parent)
    : QObject(parent), Folder(std::move(folder)), Timing(timing)
{
}

TSingleInstance::~TSingleInstance()
{
    ReleaseInstanceWindow();
}

QString TSingleInstance::DefaultInstanceFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString TSingleInstance::ServerPath() const
{
    return Folder + QLatin1Char('/') + SocketName;
}

TInstanceCheck TSingleInstance::CheckSingleInstance(const QString& commandLine)
{
    if (Folder.isEmpty())
        return TInstanceCheck::FurtherInstance;
    // A simultaneous start may make the folder between the test and the mkdir.
    if (!QFileInfo(Folder).isDir() &&
        !QDir().mkdir(Folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
        !QFileInfo(Folder).isDir())
        return TInstanceCheck::FurtherInstance;
    // Only one start at a time looks for the running instance and, finding none, takes its
    // place; without the lock a start never listens, so it cannot take a live instance's socket.
    QLockFile lock(Folder + QLatin1Char('/') + LockName);
    const bool locked = lock.tryLock(Timing.LockWaitMs);

    QLocalSocket socket;
    socket.connectToServer(ServerPath());
    if (socket.waitForConnected(Timing.ConnectWaitMs)) {
        if (locked)
            lock.unlock();
        return HandOver(socket, commandLine);
    }
    if (!locked)
        return TInstanceCheck::FurtherInstance;
    // Nobody answers at the path: what lies there is left over from an instance that ended.
    QLocalServer::removeServer(ServerPath());
    return Listen() ? TInstanceCheck::FirstInstance : TInstanceCheck::FurtherInstance;
}

TInstanceCheck TSingleInstance::HandOver(QLocalSocket& socket, const QString& commandLine)
{
    QByteArray text = commandLine.toUtf8();
    text.append('\0');
    if (quint32(text.size()) > MaxHandOverBytes)
        return TInstanceCheck::FurtherInstance;
    socket.write(Word(HandOverMarker) + Word(quint32(text.size())) + text);
    const QDeadlineTimer deadline(Timing.ReplyWaitMs);
    // Only a peer that hung up or answered otherwise leaves this start on its own; one that
    // keeps the connection open past the wait is a running instance that is busy.
    const auto notAnswered = [&socket] {
        return socket.state() == QLocalSocket::ConnectedState ? TInstanceCheck::NoReplyInTime
                                                              : TInstanceCheck::FurtherInstance;
    };
    while (socket.bytesToWrite() > 0) {
        if (deadline.hasExpired() || !socket.waitForBytesWritten(int(deadline.remainingTime())))
            return notAnswered();
    }
    while (socket.bytesAvailable() < 4) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return notAnswered();
    }
    return WordAt(socket.read(4), 0) == HandOverReply ? TInstanceCheck::HandedOver
                                                      : TInstanceCheck::FurtherInstance;
}

bool TSingleInstance::Listen()
{
    InstanceServer = new QLocalServer(this);
    InstanceServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!InstanceServer->listen(ServerPath())) {
        delete InstanceServer;
        InstanceServer = nullptr;
        return false;
    }
    connect(InstanceServer, &QLocalServer::newConnection, this,
            &TSingleInstance::AcceptConnections);
    return true;
}

void TSingleInstance::SetHandOverHandler(std::function<void(const QString&)> handler)
{
    Handler = std::move(handler);
}

bool TSingleInstance::IsListening() const
{
    return InstanceServer != nullptr && InstanceServer->isListening();
}

void TSingleInstance::ReleaseInstanceWindow()
{
    if (InstanceServer == nullptr)
        return;
    InstanceServer->close();
    delete InstanceServer;
    InstanceServer = nullptr;
}

void TSingleInstance::AcceptConnections()
{
    while (InstanceServer != nullptr && InstanceServer->hasPendingConnections()) {
        QLocalSocket* socket = InstanceServer->nextPendingConnection();
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerIsSameUser(socket)) {
            socket->abort();
            continue;
        }
        auto* timeout = new QTimer(socket);
        timeout->setSingleShot(true);
        connect(timeout, &QTimer::timeout, socket, &QLocalSocket::abort);
        timeout->start(Timing.ReceiveWaitMs);
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this,
                [this, socket, timeout, buffer] { ReadMessage(socket, timeout, *buffer); });
        if (socket->bytesAvailable() > 0)
            ReadMessage(socket, timeout, *buffer);
    }
}

void TSingleInstance::ReadMessage(QLocalSocket* socket, QTimer* timeout, QByteArray& buffer)
{
    buffer += socket->readAll();
    if (buffer.size() < HeaderBytes)
        return;
    const quint32 count = WordAt(buffer, 4);
    // Anything but a hand-over of ours gets no reply: the sender then starts on its own.
    if (WordAt(buffer, 0) != HandOverMarker || count == 0 || count > MaxHandOverBytes) {
        socket->abort();
        return;
    }
    if (quint32(buffer.size() - HeaderBytes) < count)
        return;
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    timeout->stop();
    QByteArray text = buffer.mid(HeaderBytes, qsizetype(count));
    buffer.clear();
    const qsizetype end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);

    // The sender ends only after the command line has been handled (or queued); the handler may
    // run the event loop, so the socket may be gone when it returns.
    QPointer<QLocalSocket> guard(socket);
    if (Handler)
        Handler(QString::fromUtf8(text));
    if (guard.isNull() || guard->state() != QLocalSocket::ConnectedState)
        return;
    guard->write(Word(HandOverReply));
    guard->disconnectFromServer();
}
