#pragma once
// A thin owner of libpq's connection and result handles. Connection values travel as keyword
// arrays (never as one connection string, so a value cannot add a keyword of its own). The
// connection is opened without blocking (the server's name is looked up on a thread of its own)
// and queries are sent asynchronously, so every wait is bounded by the caller's time limit and
// can be given up from another thread.
#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

struct pg_cancel;
struct pg_conn;
struct pg_result;

class TPgResult
{
public:
    TPgResult() = default;
    explicit TPgResult(pg_result* result) : Result(result) {}
    ~TPgResult();
    TPgResult(TPgResult&& other) noexcept : Result(std::exchange(other.Result, nullptr)) {}
    TPgResult& operator=(TPgResult&& other) noexcept;
    TPgResult(const TPgResult&) = delete;
    TPgResult& operator=(const TPgResult&) = delete;

    bool IsValid() const { return Result != nullptr; }
    // True for a result that holds rows (or a finished command).
    bool IsOk() const;
    QString ErrorMessage() const;
    int Rows() const;
    int Columns() const;
    int Column(const char* name) const;
    bool IsNull(int row, int column) const;
    // The value's bytes as the server sent them (text format).
    QByteArray Value(int row, int column) const;
    // A bytea column's value, unescaped.
    QByteArray Bytes(int row, int column) const;

private:
    pg_result* Result = nullptr;
};

// One query parameter: the value's bytes, or NULL; Oid 0 lets the server infer the type.
struct TPgParam {
    QByteArray Value;
    unsigned Oid = 0;
    bool IsNull = false;
};

inline constexpr unsigned PgOidInt8 = 20;
inline constexpr unsigned PgOidText = 25;
inline constexpr unsigned PgOidFloat8 = 701;

struct TPgQuery {
    QByteArray Text;
    std::vector<TPgParam> Params;
};

using TPgKeywords = std::vector<std::pair<std::string, std::string>>;

class TPgConnection
{
public:
    TPgConnection();
    ~TPgConnection();
    TPgConnection(const TPgConnection&) = delete;
    TPgConnection& operator=(const TPgConnection&) = delete;

    // Opens the connection; wait is called between two looks at the name look-up or the socket
    // (the caller lets the event loop run there). A single host name is looked up first and
    // handed to libpq as "hostaddr", the name kept as "host" for TLS and for the messages.
    // Gives up after timeoutMs, the look-up included. False with ErrorMessage() on failure.
    bool Connect(const TPgKeywords& keywords, int timeoutMs, const std::function<void()>& wait);
    bool IsConnected() const;
    void Close();
    QString ErrorMessage() const { return Error; }

    // Sends the query and waits for its whole result up to timeoutMs (any thread, one at a time).
    // On a time-out or a lost connection the connection is marked broken; the owner closes it.
    TPgResult Execute(const TPgQuery& query, int timeoutMs);
    bool IsBroken() const { return Broken; }

    // Any thread: the connect or the query in work ends at once with an error (the server is
    // asked to stop the statement); the owner closes the connection. Holds until the next
    // Connect.
    void Cancel();
    bool IsCancelled() const { return Cancelled.load(); }

private:
    // Looks a host name up and puts its addresses in place (name and addresses tell which);
    // false with Error when it has none.
    bool ResolveHost(TPgKeywords& keywords, int timeoutMs, const std::function<void()>& wait,
                     QString& name, std::vector<std::string>& addresses);
    // Waits up to ms for the socket, and wakes at once when Cancel is called.
    void WaitSocket(bool forWrite, int ms);

    pg_conn* Conn = nullptr;
    QString Error;
    bool Broken = false;
    std::atomic<bool> Cancelled{false};
    // Written by Cancel from another thread.
    int WakeFd = -1;
    std::mutex CancelMutex;
    pg_cancel* CancelHandle = nullptr;
};
