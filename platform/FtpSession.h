#pragma once
// The one FTP client of both programs (update check, Updater, NZB pools, link list), over libcurl.
// The easy handle is kept between calls, so one login serves a whole operation. Passive mode,
// image type unless ASCII is asked for. The session keeps its own current folder: each call
// names it in the address and libcurl changes folders on the kept connection as needed.
//
// Names that come from outside are sent as one path component: a name holding CR, LF, NUL or
// "/" is refused (the call fails without sending anything). The account is set as libcurl
// options and never logged.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>

class QIODevice;

struct TFtpAccount {
    QString Host;
    int Port = 21;
    QString User;
    QString Password;
};

// The account kept in the deployment settings as "<group>/Host", "<group>/User",
// "<group>/Password" and "<group>/Port" (21 unless the port is a number).
TFtpAccount DeploymentFtpAccount(const QString& group);

// Every time limit of the session; tests shrink them.
struct TFtpTiming {
    int ConnectTimeoutMs = 30000;
    // The longest wait for a reply on the control connection, and the longest time a transfer
    // may go without moving a byte.
    int IdleTimeoutMs = 30000;
};

class TFtpSession
{
public:
    // done and total bytes of the running transfer (total 0 while unknown). The callback may
    // let the event loop run; a call into the same session from there fails at once.
    using TProgress = std::function<void(qint64 done, qint64 total)>;

    explicit TFtpSession(const TFtpAccount& account = {}, const TFtpTiming& timing = {});
    ~TFtpSession();
    TFtpSession(const TFtpSession&) = delete;
    TFtpSession& operator=(const TFtpSession&) = delete;

    void SetAccount(const TFtpAccount& account);
    void SetTiming(const TFtpTiming& timing);
    // Type A (ASCII) instead of type I for the following transfers.
    void SetAscii(bool ascii);
    void SetProgress(TProgress progress);
    // An outside flag that ends a running transfer at once when it becomes true (the session's
    // own Abort() sets the session's flag; both are looked at).
    void SetAbortFlag(const std::atomic<bool>* flag);
    void Abort();

    // Logs in (again, on a new connection, when the last call failed) and goes to the login
    // folder.
    bool Connect();
    bool Connected() const { return IsConnected; }
    // Ends the connection (QUIT); the current folder is the login folder again.
    void Quit();

    // One folder down; the folder must exist on the server.
    bool ChangeDir(const QString& name);
    // A configured folder path ("a/b", "/pub/x" from the server's root); every part is one
    // component.
    bool ChangeDirPath(const QString& path);
    bool ChangeDirUp();
    // The current folder as a path below the login folder ("" is the login folder itself).
    QString CurrentDir() const;
    // The current folder as the server names it: the answer to PWD after the login, followed by
    // the folders changed into since ("" when the server gave no usable answer).
    QString WorkingDir() const;

    // Downloads stop as soon as more than their limit (bytes; -1: none) arrived: the transfer
    // is aborted and the call fails, so a server that keeps sending cannot hold the program.

    // Plain LIST of the current folder (never "LIST *.*", which many servers refuse).
    // Listings travel as ASCII: libcurl hands their line ends over as LF; the other bytes
    // (names among them) stay as the server sent them.
    bool List(QByteArray& listing, qint64 limit = -1);
    // SIZE of a file in the current folder (asked in type I, the file's own bytes); -1 when
    // the server gives no usable answer.
    qint64 Size(const QString& name);
    // Fetches a file of the current folder. A server may end a cut transfer with 226: the
    // transfer fails when it does not match the size known for the file, expectedSize when
    // >= 0, else the byte count the server named in its reply to RETR ("(N bytes)"). In type
    // A the server's line ends change the count: there a transfer is whole when the bytes
    // received, line ends as LF, are at most the size and the bytes on the wire at least.
    // Without a known size the transfer's own end decides. A size above the limit fails
    // before anything is sent.
    bool Get(const QString& name, QIODevice& target, qint64 expectedSize = -1, qint64 limit = -1);
    bool Get(const QString& name, const QString& localPath, qint64 expectedSize = -1,
             qint64 limit = -1);
    bool Get(const QString& name, QByteArray& data, qint64 expectedSize = -1, qint64 limit = -1);
    // Size() followed by Get() with that size: the download of a shared or installed file.
    bool GetWhole(const QString& name, QByteArray& data, qint64 limit = -1);
    bool GetWhole(const QString& name, const QString& localPath, qint64 limit = -1);
    // In ASCII mode every line end (CR LF or LF) reaches the server as one CR LF.
    bool Put(QIODevice& source, const QString& name);
    bool Put(const QString& localPath, const QString& name);
    bool Put(const QByteArray& data, const QString& name);
    bool Delete(const QString& name);
    // RNFR/RNTO inside the current folder.
    bool Rename(const QString& from, const QString& to);

    // The last reply code of the server (0: none, for instance when the connection failed).
    int LastReplyCode() const { return ReplyCode; }
    // A short English description of the last failure, for logs; it never holds the account.
    QString LastError() const { return ErrorText; }
    // Bytes moved by the last transfer.
    qint64 LastTransferBytes() const { return TransferBytes; }

    // True when the name can be sent as one path component.
    static bool IsPlainName(const QString& name);

    // MKD inside the current folder.
    bool MakeDir(const QString& name);
    // The bytes a name travels as (UTF-8 unless set): a caller that shows names from a listing
    // decoded can send each back as the bytes it was received as.
    using TNameEncoder = std::function<QByteArray(const QString& name)>;
    void SetNameEncoder(TNameEncoder encoder);
    // The bytes sent for the account's user name and password instead of their UTF-8 (accounts
    // kept in 8-bit files go as the bytes stored there); SetAccount clears them.
    void SetAccountBytes(const QByteArray& user, const QByteArray& password);

private:
    struct TRequest;
    bool Perform(TRequest& request);
    bool PutRequest(QIODevice& source, const QString& name);
    void SetTransferOptions(void* easy, TRequest& request, char* errorBuffer);
    // Sets the error text of a finished transfer; false when it failed or came up short.
    bool CheckOutcome(const TRequest& request, int code, const char* errorBuffer);
    bool WholeTransfer(const TRequest& request, qint64 size) const;
    void UpdateConnectionState(const TRequest& request, int code, bool ok);
    bool FolderCommands(const QList<QByteArray>& commands);
    bool EnterFolderOrRestore(const QStringList& before);
    QByteArray FolderUrl() const;
    QByteArray FileUrl(const QString& name) const;
    bool Refuse(const QString& why);
    bool Stopped() const;
    void CloseHandles();
    int RunTransfer(void* easy);
    void* Handle();
    // libcurl's callbacks, with its own signatures.
    friend struct TFtpCallbacks;

    TFtpAccount Account;
    TFtpTiming Timing;
    bool Ascii = false;
    TProgress Progress;
    const std::atomic<bool>* OuterAbort = nullptr;
    std::atomic<bool> AbortFlag{false};
    bool IsConnected = false;
    bool NeedFreshConnection = false;
    bool Busy = false;
    int ReplyCode = 0;
    qint64 TransferBytes = 0;
    QString ErrorText;
    // The folder components below the login folder, percent-encoded; ".." for a step above
    // it, "%2F" first for a path from the server's root.
    QStringList Folder;
    QString LoginFolder;
    void* Curl = nullptr;
    void* Multi = nullptr;
    TNameEncoder NameEncoder;
    QByteArray UserBytes;
    QByteArray PasswordBytes;
    QByteArray NameBytes(const QString& name) const;
};
