#pragma once
// The byte stream under one NNTP session: a TCP connection over POSIX sockets, optionally with
// implicit TLS (OpenSSL), with a connect time-out and an inactivity time-out on every read.
// One thread at a time reads and writes; Abort may be called from any thread and makes a
// blocked read or connect return at once (the socket is shut down, never closed under the
// reader). Bodies are bytes and never pass a text codec.
#include "engine/ReplyBounds.h"

#include <QByteArray>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct ssl_st;
struct ssl_ctx_st;

// A failure of the connection itself: refused, time-out, closed, aborted, TLS refused.
class ETransportError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A reply or article line longer than any real server sends (MaxTransportLine): the line is
// dropped and the connection cannot be read on; its owner reconnects as after a broken reply.
class ETransportLineFault : public ETransportError
{
public:
    using ETransportError::ETransportError;
};

// A reply longer than the longest reply of its use (TReplyBound): what was read of it is freed
// and, as after a line fault, the connection cannot be read on.
class ETransportReplyFault : public ETransportError
{
public:
    using ETransportError::ETransportError;
};

// The longest line a reply or article may hold, without its line end.
inline constexpr size_t MaxTransportLine = 1024 * 1024;

// Where a logical host and port really are. Tests map the program's ports 119/80/443/563 and
// the provider host names onto loopback listeners this way, so the logic sees the real numbers.
struct TTransportAddress {
    std::string Host;
    uint16_t Port = 0;
};
using TAddressHook =
    std::function<std::optional<TTransportAddress>(const std::string& host, uint16_t port)>;

// What the connections of one program share: the address hook and one TLS client context per
// extra CA file. Each transport holds it through a shared pointer, so it lives as long as the
// last connection made through it. Safe on any thread.
class TTransportServices
{
public:
    TTransportServices() = default;
    virtual ~TTransportServices();
    TTransportServices(const TTransportServices&) = delete;
    TTransportServices& operator=(const TTransportServices&) = delete;

    // An empty hook connects to the host and port as given.
    void SetTransportAddressHook(TAddressHook hook);
    // Where host and port really are.
    TTransportAddress TransportAddress(const std::string& host, uint16_t port) const;
    // The client context for caFile (may be empty), made on first use and kept until the
    // services go; a connection holds its own reference to it as well. Throws ETransportError.
    ssl_ctx_st* TlsContext(const std::string& caFile);
    // The longest replies in force (tests shrink them; clients take a copy when made).
    TReplyBounds CurrentReplyBounds() const;
    void SetReplyBounds(const TReplyBounds& bounds);

private:
    mutable std::mutex HookMutex;
    TReplyBounds Bounds;      // guarded by HookMutex
    TAddressHook AddressHook; // guarded by HookMutex
    std::mutex ContextMutex;
    std::map<std::string, ssl_ctx_st*> Contexts; // guarded by ContextMutex
};
using TTransportServicesPtr = std::shared_ptr<TTransportServices>;

struct TTransportOptions {
    std::string Host;
    uint16_t Port = 119;
    bool Tls = false;
    int ConnectTimeoutMs = 30000;
    int ReadTimeoutMs = 60000;
    // An extra trusted CA file beside the system store (may be empty).
    std::string CAFile;
};

class TTransport
{
public:
    explicit TTransport(TTransportServicesPtr services);
    ~TTransport();
    TTransport(const TTransport&) = delete;
    TTransport& operator=(const TTransport&) = delete;

    // Opens the connection (and the TLS session: chain verified, host name checked, TLS 1.2+).
    void Connect(const TTransportOptions& options);
    // Closes the socket; the owner thread only.
    void Close();
    // Any thread: a blocked read, write or connect returns with an error at once.
    void Abort();
    bool IsOpen() const { return Fd >= 0 && !PeerClosed && !Aborted.load(); }
    // True when the peer has not closed its side (looks without blocking).
    bool PeerStillUp();

    void Write(const char* data, size_t size);
    void WriteLine(const std::string& line); // adds CR LF

    // One line without its CR LF (or bare LF).
    std::string ReadLine();
    // The lines of a dot-terminated block, dot-unstuffed. Past the bound: ETransportReplyFault.
    void ReadDotLines(TReplyLines& lines, const TReplyBound& bound);
    // The header of a dot-terminated article: its lines up to the empty line that ends it (not
    // kept). True when the article's "." came first (an article that ended inside its header).
    bool ReadHeaderLines(TReplyLines& lines, const TReplyBound& bound);
    // A dot-terminated block as bytes: dot-unstuffed, every line ended by CR LF (bare LF lines
    // too); the bound counts those bytes. progress receives the bytes read so far.
    void ReadDotBlock(QByteArray& out, const TReplyBound& bound,
                      const std::function<void(int64_t)>& progress = {});

    // Starts TLS on the open connection (after STARTTLS, or at once for implicit TLS).
    void StartTls(const TTransportOptions& options);

    // Just before a command goes out: what arrives from now on is its reply. Bytes already
    // waiting then (a server's parting line before it closed an idle connection, a TLS close)
    // answer no command.
    void BeginReply();
    // A byte of the reply to the last command has arrived, however its reading ended. Without
    // one the command failed with the connection (closed, reset, time-out, write refused).
    bool ReplyBegan() const { return ReplyArrived && !StaleBeforeReply; }
    // The last command went out whole on a connection that was still open just before: the
    // peer had neither closed it nor written anything unasked (a look without blocking). A
    // failure then came after the peer had the command; without it the connection had died
    // before (an idle reader the server closed, a reset, a refused send).
    bool CommandMetLivePeer() const
    {
        return CommandWentOut && !StaleBeforeReply && !ClosedBeforeCommand;
    }
    // Abort was called: whatever failed since, the connection was ended on purpose.
    bool WasAborted() const { return Aborted.load(); }

private:
    bool Fill();
    void ConnectSocket(const TTransportOptions& options);
    [[noreturn]] void FailRead(const char* what);
    // Finds the next line in the buffer; false when more bytes are needed. Throws
    // ETransportLineFault when the line passes MaxTransportLine, so that the buffer never
    // holds much more than one line of that length.
    bool NextLine(const char*& begin, size_t& length);
    [[noreturn]] void FailLongLine();
    // Reads lines into out (used bytes of it, count) until the "." line, or until an empty line
    // when stopAtEmpty; each line ended by lineEnd. True when the "." line ended it.
    bool ReadDotInto(QByteArray& out, qsizetype& used, int64_t& count, const char* lineEnd,
                     bool stopAtEmpty, const TReplyBound& bound,
                     const std::function<void(int64_t)>& progress, int64_t& received);
    // Frees what was read (out and the read buffer), drops the connection and throws.
    [[noreturn]] void FailLongReply(QByteArray& out, const TReplyBound& bound, bool byLines);
    // After a line or reply fault: the buffer back to one read's size, the peer cut off.
    void DropAfterFault();

    const TTransportServicesPtr Services;
    int Fd = -1;
    mutable std::mutex FdMutex;
    std::atomic<bool> Aborted{false};
    bool PeerClosed = false;
    ssl_st* Ssl = nullptr;
    std::vector<char> Buffer;
    size_t Begin = 0;
    size_t End = 0;
    bool ReplyArrived = false;
    bool StaleBeforeReply = false;
    bool ClosedBeforeCommand = false;
    bool CommandWentOut = false;
};
