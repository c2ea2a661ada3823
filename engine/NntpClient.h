#pragma once
// The NNTP client of the download lines and the newsreader: session start (greeting, reader
// mode, extension list, STARTTLS when asked for, authentication), automatic authentication when
// a command is refused with 480 or 450, the commands the program uses and two line parsers.
//
// One thread at a time talks over a client (the session lock below); Abort and
// DisconnectOrAbort may be called from any thread.
#include "engine/NntpErrors.h"
#include "engine/Transport.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

enum class TModeType { mtStream, mtIHAVE, mtReader };
enum class TUseTLS { utNoTLSSupport, utUseImplicitTLS, utUseRequireTLS, utUseExplicitTLS };

// The reply of HEAD, BODY or ARTICLE: header lines and the raw body (every line ended by CR LF,
// dot-unstuffed, never decoded).
struct TNntpMessage {
    QList<QByteArray> Headers;
    QByteArray Body;
    void Clear()
    {
        Headers.clear();
        Body.clear();
    }
};

struct TOverviewLine {
    int ArticleNumber = 0;
    QString Subject;
    QString From;
    QDateTime Date;
    QString MessageId;
    QString References;
    int ByteCount = 0;
    int LineCount = 0;
    QString ExtraData;
};

struct TGroupListLine {
    QString Group;
    int High = 0;
    int Low = 0;
    QString Status;
};

class TNntpClient
{
public:
    // A client on its own (no address hook, TLS contexts of its own); the engine and the
    // newsreader hand in the program's services.
    explicit TNntpClient(TTransportServicesPtr services = std::make_shared<TTransportServices>());
    ~TNntpClient();
    TNntpClient(const TNntpClient&) = delete;
    TNntpClient& operator=(const TNntpClient&) = delete;

    void InitDefaults();

    QString Host;
    uint16_t Port = 119;
    QString Username;
    QString Password;
    TModeType Mode = TModeType::mtReader;
    bool ForceAuth = false;
    int ConnectTimeout = 30000;
    int ReadTimeout = 60000;
    // An extra trusted CA file for TLS beside the system store.
    QString CAFile;
    // The longest replies (a copy of the services' when the client is made); a reply past its
    // bound raises ETransportReplyFault and leaves the client to be reconnected.
    TReplyBounds Bounds;
    // Work events of every multi-line transfer; they run in the thread doing the transfer.
    std::function<void(int64_t)> OnWorkBegin;
    std::function<void(int64_t)> OnWork;
    std::function<void(int64_t)> OnWorkEnd;

    TUseTLS UseTLS() const { return TlsMode; }
    // Implicit TLS turns port 119 into 563, leaving it turns 563 back into 119.
    void SetUseTLS(TUseTLS mode);

    int GreetingCode = 0;
    QStringList Extensions;
    bool OverSupported = false;
    int GroupFirstArticle = 0;
    int GroupLastArticle = 0;

    // The last reply: its code text ("" after ClearLastReply) and its text lines.
    QString LastReplyCode() const { return ReplyCode; }
    int LastReplyNumber() const { return ReplyNumber; }
    QStringList LastReplyText() const { return ReplyText; }
    // The text lines, each followed by CR LF, as the logs show them.
    QString LastReplyTextBlock() const;
    void ClearLastReply();

    // Session.
    void Connect();
    void OpenSession();
    // With notify: QUIT (expecting 205) while the connection is still up; then closed.
    void Disconnect(bool notify = true);
    bool Connected() const { return Stream.IsOpen(); }
    // True when the peer has not closed its side (looks without blocking).
    bool PeerStillUp() { return Stream.PeerStillUp(); }
    void NotifyQuit();
    // The command line goes out as the bytes it was read as (see WireBytes).
    int SendCommand(const QString& command, const QList<int>& expected = {});
    int SendCommand(const QByteArray& command, const QList<int>& expected = {});
    // At most once per session: after a 281 the session counts as logged in.
    void Authenticate();
    bool Authenticated() const { return LoggedIn; }
    void ReadExtensions();
    bool HasExtension(const QString& name) const;
    bool SupportsStartTls() const;
    void NegotiateStartTls();

    // Commands.
    void EnterGroup(const QString& group);
    void SendOverviewCommand(const QString& range);
    // At most as many lines as the range asks for ("first-last" or one number).
    void FetchOverview(const QString& range, TReplyLines& lines);
    void ListGroups(TReplyLines& lines);
    bool FetchArticleByNumber(int32_t number, TNntpMessage& message);
    bool FetchHeadById(const QString& messageId, TNntpMessage& message);
    bool FetchBodyById(const QString& messageId, TNntpMessage& message);
    void PostArticleStream(const QByteArray& article);

    static QString BracketedMessageId(const QString& messageId);
    // What a server sent is read one byte to one character (Latin-1), so text that fits into
    // Latin-1 goes back as those same bytes; anything else cannot have come from a server and
    // is sent as UTF-8.
    static QByteArray WireBytes(const QString& text);
    static TOverviewLine ParseOverviewLine(const QString& line);
    static TGroupListLine ParseGroupListLine(const QString& line);

    // A byte of the reply to the last command sent has arrived, however reading it ended; a
    // command that failed without one failed with the connection, not with what it asked for.
    bool ReplyBegan() const { return Stream.ReplyBegan(); }
    // The last command reached a peer that had kept the connection open until then (see
    // TTransport::CommandMetLivePeer).
    bool CommandMetLivePeer() const { return Stream.CommandMetLivePeer(); }
    // Abort was called on the client: a failure since then was the program's own doing.
    bool WasAborted() const { return Stream.WasAborted(); }

    // Any thread: a blocked read returns at once with an error; the client is then unusable.
    void Abort() { Stream.Abort(); }
    // The lock a thread holds while it talks over the client.
    std::mutex& SessionLock() { return Session; }
    // Any thread: close (with QUIT when notify) when nobody is talking over the client,
    // otherwise abort it, so that two threads never talk over one client at once.
    void DisconnectOrAbort(bool notify = true);

private:
    int Exchange(const QByteArray& command, const QList<int>& expected);
    int ReadReply();
    void CheckReply(const QList<int>& expected) const;
    // Runs the step; when it raises, closes the connection (with QUIT when notify) and raises
    // again.
    void ClosingOnFailure(bool notify, const std::function<void()>& step);
    void ReadTextBlock(TReplyLines& lines, const TReplyBound& bound);
    void WorkBegin();
    void WorkEnd(int64_t bytes);

    TTransport Stream;
    std::mutex Session;
    TUseTLS TlsMode = TUseTLS::utNoTLSSupport;
    bool TlsActive = false;
    QString ReplyCode;
    int ReplyNumber = 0;
    QStringList ReplyText;
    // The session's successful login and its reply.
    bool LoggedIn = false;
    QString LoginReplyCode;
    int LoginReplyNumber = 0;
    QStringList LoginReplyText;
};

// A convenient owner for the lines' slots.
using TNntpClientPtr = std::shared_ptr<TNntpClient>;
