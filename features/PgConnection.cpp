/*
 * Wraps libpq so that connecting and querying never block past the caller's limit and can be
 * stopped from another thread. Connect first lets ResolveHost look a single host name up on a
 * lookup object of its own and rewrites the keywords into parallel host and hostaddr lists. It
 * then drives PQconnectStartParams and PQconnectPoll in short slices; each slice waits on the
 * socket and on the eventfd WakeFd, then runs the caller's wait. Execute sends with
 * PQsendQueryParams, flushes, and consumes input in bounded waits until every result is read.
 * Cancel sets Cancelled, writes WakeFd to end any wait at once, and hands the cancel handle
 * (shared with Close under CancelMutex) to a detached thread. Failures mark the connection Broken,
 * and the owner calls Close; TPgResult owns one PGresult and clears it when destroyed or assigned
 * over.
 */
#include "features/PgConnection.h"

#include "platform/HostResolver.h"

#include <libpq-fe.h>

#include <QElapsedTimer>

#include <algorithm>
#include <arpa/inet.h>
#include <cstdint>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

// The text libpq keeps for the connection's last failure, trimmed of its trailing line end so it
// can be joined into other messages.
QString ConnectionError(pg_conn* conn)
{
    return QString::fromLocal8Bit(PQerrorMessage(conn)).trimmed();
}

const QString CancelledText = QStringLiteral("canceled");
const QString TimeoutText = QStringLiteral("timeout expired");

// A name that libpq would look up itself, on the calling thread and without a time limit; not
// an address, a socket folder or a list of hosts (a list is left to libpq as it is).
bool IsHostName(const std::string& host)
{
    // A ':' also excludes IPv6 literals, which inet_pton with AF_INET below would not recognise.
    if (host.empty() || host[0] == '/' || host[0] == '@' ||
        host.find_first_of(",:") != std::string::npos)
        return false;
    in_addr v4{};
    return ::inet_pton(AF_INET, host.c_str(), &v4) != 1;
}

// libpq names the server by the address it was given; the user knows it by its name. The
// address in quotes (English "…", German »…«) becomes the name followed by the address, as libpq
// writes it when it looked the name up itself.
QString NamedServer(QString message, const QString& name, const std::vector<std::string>& addresses)
{
    for (const std::string& raw : addresses) {
        const QString address = QString::fromStdString(raw);
        for (const auto& [open, close] : {std::pair<QChar, QChar>{u'"', u'"'}, {u'»', u'«'}})
            message.replace(open + address + close,
                            open + name + close + QStringLiteral(" (") + address + u')');
    }
    return message;
}

// Linear search by exact keyword name; returns end() when absent, so callers compare with
// keywords.end() before using the result.
TPgKeywords::iterator Keyword(TPgKeywords& keywords, const char* name)
{
    return std::find_if(keywords.begin(), keywords.end(),
                        [name](const auto& k) { return k.first == name; });
}

} // namespace

TPgResult::~TPgResult()
{
    if (Result != nullptr)
        PQclear(Result);
}

// Self-assignment is skipped; otherwise the handle would be cleared and then taken back as a
// dangling pointer.
TPgResult& TPgResult::operator=(TPgResult&& other) noexcept
{
    if (this != &other) {
        if (Result != nullptr)
            PQclear(Result);
        Result = std::exchange(other.Result, nullptr);
    }
    return *this;
}

// A null result (default, moved from, or a failure return of Execute) is never OK; any status
// other than rows or a finished command counts as not OK.
bool TPgResult::IsOk() const
{
    if (Result == nullptr)
        return false;
    const ExecStatusType status = PQresultStatus(Result);
    return status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK;
}

QString TPgResult::ErrorMessage() const
{
    return Result == nullptr ? QString()
                             : QString::fromLocal8Bit(PQresultErrorMessage(Result)).trimmed();
}

int TPgResult::Rows() const
{
    return Result == nullptr ? 0 : PQntuples(Result);
}

int TPgResult::Columns() const
{
    return Result == nullptr ? 0 : PQnfields(Result);
}

// PQfnumber gives -1 for an unknown name; IsNull treats a negative column as null, so Value and
// Bytes then return an empty array.
int TPgResult::Column(const char* name) const
{
    return Result == nullptr ? -1 : PQfnumber(Result, name);
}

bool TPgResult::IsNull(int row, int column) const
{
    // A null handle or a negative column counts as null, so Value and Bytes never hand them to
    // libpq.
    return Result == nullptr || column < 0 || PQgetisnull(Result, row, column) != 0;
}

QByteArray TPgResult::Value(int row, int column) const
{
    if (IsNull(row, column))
        return {};
    // The length comes from PQgetlength rather than a terminator, and the bytes are copied because
    // the result owns its memory.
    return QByteArray(PQgetvalue(Result, row, column), PQgetlength(Result, row, column));
}

QByteArray TPgResult::Bytes(int row, int column) const
{
    if (IsNull(row, column))
        return {};
    size_t length = 0;
    // Unescapes the text form of bytea; the buffer belongs to libpq and goes back through
    // PQfreemem once copied.
    unsigned char* raw = PQunescapeBytea(
        reinterpret_cast<const unsigned char*>(PQgetvalue(Result, row, column)), &length);
    // A failed unescape reads as an empty value, the same as SQL NULL.
    if (raw == nullptr)
        return {};
    QByteArray bytes(reinterpret_cast<const char*>(raw), qsizetype(length));
    PQfreemem(raw);
    return bytes;
}

// Non-blocking, so the drain loop in Connect stops when the counter is empty. If eventfd fails,
// WakeFd stays negative and waits rely on their time-out alone.
TPgConnection::TPgConnection() : WakeFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

TPgConnection::~TPgConnection()
{
    Close();
    if (WakeFd >= 0)
        ::close(WakeFd);
}

void TPgConnection::WaitSocket(bool forWrite, int ms)
{
    // The poll result is ignored: after every wait the caller re-checks libpq's state, the
    // Cancelled flag and its clock.
    pollfd fds[2]{};
    fds[0].fd = PQsocket(Conn);
    fds[0].events = forWrite ? POLLOUT : POLLIN;
    fds[1].fd = WakeFd;
    fds[1].events = POLLIN;
    ::poll(fds, WakeFd >= 0 ? 2 : 1, std::max(0, ms));
}

void TPgConnection::Cancel()
{
    // Set before the wake, so a loop woken by the eventfd sees the flag on its next check.
    Cancelled = true;
    if (WakeFd >= 0) {
        const std::uint64_t one = 1;
        // Nothing here reads the counter back, so the eventfd stays readable and every later wait
        // returns at once until Connect drains it.
        if (::write(WakeFd, &one, sizeof one) < 0) {
            // The counter is full: a wake is pending already.
        }
    }
    pg_cancel* handle = nullptr;
    {
        std::lock_guard<std::mutex> guard(CancelMutex);
        // Taken out under the mutex so that Close and Cancel never both free it. It is null before
        // a connect succeeds, after Close, or after an earlier Cancel; a second Cancel only sets
        // the flag and wakes.
        handle = std::exchange(CancelHandle, nullptr);
    }
    if (handle == nullptr)
        return;
    // The request goes over a connection of its own and waits for the server; whoever cancels
    // (a closing window) must not wait with it.
    try {
        // The thread owns the handle and frees it; PQcancel's error text is discarded.
        std::thread([handle] {
            char error[256] = {};
            PQcancel(handle, error, sizeof error);
            PQfreeCancel(handle);
        }).detach();
    } catch (const std::system_error&) {
        // Thread creation can throw; the handle is then freed without a request being sent, and
        // only the flag and the wake end the local wait.
        PQfreeCancel(handle);
    }
}

bool TPgConnection::ResolveHost(TPgKeywords& keywords, int timeoutMs,
                                const std::function<void()>& wait, QString& name,
                                std::vector<std::string>& resolved)
{
    // Only a single plain host name is resolved here. No host, an address, a socket path, a list,
    // a non-empty hostaddr or a port list leaves the keywords to libpq and returns true.
    const auto host = Keyword(keywords, "host");
    const auto hostAddress = Keyword(keywords, "hostaddr");
    const auto port = Keyword(keywords, "port");
    if (host == keywords.end() || !IsHostName(host->second) ||
        (hostAddress != keywords.end() && !hostAddress->second.empty()) ||
        (port != keywords.end() && port->second.find(',') != std::string::npos))
        return true;
    const QString failed = QStringLiteral("could not translate host name \"%1\" to address: ")
                               .arg(QString::fromStdString(host->second));
    QElapsedTimer clock;
    clock.start();
    THostAddressLookup lookup;
    if (!lookup.Start(host->second)) {
        Error = failed + QStringLiteral("no thread for the look-up");
        return false;
    }
    // Waits in 10 ms slices so that cancellation, the limit and the caller's wait run between
    // them. Connect's clock is already running, so the look-up's time also counts against the
    // connect.
    while (!lookup.WaitFor(10)) {
        if (Cancelled.load()) {
            Error = CancelledText;
            return false;
        }
        if (clock.elapsed() >= timeoutMs) {
            Error = failed + TimeoutText;
            return false;
        }
        if (wait)
            wait();
    }
    if (!lookup.Found()) {
        Error = failed + QString::fromStdString(lookup.Error());
        return false;
    }
    // libpq tries the addresses in turn, as it would for the name itself; each keeps the name.
    name = QString::fromStdString(host->second);
    resolved = lookup.Addresses();
    std::string hosts, addresses;
    for (const std::string& address : resolved) {
        if (!hosts.empty()) {
            hosts += ',';
            addresses += ',';
        }
        hosts += host->second;
        addresses += address;
    }
    host->second = hosts;
    // An existing hostaddr (here always empty) is overwritten; otherwise the keyword is appended.
    if (hostAddress != keywords.end())
        hostAddress->second = addresses;
    else
        keywords.emplace_back("hostaddr", addresses);
    return true;
}

bool TPgConnection::Connect(const TPgKeywords& given, int timeoutMs,
                            const std::function<void()>& wait)
{
    // The earlier connection and its cancel handle are released first, so Connect can be called
    // again on the same object.
    Close();
    Cancelled = false;
    std::uint64_t pending = 0;
    // Drains wakes left by an earlier Cancel; otherwise every wait would return at once and the
    // loops would spin.
    while (WakeFd >= 0 && ::read(WakeFd, &pending, sizeof pending) > 0) {
    }
    // libpq ignores connect_timeout in this mode, so the limit is kept here; it covers the
    // look-up too.
    QElapsedTimer clock;
    clock.start();
    // Copied, because ResolveHost rewrites host and hostaddr.
    TPgKeywords keywords = given;
    QString hostName;
    std::vector<std::string> addresses;
    if (!ResolveHost(keywords, timeoutMs, wait, hostName, addresses))
        return false;
    // libpq takes parallel arrays ending in null; the pointers point into the local copy, which
    // lives until this function returns.
    std::vector<const char*> names;
    std::vector<const char*> values;
    for (const auto& [name, value] : keywords) {
        names.push_back(name.c_str());
        values.push_back(value.c_str());
    }
    names.push_back(nullptr);
    values.push_back(nullptr);
    // An expand_dbname of 0 keeps a dbname value from being parsed as a connection string.
    Conn = PQconnectStartParams(names.data(), values.data(), 0);
    if (Conn == nullptr) {
        Error = QStringLiteral("out of memory");
        return false;
    }
    // A bad status right away means the start failed before any polling, for example on the
    // options.
    if (PQstatus(Conn) == CONNECTION_BAD) {
        Error = NamedServer(ConnectionError(Conn), hostName, addresses);
        Close();
        return false;
    }
    // The handshake begins as if PQconnectPoll had asked to write, so the first wait is for
    // writability.
    PostgresPollingStatusType state = PGRES_POLLING_WRITING;
    while (true) {
        if (state == PGRES_POLLING_OK)
            break;
        if (state == PGRES_POLLING_FAILED) {
            Error = NamedServer(ConnectionError(Conn), hostName, addresses);
            Close();
            return false;
        }
        if (Cancelled.load() || clock.elapsed() >= timeoutMs) {
            Error = Cancelled.load() ? CancelledText : TimeoutText;
            Close();
            return false;
        }
        WaitSocket(state == PGRES_POLLING_WRITING, 10);
        if (wait)
            wait();
        state = PQconnectPoll(Conn);
    }
    {
        std::lock_guard<std::mutex> guard(CancelMutex);
        // Created only after success, so a Cancel during the connect finds no handle and stops it
        // through the flag and the wake alone.
        CancelHandle = PQgetCancel(Conn);
    }
    Broken = false;
    Error.clear();
    return true;
}

bool TPgConnection::IsConnected() const
{
    // Broken is set by Execute on a time-out, a cancel or lost input even while libpq still
    // reports CONNECTION_OK, so such a connection is not reported as usable.
    return Conn != nullptr && !Broken && PQstatus(Conn) == CONNECTION_OK;
}

void TPgConnection::Close()
{
    {
        // Uses the same mutex as Cancel, so a handle Cancel has taken is not freed here a second
        // time.
        std::lock_guard<std::mutex> guard(CancelMutex);
        if (CancelHandle != nullptr)
            PQfreeCancel(std::exchange(CancelHandle, nullptr));
    }
    if (Conn != nullptr)
        PQfinish(Conn);
    Conn = nullptr;
    Broken = false;
}

TPgResult TPgConnection::Execute(const TPgQuery& query, int timeoutMs)
{
    if (!IsConnected()) {
        Error = QStringLiteral("not connected");
        return {};
    }
    // Checked before the send and inside every wait. A cancel marks the connection broken because
    // the statement may still be running on the server.
    const auto cancelled = [this] {
        if (!Cancelled.load())
            return false;
        Error = CancelledText;
        Broken = true;
        return true;
    };
    if (cancelled())
        return {};
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    std::vector<unsigned> types;
    for (const TPgParam& p : query.Params) {
        // Values go as text (format 0), and a null pointer marks SQL NULL. The pointers point into
        // query.Params, which outlives the call.
        values.push_back(p.IsNull ? nullptr : p.Value.constData());
        lengths.push_back(int(p.Value.size()));
        formats.push_back(0);
        types.push_back(p.Oid);
    }
    // With no parameters the types pointer is null, so the server infers every type.
    if (PQsendQueryParams(Conn, query.Text.constData(), int(query.Params.size()),
                          types.empty() ? nullptr : types.data(), values.data(), lengths.data(),
                          formats.data(), 0) == 0) {
        Error = ConnectionError(Conn);
        Broken = true;
        return {};
    }
    QElapsedTimer clock;
    clock.start();
    // PQflush returns 1 while output remains queued; this waits for writability in 50 ms steps,
    // and the same clock then bounds the reading.
    while (PQflush(Conn) == 1) {
        if (cancelled())
            return {};
        if (clock.elapsed() >= timeoutMs) {
            Error = TimeoutText;
            Broken = true;
            return {};
        }
        WaitSocket(true, 50);
    }
    TPgResult last;
    while (true) {
        while (PQisBusy(Conn) != 0) {
            if (cancelled())
                return {};
            // Each wait lasts at most 200 ms or the time left: with 1500 ms left it waits 200,
            // with 120 left it waits 120.
            const qint64 left = timeoutMs - clock.elapsed();
            if (left <= 0) {
                Error = TimeoutText;
                Broken = true;
                return {};
            }
            WaitSocket(false, int(std::min<qint64>(left, 200)));
            if (PQconsumeInput(Conn) == 0) {
                Error = ConnectionError(Conn);
                Broken = true;
                return {};
            }
        }
        // Results are read until null, so none stays queued behind the returned one.
        pg_result* next = PQgetResult(Conn);
        if (next == nullptr)
            break;
        // A first error names the outcome; otherwise the last result does.
        if (!last.IsValid() || last.IsOk())
            last = TPgResult(next);
        else
            PQclear(next);
    }
    if (!last.IsOk())
        Error = last.IsValid() ? last.ErrorMessage() : ConnectionError(Conn);
    // A server lost during the query shows as a bad status here, even after results have arrived.
    if (PQstatus(Conn) != CONNECTION_OK)
        Broken = true;
    return last;
}
