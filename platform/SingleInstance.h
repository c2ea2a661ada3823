#pragma once
// One running instance per user: a second start hands its whole command line to the running
// instance over a local socket in the user's runtime folder and ends without showing anything.
// The socket is reachable by the user only (the folder is the user's, the socket user-only, and
// the receiver checks the peer's user id). A lock file in the same folder orders simultaneous
// starts, so only one of them becomes the running instance. Main thread only.
//
// Hand-over message: the marker, the byte count (the text's UTF-8 length plus one) and the
// text with a terminating zero byte; the running instance answers with the reply after it has
// handled the text. Numbers are 32-bit big-endian.
#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;
class QTimer;

inline constexpr quint32 HandOverMarker = 0x4D56484FU; // "MVHO"
inline constexpr quint32 HandOverReply = 0x4D564F4BU;  // "MVOK"
// A longer message is not a command line of ours.
inline constexpr quint32 MaxHandOverBytes = 4U * 1024U * 1024U;

struct TInstanceTiming {
    int LockWaitMs = 10000;    // for a simultaneous start to finish its own check
    int ConnectWaitMs = 2000;  // for the running instance's socket to accept
    int ReplyWaitMs = 60000;   // for the running instance to handle the command line
    int ReceiveWaitMs = 10000; // for a connected peer to send its whole message
};

enum class TInstanceCheck {
    HandedOver,      // the running instance took the command line: end this process
    FirstInstance,   // no instance ran: this one now receives the hand-overs
    FurtherInstance, // an instance ran but did not take it (or no socket could be set up)
    // The running instance got the command line but has not answered within the reply wait (a
    // box of its own may be open): end this process all the same, since a second program would
    // share its settings file and its automatic transfer list.
    NoReplyInTime
};

// True when the start that made the check must end without showing anything.
inline bool EndsThisStart(TInstanceCheck check)
{
    return check == TInstanceCheck::HandedOver || check == TInstanceCheck::NoReplyInTime;
}

class TSingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit TSingleInstance(QString folder = DefaultInstanceFolder(), TInstanceTiming timing = {},
                             QObject* parent = nullptr);
    ~TSingleInstance() override;

    // The user's runtime folder ($XDG_RUNTIME_DIR, or the user-only folder Qt makes instead).
    static QString DefaultInstanceFolder();
    QString ServerPath() const;

    // Hands commandLine to a running instance, or becomes the running instance. Blocks for at
    // most the lock wait plus the connect and reply waits.
    TInstanceCheck CheckSingleInstance(const QString& commandLine);
    // Runs for every hand-over received; the reply goes out when it returns.
    void SetHandOverHandler(std::function<void(const QString& handedCommandLine)> handler);
    bool IsListening() const;
    // Stops receiving and removes the socket.
    void ReleaseInstanceWindow();

private:
    TInstanceCheck HandOver(QLocalSocket& socket, const QString& commandLine);
    bool Listen();
    void AcceptConnections();
    // timeout: the socket's own receive timer (a child of the socket, so it lives as long).
    void ReadMessage(QLocalSocket* socket, QTimer* timeout, QByteArray& buffer);

    QString Folder;
    TInstanceTiming Timing;
    QLocalServer* InstanceServer = nullptr; // stands where the hidden instance window stood
    std::function<void(const QString&)> Handler;
};
