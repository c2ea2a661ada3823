#include "engine/Transport.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <limits>
#include <map>

#include <malloc.h>

namespace {

constexpr size_t ReadChunk = 256 * 1024;
const char LineFaultText[] = "Der Server hat eine Zeile von mehr als 1 MiB gesendet, sie wurde "
                             "verworfen.";

// The longest reply's text, as the longest line's: "... eine Antwort von mehr als 64 MiB ..." or
// "... von mehr als 1000 Zeilen ...".
std::string ReplyFaultText(const TReplyBound& bound, bool byLines)
{
    std::string limit;
    if (byLines)
        limit = std::to_string(bound.Lines) + " Zeilen";
    else if (bound.Bytes % ReplyMiB == 0)
        limit = std::to_string(bound.Bytes / ReplyMiB) + " MiB";
    else if (bound.Bytes % 1024 == 0)
        limit = std::to_string(bound.Bytes / 1024) + " KiB";
    else
        limit = std::to_string(bound.Bytes) + " Bytes";
    return "Der Server hat eine Antwort von mehr als " + limit + " gesendet, sie wurde verworfen.";
}

void IgnoreSigPipeOnce()
{
    static std::once_flag once;
    // A peer that closes while OpenSSL writes must give an error, not end the program.
    std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

std::string OpenSslErrorText()
{
    std::string text;
    while (unsigned long e = ERR_get_error()) {
        char buf[256];
        ERR_error_string_n(e, buf, sizeof buf);
        if (!text.empty())
            text += "; ";
        text += buf;
    }
    return text;
}

// Linux leaves quick-acknowledgement mode by itself (after a while, and whenever it judges the
// traffic interactive), so the flag is set again after every receive. Without it a server that
// writes a reply in two pieces with Nagle's algorithm on, as INN does with a status line and its
// header lines, holds the second piece until our delayed acknowledgement of the first: up to
// 40 ms on every HEAD.
void QuickAck(int fd)
{
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_QUICKACK, &one, sizeof one);
}

// OpenSSL reads a TLS record in several receives and handles the records that carry no data
// (the handshake's, the session tickets a server sends after it) inside one SSL_connect or
// SSL_read: the acknowledgement flag has to be renewed per record read, or a server that writes
// those records one by one with Nagle's algorithm on (INN does) holds the next until our delayed
// acknowledgement: a 40 ms stall in the handshake and another before the greeting.
void QuickAckPerRecord(int writing, int, int contentType, const void*, size_t, SSL* ssl, void*)
{
    if (writing == 0 && contentType == SSL3_RT_HEADER)
        QuickAck(SSL_get_fd(ssl));
}

bool IsIpAddress(const std::string& host)
{
    in6_addr a6;
    in_addr a4;
    return inet_pton(AF_INET, host.c_str(), &a4) == 1 ||
           inet_pton(AF_INET6, host.c_str(), &a6) == 1;
}

} // namespace

TTransportServices::~TTransportServices()
{
    // An SSL object counts its own reference to its context: a connection still open keeps
    // its context alive past this.
    for (auto& entry : Contexts)
        SSL_CTX_free(entry.second);
}

void TTransportServices::SetTransportAddressHook(TAddressHook hook)
{
    std::lock_guard<std::mutex> guard(HookMutex);
    AddressHook = std::move(hook);
}

TTransportAddress TTransportServices::TransportAddress(const std::string& host, uint16_t port) const
{
    std::lock_guard<std::mutex> guard(HookMutex);
    if (AddressHook) {
        if (auto mapped = AddressHook(host, port))
            return *mapped;
    }
    return TTransportAddress{host, port};
}

TReplyBounds TTransportServices::CurrentReplyBounds() const
{
    std::lock_guard<std::mutex> guard(HookMutex);
    return Bounds;
}

void TTransportServices::SetReplyBounds(const TReplyBounds& bounds)
{
    std::lock_guard<std::mutex> guard(HookMutex);
    Bounds = bounds;
}

SSL_CTX* TTransportServices::TlsContext(const std::string& caFile)
{
    std::lock_guard<std::mutex> guard(ContextMutex);
    auto it = Contexts.find(caFile);
    if (it != Contexts.end())
        return it->second;
    SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
    if (ctx == nullptr)
        throw ETransportError("TLS: " + OpenSslErrorText());
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    SSL_CTX_set_default_verify_paths(ctx);
    if (!caFile.empty() && SSL_CTX_load_verify_locations(ctx, caFile.c_str(), nullptr) != 1)
        ERR_clear_error(); // an unreadable extra CA file leaves the system store alone in force
    SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, nullptr);
    SSL_CTX_set_mode(ctx, SSL_MODE_AUTO_RETRY);
    Contexts.emplace(caFile, ctx);
    return ctx;
}

TTransport::TTransport(TTransportServicesPtr services) : Services(std::move(services)) {}

TTransport::~TTransport()
{
    Close();
}

void TTransport::Connect(const TTransportOptions& options)
{
    IgnoreSigPipeOnce();
    Close();
    Aborted = false;
    PeerClosed = false;
    ReplyArrived = StaleBeforeReply = ClosedBeforeCommand = CommandWentOut = false;
    Begin = End = 0;
    Buffer.resize(ReadChunk);
    ConnectSocket(options);
    if (options.Tls)
        StartTls(options);
}

void TTransport::ConnectSocket(const TTransportOptions& options)
{
    const TTransportAddress target = Services->TransportAddress(options.Host, options.Port);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    const std::string service = std::to_string(target.Port);
    if (getaddrinfo(target.Host.c_str(), service.c_str(), &hints, &list) != 0 || list == nullptr)
        throw ETransportError("Host not found: " + options.Host);
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(options.ConnectTimeoutMs);
    std::string lastError = "Connection refused.";
    for (addrinfo* ai = list; ai != nullptr; ai = ai->ai_next) {
        const int fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC, ai->ai_protocol);
        if (fd < 0)
            continue;
        {
            std::lock_guard<std::mutex> guard(FdMutex);
            Fd = fd;
        }
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        int rc = ::connect(fd, ai->ai_addr, ai->ai_addrlen);
        bool ok = rc == 0;
        if (!ok && errno == EINPROGRESS) {
            // Polled in short slices so that Abort (which cannot wake a connecting socket by
            // shutdown) is noticed quickly.
            while (!Aborted) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                      deadline - std::chrono::steady_clock::now())
                                      .count();
                if (left <= 0) {
                    lastError = "Connect timed out.";
                    break;
                }
                pollfd p{fd, POLLOUT, 0};
                rc = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 50)));
                if (rc > 0) {
                    int err = 0;
                    socklen_t len = sizeof err;
                    getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
                    ok = err == 0;
                    if (!ok)
                        lastError = std::string("Socket Error: ") + std::strerror(err);
                    break;
                }
            }
        }
        if (ok && !Aborted) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            const int one = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            QuickAck(fd);
            timeval tv{options.ReadTimeoutMs / 1000, (options.ReadTimeoutMs % 1000) * 1000};
            setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
            freeaddrinfo(list);
            return;
        }
        Close();
        if (Aborted) {
            lastError = "Connection aborted.";
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            break;
    }
    freeaddrinfo(list);
    throw ETransportError(lastError);
}

void TTransport::StartTls(const TTransportOptions& options)
{
    Ssl = SSL_new(Services->TlsContext(options.CAFile));
    if (Ssl == nullptr) {
        Close();
        throw ETransportError("TLS: " + OpenSslErrorText());
    }
    SSL_set_fd(Ssl, Fd);
    SSL_set_msg_callback(Ssl, QuickAckPerRecord);
    if (IsIpAddress(options.Host)) {
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(Ssl), options.Host.c_str());
    } else {
        SSL_set_tlsext_host_name(Ssl, options.Host.c_str());
        SSL_set1_host(Ssl, options.Host.c_str());
    }
    ERR_clear_error();
    if (SSL_connect(Ssl) != 1 || SSL_get_verify_result(Ssl) != X509_V_OK) {
        const long verify = SSL_get_verify_result(Ssl);
        std::string text = verify != X509_V_OK ? std::string("TLS certificate refused: ") +
                                                     X509_verify_cert_error_string(verify)
                                               : "TLS handshake failed: " + OpenSslErrorText();
        Close();
        throw ETransportError(text);
    }
}

void TTransport::Close()
{
    if (Ssl != nullptr) {
        SSL_free(Ssl);
        Ssl = nullptr;
    }
    std::lock_guard<std::mutex> guard(FdMutex);
    if (Fd >= 0) {
        ::close(Fd);
        Fd = -1;
    }
}

void TTransport::Abort()
{
    Aborted = true;
    std::lock_guard<std::mutex> guard(FdMutex);
    if (Fd >= 0)
        ::shutdown(Fd, SHUT_RDWR);
}

bool TTransport::PeerStillUp()
{
    if (!IsOpen())
        return false;
    if (Ssl != nullptr && SSL_pending(Ssl) > 0)
        return true;
    if (End > Begin)
        return true;
    char c;
    const ssize_t n = ::recv(Fd, &c, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
        PeerClosed = true;
    return !PeerClosed;
}

void TTransport::BeginReply()
{
    ReplyArrived = false;
    CommandWentOut = false;
    ClosedBeforeCommand = Fd < 0 || Aborted || PeerClosed;
    StaleBeforeReply = End > Begin;
    if (StaleBeforeReply || ClosedBeforeCommand)
        return;
    if (Ssl != nullptr && SSL_pending(Ssl) > 0) {
        StaleBeforeReply = true;
        return;
    }
    char c;
    const ssize_t n = ::recv(Fd, &c, 1, MSG_PEEK | MSG_DONTWAIT);
    StaleBeforeReply = n > 0;
    // An end of stream or a reset already there: the peer closed the connection before it was
    // asked anything.
    ClosedBeforeCommand =
        n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

void TTransport::Write(const char* data, size_t size)
{
    if (Fd < 0 || Aborted)
        throw ETransportError("Not connected.");
    while (size > 0) {
        ssize_t n;
        if (Ssl != nullptr) {
            ERR_clear_error();
            const int chunk = static_cast<int>(std::min<size_t>(size, 1 << 30));
            n = SSL_write(Ssl, data, chunk);
        } else {
            n = ::send(Fd, data, size, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
        }
        if (n <= 0) {
            PeerClosed = true;
            throw ETransportError(Aborted ? "Connection aborted." : "Socket Error: write failed.");
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    CommandWentOut = true;
}

void TTransport::WriteLine(const std::string& line)
{
    std::string out = line;
    out += "\r\n";
    Write(out.data(), out.size());
}

void TTransport::FailRead(const char* what)
{
    PeerClosed = true;
    throw ETransportError(Aborted ? "Connection aborted." : what);
}

bool TTransport::Fill()
{
    if (Fd < 0 || Aborted)
        FailRead("Not connected.");
    if (Begin > 0 && Begin == End) {
        Begin = End = 0;
    } else if (Begin > 0 && End == Buffer.size()) {
        std::memmove(Buffer.data(), Buffer.data() + Begin, End - Begin);
        End -= Begin;
        Begin = 0;
    }
    if (End == Buffer.size())
        Buffer.resize(Buffer.size() * 2); // one line longer than the buffer
    for (;;) {
        ssize_t n;
        int err = 0;
        if (Ssl != nullptr) {
            ERR_clear_error();
            n = SSL_read(Ssl, Buffer.data() + End, static_cast<int>(Buffer.size() - End));
            if (n <= 0) {
                const int sslErr = SSL_get_error(Ssl, static_cast<int>(n));
                err = sslErr == SSL_ERROR_SYSCALL ? errno : 0;
                if (sslErr == SSL_ERROR_WANT_READ || sslErr == SSL_ERROR_WANT_WRITE)
                    err = EAGAIN; // the socket's receive time-out ran out
                if (sslErr == SSL_ERROR_ZERO_RETURN)
                    FailRead("Connection Closed Gracefully.");
            }
        } else {
            n = ::recv(Fd, Buffer.data() + End, Buffer.size() - End, 0);
            if (n < 0)
                err = errno;
        }
        if (n > 0) {
            if (Ssl == nullptr)
                QuickAck(Fd); // TLS: per record read (QuickAckPerRecord)
            ReplyArrived = true;
            End += static_cast<size_t>(n);
            return true;
        }
        if (n < 0 && err == EINTR)
            continue;
        if (err == EAGAIN || err == EWOULDBLOCK)
            FailRead("Read timed out.");
        if (n == 0 || err == 0)
            FailRead("Connection Closed Gracefully.");
        FailRead("Socket Error: read failed.");
    }
}

void TTransport::DropAfterFault()
{
    // The rest of the line or reply may still be on its way: the connection cannot be read on.
    Begin = End = 0;
    Buffer.assign(ReadChunk, '\0');
    Buffer.shrink_to_fit();
    PeerClosed = true;
    // Closed with the rest unread, so the peer's next send fails (a reset) and it stops. The
    // reading thread is the owner; Abort from another thread takes the same lock.
    Close();
}

void TTransport::FailLongLine()
{
    DropAfterFault();
    throw ETransportLineFault(LineFaultText);
}

void TTransport::FailLongReply(QByteArray& out, const TReplyBound& bound, bool byLines)
{
    out = QByteArray();
    DropAfterFault();
    // Freed blocks below the allocator's mapping threshold stay with the process otherwise.
    malloc_trim(0);
    throw ETransportReplyFault(ReplyFaultText(bound, byLines));
}

bool TTransport::NextLine(const char*& begin, size_t& length)
{
    const char* base = Buffer.data() + Begin;
    const void* nl = std::memchr(base, '\n', End - Begin);
    if (nl == nullptr) {
        // Room for the CR of a line of the longest length whose LF is still to come.
        if (End - Begin > MaxTransportLine + 1)
            FailLongLine();
        return false;
    }
    const char* stop = static_cast<const char*>(nl);
    begin = base;
    length = static_cast<size_t>(stop - base);
    if (length > 0 && base[length - 1] == '\r')
        --length;
    if (length > MaxTransportLine)
        FailLongLine();
    Begin += static_cast<size_t>(stop - base) + 1;
    return true;
}

std::string TTransport::ReadLine()
{
    const char* b;
    size_t n;
    while (!NextLine(b, n))
        Fill();
    return std::string(b, n);
}

bool TTransport::ReadDotInto(QByteArray& out, qsizetype& used, int64_t& count, const char* lineEnd,
                             bool stopAtEmpty, const TReplyBound& bound,
                             const std::function<void(int64_t)>& progress, int64_t& received)
{
    // Written through a raw pointer into a buffer that grows by doubling: the per-line cost of
    // QByteArray::append would dominate a loopback transfer of short yEnc lines. It never
    // grows past the bound, and a line that would pass it ends the read at once.
    const qsizetype endLength = static_cast<qsizetype>(std::strlen(lineEnd));
    const qsizetype most = static_cast<qsizetype>(
        std::min<int64_t>(bound.Bytes, std::numeric_limits<qsizetype>::max() / 2));
    if (out.size() < std::min<qsizetype>(64 * 1024, most))
        out.resize(std::min<qsizetype>(64 * 1024, most));
    char* dst = out.data();
    for (;;) {
        const char* b;
        size_t n;
        if (!NextLine(b, n)) {
            const size_t before = End - Begin;
            Fill();
            received += static_cast<int64_t>(End - Begin - before);
            if (progress)
                progress(received);
            continue;
        }
        if (n > 0 && b[0] == '.') {
            if (n == 1)
                return true;
            ++b;
            --n;
        } else if (n == 0 && stopAtEmpty) {
            return false;
        }
        const qsizetype need = used + static_cast<qsizetype>(n) + endLength;
        if (need > most)
            FailLongReply(out, bound, false);
        if (++count > bound.Lines)
            FailLongReply(out, bound, true);
        if (need > out.size()) {
            out.resize(std::min(std::max(out.size() * 2, need), most));
            dst = out.data();
        }
        std::memcpy(dst + used, b, n);
        used += static_cast<qsizetype>(n);
        std::memcpy(dst + used, lineEnd, static_cast<size_t>(endLength));
        used += endLength;
    }
}

void TTransport::ReadDotLines(TReplyLines& lines, const TReplyBound& bound)
{
    qsizetype used = lines.Block.size();
    int64_t received = 0;
    try {
        ReadDotInto(lines.Block, used, lines.LineCount, "\n", false, bound, {}, received);
    } catch (...) {
        lines.Clear();
        throw;
    }
    lines.Block.resize(used);
}

bool TTransport::ReadHeaderLines(TReplyLines& lines, const TReplyBound& bound)
{
    qsizetype used = lines.Block.size();
    int64_t received = 0;
    bool ended = false;
    try {
        ended = ReadDotInto(lines.Block, used, lines.LineCount, "\n", true, bound, {}, received);
    } catch (...) {
        lines.Clear();
        throw;
    }
    lines.Block.resize(used);
    return ended;
}

void TTransport::ReadDotBlock(QByteArray& out, const TReplyBound& bound,
                              const std::function<void(int64_t)>& progress)
{
    qsizetype used = 0;
    int64_t count = 0;
    int64_t received = 0;
    ReadDotInto(out, used, count, "\r\n", false, bound, progress, received);
    out.resize(used);
    if (progress)
        progress(std::max<int64_t>(received, used)); // also when the block came with the reply line
}
