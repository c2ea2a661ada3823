/*
 * An FTP client over libcurl that keeps one login alive across calls. Each public operation fills
 * a TRequest and passes it to Perform. Perform sets up the reused easy handle, runs it through a
 * multi handle polled in short steps, then judges the outcome and the connection state. While a
 * request runs, the static TFtpCallbacks read and update that request and the session's
 * TransferBytes. The current folder exists only on the client, as a list of percent-encoded URL
 * segments that every request's URL carries. Only one call runs at a time (Busy), and Abort or an
 * outer atomic flag stops a running transfer.
 */
#include "platform/FtpSession.h"

#include "core/DeploymentSettings.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace {

void InitCurlOnce()
{
    // call_once keeps the global init to a single run even when sessions are created on several
    // threads.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

int Seconds(int ms)
{
    // Rounds up to whole seconds with a minimum of one, because the libcurl options it feeds take
    // seconds: 1500 ms gives 2, and 0 gives 1.
    return ms <= 0 ? 1 : (ms + 999) / 1000;
}

bool PlainHost(const QString& host)
{
    if (host.isEmpty())
        return false;
    for (QChar c : host)
        if (c.unicode() <= 32 || c == u'/' || c == u'@' || c == u'?' || c == u'#' || c == u'\\')
            return false;
    return true;
}

} // namespace

struct TFtpSession::TRequest {
    // A URL ending in '/' names a folder; otherwise it names a file.
    QByteArray Url;
    bool NoBody = false;
    // A request with a data connection: when it fails, UpdateConnectionState always asks for a new
    // login.
    bool Transfer = false;
    QIODevice* Target = nullptr;
    QIODevice* Source = nullptr;
    // Remaining bytes of the upload source; -1 when the source is sequential and its size is
    // unknown.
    qint64 SourceSize = -1;
    // The size the caller expects; -1 makes CheckOutcome fall back to the size announced in the
    // RETR reply.
    qint64 ExpectedSize = -1;
    // The most bytes WriteToTarget accepts; -1 means no limit.
    qint64 Limit = -1;
    // A RETR: its 150 reply may name the file's size.
    bool FileDownload = false;
    // SIZE is asked in type I whatever the session's type.
    bool Binary = false;
    // Raw commands sent after the folder is entered, used for DELE, RNFR/RNTO and MKD.
    QList<QByteArray> PostCommands;

    // Filled while it runs.
    TFtpSession* Session = nullptr;
    QElapsedTimer SinceLastByte;
    qint64 LastBytes = 0;
    bool TimedOut = false;
    bool WriteFailed = false;
    bool LimitPassed = false;
    // The last final reply code (a line "ddd ") that OnTrace saw; 0 when none arrived.
    int Reply = 0;
    qint64 AnnouncedSize = -1;
    // libcurl's received-byte count, read after the run and used by WholeTransfer in type A.
    qint64 WireBytes = 0;
};

namespace {

// The byte count of a reply such as "150 Opening BINARY mode data connection for x (1234
// bytes)."; -1 when it names none.
qint64 AnnouncedByteCount(const char* data, size_t size)
{
    // trimmed() drops the CR LF that ends the reply line.
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(size)).trimmed();
    // The last parenthesis is used, so "x (1) (1234 bytes)." gives 1234.
    const qsizetype open = line.lastIndexOf('(');
    if (open < 0)
        return -1;
    qsizetype i = open + 1;
    qint64 count = 0;
    const qsizetype digitsFrom = i;
    // At most 18 digits are read, so the count stays below 10^18 and fits a qint64.
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])) &&
           i - digitsFrom < 18)
        count = count * 10 + (line[i++] - '0');
    if (i == digitsFrom)
        return -1;
    while (i < line.size() && line[i] == ' ')
        ++i;
    // "(1234 bytes)" gives 1234, while "(1234)" or "(1234 files)" give -1.
    return line.mid(i).toLower().startsWith("bytes") ? count : -1;
}

} // namespace

struct TFtpCallbacks {
    // Returning fewer bytes than offered makes libcurl end the transfer with an error. The limit
    // is checked before writing, so the target never gets more than Limit bytes. For example, with
    // Limit 1000 and 900 bytes already written, a chunk of 200 stops the transfer and the target
    // keeps 900.
    static size_t WriteToTarget(char* data, size_t size, size_t count, void* user)
    {
        auto& request = *static_cast<TFtpSession::TRequest*>(user);
        const qint64 bytes = static_cast<qint64>(size * count);
        if (request.Limit >= 0 && request.Session->TransferBytes + bytes > request.Limit) {
            request.LimitPassed = true;
            return 0;
        }
        if (request.Session->Stopped() || request.Target->write(data, bytes) != bytes) {
            // A stop requested by Abort or the outer flag does not count as a write failure, so it
            // is reported as aborted.
            request.WriteFailed = !request.Session->Stopped();
            return 0;
        }
        request.Session->TransferBytes += bytes;
        return static_cast<size_t>(bytes);
    }

    // Used when there is no target: the data is accepted and dropped.
    static size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

    // Every reply line of the server passes here (the header callback misses the replies to
    // RETR and STOR); only incoming lines are looked at, so the account never is.
    static int OnTrace(CURL*, curl_infotype type, char* data, size_t size, void* user)
    {
        if (type != CURLINFO_HEADER_IN)
            return 0;
        auto& request = *static_cast<TFtpSession::TRequest*>(user);
        // Only final reply lines of the form "ddd " are counted; continuation lines "ddd-" are
        // skipped.
        if (size >= 4 && data[3] == ' ' && std::isdigit(static_cast<unsigned char>(data[0])) &&
            std::isdigit(static_cast<unsigned char>(data[1])) &&
            std::isdigit(static_cast<unsigned char>(data[2]))) {
            request.Reply = (data[0] - '0') * 100 + (data[1] - '0') * 10 + (data[2] - '0');
            if (request.FileDownload && (request.Reply == 150 || request.Reply == 125))
                request.AnnouncedSize = AnnouncedByteCount(data, size);
        }
        return 0;
    }

    // A read of 0 bytes at the end of the source tells libcurl that the upload is complete.
    static size_t ReadFromSource(char* data, size_t size, size_t count, void* user)
    {
        auto& request = *static_cast<TFtpSession::TRequest*>(user);
        if (request.Session->Stopped())
            return CURL_READFUNC_ABORT;
        const qint64 read = request.Source->read(data, static_cast<qint64>(size * count));
        if (read < 0)
            return CURL_READFUNC_ABORT;
        return static_cast<size_t>(read);
    }

    static int XferInfo(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal,
                        curl_off_t ulNow)
    {
        auto& request = *static_cast<TFtpSession::TRequest*>(user);
        TFtpSession& session = *request.Session;
        // For an upload, TransferBytes follows libcurl's upload count, because no write callback
        // counts bytes that are sent.
        const qint64 now = request.Source ? ulNow : dlNow;
        const qint64 total = request.Source ? ulTotal : dlTotal;
        if (request.Source)
            session.TransferBytes = ulNow;
        // Before the first byte the control connection's reply limit watches the server;
        // from then on a transfer that stops moving ends after the idle limit.
        if (now != request.LastBytes) {
            request.LastBytes = now;
            request.SinceLastByte.restart();
        } else if (now > 0 && request.SinceLastByte.elapsed() > session.Timing.IdleTimeoutMs) {
            request.TimedOut = true;
            return 1;
        }
        if (session.Progress)
            session.Progress(now, total);
        // A nonzero return makes libcurl abort the transfer with an error.
        return session.Stopped() ? 1 : 0;
    }
};

TFtpSession::TFtpSession(const TFtpAccount& account, const TFtpTiming& timing)
    : Account(account), Timing(timing)
{
    // libcurl's global setup must come before the first handle is made in Handle().
    InitCurlOnce();
}

TFtpSession::~TFtpSession()
{
    CloseHandles();
}

// Clears the byte overrides and forces a new connection, so the next call logs in with the new
// account.
void TFtpSession::SetAccount(const TFtpAccount& account)
{
    Account = account;
    UserBytes.clear();
    PasswordBytes.clear();
    NeedFreshConnection = true;
    IsConnected = false;
}

void TFtpSession::SetTiming(const TFtpTiming& timing)
{
    Timing = timing;
}

void TFtpSession::SetAscii(bool ascii)
{
    Ascii = ascii;
}

void TFtpSession::SetProgress(TProgress progress)
{
    Progress = std::move(progress);
}

void TFtpSession::SetAbortFlag(const std::atomic<bool>* flag)
{
    OuterAbort = flag;
}

void TFtpSession::Abort()
{
    AbortFlag = true;
}

TFtpAccount DeploymentFtpAccount(const QString& group)
{
    const auto value = [&](const char* key) {
        return DeploymentValue(group + u'/' + QLatin1String(key));
    };
    TFtpAccount account;
    account.Host = value("Host");
    account.User = value("User");
    account.Password = value("Password");
    bool ok = false;
    const int port = value("Port").toInt(&ok);
    account.Port = ok ? port : 21;
    return account;
}

// CR, LF or NUL would end or split a command sent in PostCommands, and '/' would step into another
// folder inside a URL.
bool TFtpSession::IsPlainName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (QChar c : name)
        if (c == u'\r' || c == u'\n' || c.unicode() == 0 || c == u'/')
            return false;
    return true;
}

// Both handles are made on first use and kept until CloseHandles. Null is returned when either one
// could not be made.
void* TFtpSession::Handle()
{
    if (!Curl)
        Curl = curl_easy_init();
    if (!Multi)
        Multi = curl_multi_init();
    return Curl && Multi ? Curl : nullptr;
}

QByteArray TFtpSession::FolderUrl() const
{
    QByteArray host = Account.Host.toUtf8();
    if (host.contains(':'))
        host = '[' + host + ']';
    QByteArray url = "ftp://" + host + ':' + QByteArray::number(Account.Port) + '/';
    // The segments are already percent-encoded ASCII, so toLatin1 loses nothing.
    for (const QString& part : Folder)
        url += part.toLatin1() + '/';
    return url;
}

QByteArray TFtpSession::FileUrl(const QString& name) const
{
    // The name is turned into server bytes by NameBytes and then percent-encoded, so characters
    // such as '#' or ' ' reach the server as themselves.
    return FolderUrl() + NameBytes(name).toPercentEncoding();
}

// The root segment "%2F" decodes to "/", which join turns into a doubled slash. For example,
// {"%2F","a"} becomes "//a", and the removal gives "/a".
QString TFtpSession::CurrentDir() const
{
    QStringList parts;
    for (const QString& part : Folder)
        parts << QUrl::fromPercentEncoding(part.toLatin1());
    QString path = parts.join(u'/');
    if (path.startsWith(QLatin1String("//")))
        path.remove(0, 1);
    return path;
}

// Applies Folder to a known absolute starting folder. With LoginFolder "/home/u" and Folder
// {"..","pub"}, the parts go {home,u}, then {home}, then {home,pub}, giving "/home/pub". Without a
// root segment or an absolute login folder, the result is empty.
QString TFtpSession::WorkingDir() const
{
    QStringList parts;
    qsizetype first = 0;
    if (!Folder.isEmpty() && Folder.first() == QLatin1String("%2F"))
        first = 1;
    else if (LoginFolder.startsWith(u'/'))
        parts = LoginFolder.split(u'/', Qt::SkipEmptyParts);
    else
        return QString();
    for (qsizetype i = first; i < Folder.size(); ++i) {
        if (Folder[i] != QLatin1String(".."))
            parts << QUrl::fromPercentEncoding(Folder[i].toLatin1());
        else if (!parts.isEmpty())
            parts.removeLast();
    }
    return u'/' + parts.join(u'/');
}

// ReplyCode 0 marks a call that never reached the server.
bool TFtpSession::Refuse(const QString& why)
{
    ErrorText = why;
    ReplyCode = 0;
    return false;
}

bool TFtpSession::Perform(TRequest& request)
{
    // The easy handle, TransferBytes and the error text are shared, so a call made while another
    // runs (for example from Progress) is refused.
    if (Busy)
        return Refuse(QStringLiteral("the session is busy with another call"));
    if (!PlainHost(Account.Host) || Account.Port <= 0 || Account.Port > 65535)
        return Refuse(QStringLiteral("no usable server address"));
    if (Stopped())
        return Refuse(QStringLiteral("aborted"));
    CURL* curl = static_cast<CURL*>(Handle());
    if (!curl)
        return Refuse(QStringLiteral("libcurl could not be set up"));

    Busy = true;
    request.Session = this;
    TransferBytes = 0;
    ErrorText.clear();

    // A reset keeps the live connection, so the login survives between calls.
    curl_easy_reset(curl);
    // The buffer lives on this stack frame, which is why the option is set back to null before
    // returning.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    SetTransferOptions(curl, request, errorBuffer);
    curl_slist* post = nullptr;
    for (const QByteArray& command : request.PostCommands)
        post = curl_slist_append(post, command.constData());
    if (post)
        curl_easy_setopt(curl, CURLOPT_POSTQUOTE, post);

    // Gives the idle check in XferInfo its starting point.
    request.SinceLastByte.start();
    const auto rc = static_cast<CURLcode>(RunTransfer(curl));
    ReplyCode = request.Reply;
    curl_off_t wire = 0;
    if (curl_easy_getinfo(curl, CURLINFO_SIZE_DOWNLOAD_T, &wire) == CURLE_OK)
        request.WireBytes = static_cast<qint64>(wire);
    // The options point at locals of this call.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(post);
    Busy = false;

    // CheckOutcome runs after Busy is cleared and fills ErrorText. UpdateConnectionState then uses
    // ReplyCode, which was set just above.
    const bool ok = CheckOutcome(request, rc, errorBuffer);
    UpdateConnectionState(request, rc, ok);
    return ok;
}

void TFtpSession::SetTransferOptions(void* easy, TRequest& request, char* errorBuffer)
{
    CURL* curl = static_cast<CURL*>(easy);
    // Byte overrides from SetAccountBytes take precedence over the UTF-8 form of the account.
    // libcurl copies string options, so these locals are enough.
    const QByteArray user = UserBytes.isEmpty() ? Account.User.toUtf8() : UserBytes;
    const QByteArray password = PasswordBytes.isEmpty() ? Account.Password.toUtf8() : PasswordBytes;
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_URL, request.Url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Keeps ".." segments in the URL as they are, which ChangeDirUp relies on to go above the
    // known folders.
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    // One CWD per segment, so each Folder entry is its own folder change, and a leading "%2F"
    // starts at the root.
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_MULTICWD));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(Timing.ConnectTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_FTP_RESPONSE_TIMEOUT,
                     static_cast<long>(Seconds(Timing.IdleTimeoutMs)));
    // Less than one byte per second for the idle time ends a transfer, including one that stalls
    // before its first byte.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME,
                     static_cast<long>(Seconds(Timing.IdleTimeoutMs)));
    // Type A is used only when the session is in ASCII mode and the request is not a SIZE query.
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, Ascii && !request.Binary ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, TFtpCallbacks::XferInfo);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &request);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, TFtpCallbacks::OnTrace);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &request);
    // The debug callback is only called in verbose mode, so OnTrace needs this to see reply lines.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    if (NeedFreshConnection)
        curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
    if (request.NoBody)
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    // Without a target libcurl would print what it learnt (size, date) on stdout.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION,
                     request.Target ? TFtpCallbacks::WriteToTarget : TFtpCallbacks::Discard);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &request);
    // libcurl would ask SIZE again before RETR and give up the download when the server
    // refuses it (many answer 550 to SIZE); the caller's own Size() is the only one asked, and
    // a file ends where the server ends it.
    if (request.Target)
        curl_easy_setopt(curl, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
    if (request.Source) {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, TFtpCallbacks::ReadFromSource);
        curl_easy_setopt(curl, CURLOPT_READDATA, &request);
        // A known size is handed to libcurl; an unknown one is left unset.
        if (request.SourceSize >= 0)
            curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE,
                             static_cast<curl_off_t>(request.SourceSize));
    }
}

// In type A libcurl hands CR LF over as LF, and the server may have added a CR to every line
// end of the file or sent the file's own CR LF: the file's size lies between the bytes received
// and the bytes on the wire. There a file stored with LF line ends that is cut by fewer bytes
// than the line ends that arrived passes for whole; in type I the count is exact.
bool TFtpSession::WholeTransfer(const TRequest& request, qint64 size) const
{
    if (!Ascii)
        return TransferBytes == size;
    return TransferBytes <= size && size <= std::max(request.WireBytes, TransferBytes);
}

bool TFtpSession::CheckOutcome(const TRequest& request, int code, const char* errorBuffer)
{
    const auto rc = static_cast<CURLcode>(code);
    bool ok = rc == CURLE_OK;
    // The caller's expected size takes precedence over the size in the 150/125 reply.
    const qint64 size = request.ExpectedSize >= 0 ? request.ExpectedSize : request.AnnouncedSize;
    // The size check applies only to downloads that libcurl reported as successful.
    if (ok && request.Target && size >= 0 && !WholeTransfer(request, size)) {
        ok = false;
        ErrorText = QStringLiteral("%1 bytes arrived, %2 expected").arg(TransferBytes).arg(size);
    } else if (!ok) {
        if (request.LimitPassed)
            ErrorText =
                QStringLiteral("more than %1 bytes: the transfer was stopped").arg(request.Limit);
        else if (Stopped())
            ErrorText = QStringLiteral("aborted");
        else if (request.TimedOut)
            ErrorText = QStringLiteral("no data within the time limit");
        else if (request.WriteFailed)
            ErrorText = QStringLiteral("the data could not be written");
        else
            ErrorText = QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc));
    }
    return ok;
}

void TFtpSession::UpdateConnectionState(const TRequest& request, int code, bool ok)
{
    const auto rc = static_cast<CURLcode>(code);
    // A reply to a command (a missing folder or file) leaves the connection usable; anything
    // that went wrong on the way (login, time-out, a transfer) needs a new login.
    const bool replyOnly = rc == CURLE_REMOTE_ACCESS_DENIED || rc == CURLE_REMOTE_FILE_NOT_FOUND ||
                           rc == CURLE_QUOTE_ERROR;
    if (ok) {
        IsConnected = true;
        NeedFreshConnection = false;
    } else if (request.Transfer || !replyOnly || ReplyCode == 530 || ReplyCode == 0) {
        IsConnected = false;
        NeedFreshConnection = true;
    }
}

void TFtpSession::CloseHandles()
{
    // The connections live in the multi handle; cleaning it up ends them with QUIT.
    if (Multi)
        curl_multi_cleanup(static_cast<CURLM*>(Multi));
    if (Curl)
        curl_easy_cleanup(static_cast<CURL*>(Curl));
    Multi = nullptr;
    Curl = nullptr;
}

// The transfer runs through a multi handle that is polled in short steps: libcurl 7.88 may
// otherwise sit a whole second in its wait after a passive-mode reply that arrived early.
int TFtpSession::RunTransfer(void* easy)
{
    auto* multi = static_cast<CURLM*>(Multi);
    auto* curl = static_cast<CURL*>(easy);
    // The handle is added for this run only and removed at the end, so the next Perform can add it
    // again.
    if (curl_multi_add_handle(multi, curl) != CURLM_OK)
        return CURLE_FAILED_INIT;
    CURLcode result = CURLE_FAILED_INIT;
    bool done = false;
    while (!done) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK)
            break;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left))
            if (message->msg == CURLMSG_DONE && message->easy_handle == curl) {
                result = message->data.result;
                done = true;
            }
        // If nothing is running and no DONE message came, the result stays CURLE_FAILED_INIT.
        if (done || running == 0)
            break;
        // Waits at most 10 ms for activity before the next perform step.
        curl_multi_poll(multi, nullptr, 0, 10, nullptr);
    }
    curl_multi_remove_handle(multi, curl);
    return result;
}

// A no-body request on the bare server URL performs only the login. Folder is cleared, so later
// paths start at the login folder, and the abort flag is reset for the new session.
bool TFtpSession::Connect()
{
    AbortFlag = false;
    Folder.clear();
    TRequest request;
    request.Url = FolderUrl();
    request.NoBody = true;
    // Connects afresh unless a connection is known to be alive.
    NeedFreshConnection = NeedFreshConnection || !IsConnected;
    const bool ok = Perform(request);
    if (!ok) {
        IsConnected = false;
        NeedFreshConnection = true;
        return false;
    }
    // libcurl asks PWD after the login and keeps the answer.
    const char* entry = nullptr;
    // libcurl's stored answer to PWD becomes LoginFolder, which WorkingDir builds on.
    if (curl_easy_getinfo(static_cast<CURL*>(Curl), CURLINFO_FTP_ENTRY_PATH, &entry) == CURLE_OK &&
        entry != nullptr)
        LoginFolder = QString::fromUtf8(entry);
    return true;
}

void TFtpSession::Quit()
{
    // While a call runs, the handles stay, because the running transfer still uses them. The state
    // below is reset either way.
    if (!Busy)
        CloseHandles();
    Folder.clear();
    IsConnected = false;
    NeedFreshConnection = true;
    AbortFlag = false;
}

// A request without a transfer in the current folder: libcurl enters the folder, then sends the
// commands after it.
bool TFtpSession::FolderCommands(const QList<QByteArray>& commands)
{
    // With no commands, libcurl still enters each folder segment, so a missing folder makes this
    // fail.
    TRequest request;
    request.Url = FolderUrl();
    request.NoBody = true;
    request.PostCommands = commands;
    return Perform(request);
}

// The folder just set is entered on the server; where that fails the session stays where it was.
bool TFtpSession::EnterFolderOrRestore(const QStringList& before)
{
    // The check goes to the server; on failure Folder is set back to its earlier segments.
    if (FolderCommands({}))
        return true;
    Folder = before;
    return false;
}

bool TFtpSession::ChangeDir(const QString& name)
{
    if (!IsPlainName(name))
        return Refuse(QStringLiteral("folder name refused"));
    const QStringList before = Folder;
    Folder << QString::fromLatin1(NameBytes(name).toPercentEncoding());
    return EnterFolderOrRestore(before);
}

bool TFtpSession::ChangeDirPath(const QString& path)
{
    // "/a//b" gives parts {a,b} from the root, so Folder becomes {"%2F","a","b"}. A relative path
    // is appended to the current segments.
    QStringList parts = path.split(u'/');
    const bool fromRoot = path.startsWith(u'/');
    parts.removeAll(QString());
    for (const QString& part : parts)
        if (!IsPlainName(part))
            return Refuse(QStringLiteral("folder name refused"));
    const QStringList before = Folder;
    if (fromRoot)
        Folder = QStringList{QStringLiteral("%2F")};
    for (const QString& part : parts)
        Folder << QString::fromLatin1(NameBytes(part).toPercentEncoding());
    return EnterFolderOrRestore(before);
}

bool TFtpSession::ChangeDirUp()
{
    // A plain last segment is dropped without asking the server: {"a","b"} becomes {"a"}. At the
    // start, after "..", or at the root, ".." is appended and checked instead.
    if (!Folder.isEmpty() && Folder.last() != QLatin1String("..") &&
        Folder.last() != QLatin1String("%2F")) {
        Folder.removeLast();
        return true;
    }
    const QStringList before = Folder;
    Folder << QStringLiteral("..");
    return EnterFolderOrRestore(before);
}

// A folder URL ending in '/' makes libcurl fetch a listing. limit caps its size, and a failure
// leaves listing empty.
bool TFtpSession::List(QByteArray& listing, qint64 limit)
{
    listing.clear();
    QBuffer buffer(&listing);
    buffer.open(QIODevice::WriteOnly);
    TRequest request;
    request.Url = FolderUrl();
    request.Transfer = true;
    request.Target = &buffer;
    request.Limit = limit;
    const bool ok = Perform(request);
    buffer.close();
    if (!ok)
        listing.clear();
    return ok;
}

// A no-body request on a file URL makes libcurl ask the server for the size; Binary makes that
// happen in type I.
qint64 TFtpSession::Size(const QString& name)
{
    if (!IsPlainName(name)) {
        Refuse(QStringLiteral("file name refused"));
        return -1;
    }
    TRequest request;
    request.Url = FileUrl(name);
    request.NoBody = true;
    request.Binary = true;
    if (!Perform(request))
        return -1;
    curl_off_t length = -1;
    // length stays -1 when the server named no size, and -1 is returned then.
    curl_easy_getinfo(static_cast<CURL*>(Curl), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length < 0 ? -1 : static_cast<qint64>(length);
}

bool TFtpSession::Get(const QString& name, QIODevice& target, qint64 expectedSize, qint64 limit)
{
    if (!IsPlainName(name))
        return Refuse(QStringLiteral("file name refused"));
    // A known size above the limit is refused before any connection is made.
    if (limit >= 0 && expectedSize > limit)
        return Refuse(QStringLiteral("the file is larger than %1 bytes").arg(limit));
    TRequest request;
    request.Url = FileUrl(name);
    request.Transfer = true;
    request.Target = &target;
    request.ExpectedSize = expectedSize;
    request.Limit = limit;
    request.FileDownload = true;
    return Perform(request);
}

bool TFtpSession::Get(const QString& name, const QString& localPath, qint64 expectedSize,
                      qint64 limit)
{
    if (!IsPlainName(name))
        return Refuse(QStringLiteral("file name refused"));
    QFile file(localPath);
    // Truncate drops earlier content, so a shorter download does not leave stale bytes at the end.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Refuse(QStringLiteral("the local file could not be opened"));
    bool ok = Get(name, file, expectedSize, limit);
    // A failed flush of buffered data counts as a failed download.
    if (!file.flush())
        ok = false;
    file.close();
    return ok;
}

bool TFtpSession::Get(const QString& name, QByteArray& data, qint64 expectedSize, qint64 limit)
{
    data.clear();
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    const bool ok = Get(name, buffer, expectedSize, limit);
    buffer.close();
    if (!ok)
        data.clear();
    return ok;
}

bool TFtpSession::GetWhole(const QString& name, QByteArray& data, qint64 limit)
{
    // A failed Size gives -1, which leaves the check to the size announced in the RETR reply.
    const qint64 size = Size(name);
    return Get(name, data, size, limit);
}

bool TFtpSession::GetWhole(const QString& name, const QString& localPath, qint64 limit)
{
    const qint64 size = Size(name);
    return Get(name, localPath, size, limit);
}

bool TFtpSession::Put(QIODevice& source, const QString& name)
{
    if (!IsPlainName(name))
        return Refuse(QStringLiteral("file name refused"));
    if (Ascii) {
        // libcurl's text mode puts a CR before every LF it sends: a text written with CR LF
        // would reach the server as CR CR LF. Each line end goes as LF to libcurl, so the wire
        // carries CR LF exactly once. The texts sent this way are small.
        QByteArray text = source.readAll();
        text.replace("\r\n", "\n");
        QBuffer buffer(&text);
        buffer.open(QIODevice::ReadOnly);
        return PutRequest(buffer, name);
    }
    return PutRequest(source, name);
}

bool TFtpSession::PutRequest(QIODevice& source, const QString& name)
{
    TRequest request;
    request.Url = FileUrl(name);
    request.Transfer = true;
    request.Source = &source;
    // Counts only what is left from the current position; -1 for a sequential device.
    request.SourceSize = source.isSequential() ? -1 : source.size() - source.pos();
    return Perform(request);
}

bool TFtpSession::Put(const QString& localPath, const QString& name)
{
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return Refuse(QStringLiteral("the local file could not be opened"));
    return Put(file, name);
}

bool TFtpSession::Put(const QByteArray& data, const QString& name)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return Put(buffer, name);
}

bool TFtpSession::Delete(const QString& name)
{
    if (!IsPlainName(name))
        return Refuse(QStringLiteral("file name refused"));
    // The name goes raw into the command, not percent-encoded, because it is sent as a command
    // after the folder is entered.
    return FolderCommands({"DELE " + NameBytes(name)});
}

bool TFtpSession::Rename(const QString& from, const QString& to)
{
    if (!IsPlainName(from) || !IsPlainName(to))
        return Refuse(QStringLiteral("file name refused"));
    // Both commands go out in one request after the folder is entered.
    return FolderCommands({"RNFR " + NameBytes(from), "RNTO " + NameBytes(to)});
}

bool TFtpSession::Stopped() const
{
    // Either the session's own flag or the caller's atomic flag stops a call.
    return AbortFlag || (OuterAbort && OuterAbort->load());
}

bool TFtpSession::MakeDir(const QString& name)
{
    if (!IsPlainName(name))
        return Refuse(QStringLiteral("folder name refused"));
    return FolderCommands({"MKD " + NameBytes(name)});
}

void TFtpSession::SetAccountBytes(const QByteArray& user, const QByteArray& password)
{
    UserBytes = user;
    PasswordBytes = password;
}

void TFtpSession::SetNameEncoder(TNameEncoder encoder)
{
    NameEncoder = std::move(encoder);
}

QByteArray TFtpSession::NameBytes(const QString& name) const
{
    // Without an encoder, names go to the server as UTF-8.
    return NameEncoder ? NameEncoder(name) : name.toUtf8();
}
