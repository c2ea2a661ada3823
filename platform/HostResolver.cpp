/*
 * Resolves host names on detached threads, so a caller can stop waiting without being held by a
 * slow name server. ResolveHostAddress and THostAddressLookup each put a state block on the heap,
 * start a thread that runs the look-up put in place through SetHostLookup and wait on the block's
 * condition variable with a time limit. The thread keeps its own reference to the block, so a late
 * answer still has somewhere to go after the caller gave up. The look-up object is passed by
 * reference, so it must outlive every thread started on it.
 */
#include "platform/HostResolver.h"

#include "platform/Replaceable.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

// What the lookup thread hands back; shared, because a lookup that is given up on still ends
// and writes here after the caller left.
struct Lookup {
    std::mutex Mutex;
    std::condition_variable Done;
    // Finished is the wait's condition: it covers spurious wake-ups and a thread that ended before
    // the caller began to wait.
    bool Finished = false;
    bool Found = false;
    std::uint32_t Address = 0;
};

TReplaceable<IHostLookup, TSystemHostLookup> Instance;

// The blocking look-up runs outside the lock; only publishing the result takes it.
void Resolve(const std::shared_ptr<Lookup>& lookup, IHostLookup& resolver, const std::string& host)
{
    std::uint32_t address = 0;
    const bool found = resolver.LookupIPv4(host, address);
    std::lock_guard<std::mutex> guard(lookup->Mutex);
    lookup->Address = address;
    lookup->Found = found;
    lookup->Finished = true;
    lookup->Done.notify_all();
}

} // namespace

// The same hand-over as Lookup, carrying every address as text and the resolver's reason for
// THostAddressLookup.
struct THostAddressLookup::TState {
    std::mutex Mutex;
    std::condition_variable Done;
    bool Finished = false;
    bool Found = false;
    std::vector<std::string> Addresses;
    std::string Error;
};

// LookupIPv4 gives no reason for a failure, so every failure is reported with the text of
// EAI_NONAME.
bool IHostLookup::LookupAddresses(const std::string& host, std::vector<std::string>& addresses,
                                  std::string& error)
{
    std::uint32_t address = 0;
    if (!LookupIPv4(host, address)) {
        error = ::gai_strerror(EAI_NONAME);
        return false;
    }
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address, text, sizeof text);
    addresses = {text};
    return true;
}

bool TSystemHostLookup::LookupAddresses(const std::string& host,
                                        std::vector<std::string>& addresses, std::string& error)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    const int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &result);
    if (rc != 0) {
        error = ::gai_strerror(rc);
        return false;
    }
    // Only AF_INET and AF_INET6 entries are converted, others are skipped; an address listed again
    // is kept once, where it first appeared.
    for (const addrinfo* a = result; a != nullptr; a = a->ai_next) {
        char text[INET6_ADDRSTRLEN] = {};
        const void* raw = nullptr;
        if (a->ai_family == AF_INET)
            raw = &reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr;
        else if (a->ai_family == AF_INET6)
            raw = &reinterpret_cast<const sockaddr_in6*>(a->ai_addr)->sin6_addr;
        if (raw == nullptr || ::inet_ntop(a->ai_family, raw, text, sizeof text) == nullptr)
            continue;
        if (std::find(addresses.begin(), addresses.end(), text) == addresses.end())
            addresses.emplace_back(text);
    }
    ::freeaddrinfo(result);
    // Also reached when getaddrinfo succeeded but no entry could be turned into text.
    if (addresses.empty()) {
        error = ::gai_strerror(EAI_NONAME);
        return false;
    }
    return true;
}

bool TSystemHostLookup::LookupIPv4(const std::string& host, std::uint32_t& address)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    const int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &result);
    // Only the first result counts; the family check guards the cast to sockaddr_in.
    const bool found = rc == 0 && result != nullptr && result->ai_family == AF_INET;
    if (found) {
        const in_addr a = reinterpret_cast<const sockaddr_in*>(result->ai_addr)->sin_addr;
        std::memcpy(&address, &a, sizeof address);
    }
    if (result != nullptr)
        ::freeaddrinfo(result);
    return found;
}

void SetHostLookup(IHostLookup* lookup)
{
    Instance.Set(lookup);
}

bool ResolveHostAddress(const QString& hostName, qint32& address, int timeoutMs)
{
    // Set first so every failing return leaves -1, as the header promises.
    address = -1;
    std::string host = hostName.trimmed().toStdString();
    if (host.empty()) {
        char name[256] = {};
        // One byte is held back, so the name stays NUL-terminated even if gethostname truncates it
        // without one.
        if (::gethostname(name, sizeof name - 1) != 0)
            return false;
        host = name;
    }
    // A name with a NUL or longer than DNS allows is no host name.
    if (host.size() > 253 || host.find('\0') != std::string::npos)
        return false;

    // The thread holds a second reference, so after a timeout the block lives until the thread has
    // written its answer.
    auto lookup = std::make_shared<Lookup>();
    try {
        // std::thread throws system_error when no thread can be started; that is the only failure
        // caught here.
        std::thread(Resolve, lookup, std::ref(Instance.Get()), host).detach();
    } catch (const std::system_error&) {
        return false;
    }
    std::unique_lock<std::mutex> lock(lookup->Mutex);
    // False only when Finished is still unset after timeoutMs; an answer that arrived earlier is
    // seen at once.
    if (!lookup->Done.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [&] { return lookup->Finished; }))
        return false;
    if (!lookup->Found)
        return false;
    // The bits are copied, not converted, so the qint32 keeps network byte order.
    std::memcpy(&address, &lookup->Address, sizeof address);
    return true;
}

bool THostAddressLookup::Start(const std::string& host)
{
    // A new Start replaces the block; a thread from an earlier Start writes only into the old one,
    // which nothing reads any more.
    State = std::make_shared<TState>();
    try {
        std::thread(
            [state = State, host](IHostLookup& resolver) {
                std::vector<std::string> addresses;
                std::string error;
                const bool found = resolver.LookupAddresses(host, addresses, error);
                std::lock_guard<std::mutex> guard(state->Mutex);
                state->Found = found;
                state->Addresses = std::move(addresses);
                state->Error = std::move(error);
                state->Finished = true;
                state->Done.notify_all();
            },
            std::ref(Instance.Get()))
            .detach();
    } catch (const std::system_error&) {
        State.reset();
        return false;
    }
    return true;
}

bool THostAddressLookup::WaitFor(int ms)
{
    if (!State)
        return false;
    std::unique_lock<std::mutex> lock(State->Mutex);
    // A negative ms is taken as 0: a check without waiting.
    return State->Done.wait_for(lock, std::chrono::milliseconds(std::max(0, ms)),
                                [this] { return State->Finished; });
}

bool THostAddressLookup::Found() const
{
    if (!State)
        return false;
    std::lock_guard<std::mutex> guard(State->Mutex);
    // False both before the answer and when the look-up failed; WaitFor tells the two apart.
    return State->Finished && State->Found;
}

std::vector<std::string> THostAddressLookup::Addresses() const
{
    if (!State)
        return {};
    std::lock_guard<std::mutex> guard(State->Mutex);
    return State->Addresses;
}

std::string THostAddressLookup::Error() const
{
    if (!State)
        return {};
    std::lock_guard<std::mutex> guard(State->Mutex);
    return State->Error;
}

QString DottedAddress(qint32 address)
{
    in_addr a{};
    std::memcpy(&a, &address, sizeof address);
    char text[INET_ADDRSTRLEN] = {};
    if (::inet_ntop(AF_INET, &a, text, sizeof text) == nullptr)
        return {};
    return QString::fromLatin1(text);
}
