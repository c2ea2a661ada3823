#include "platform/HostResolver.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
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
    bool Finished = false;
    bool Found = false;
    in_addr Address{};
};

void Resolve(const std::shared_ptr<Lookup>& lookup, const std::string& host)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    const int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &result);
    std::lock_guard<std::mutex> guard(lookup->Mutex);
    if (rc == 0 && result != nullptr && result->ai_family == AF_INET) {
        lookup->Address = reinterpret_cast<const sockaddr_in*>(result->ai_addr)->sin_addr;
        lookup->Found = true;
    }
    if (result != nullptr)
        ::freeaddrinfo(result);
    lookup->Finished = true;
    lookup->Done.notify_all();
}

} // namespace

bool ResolveHostAddress(const QString& hostName, qint32& address, int timeoutMs)
{
    address = -1;
    std::string host = hostName.trimmed().toStdString();
    if (host.empty()) {
        char name[256] = {};
        if (::gethostname(name, sizeof name - 1) != 0)
            return false;
        host = name;
    }
    // A name with a NUL or longer than DNS allows is no host name.
    if (host.size() > 253 || host.find('\0') != std::string::npos)
        return false;

    auto lookup = std::make_shared<Lookup>();
    try {
        std::thread(Resolve, lookup, host).detach();
    } catch (const std::system_error&) {
        return false;
    }
    std::unique_lock<std::mutex> lock(lookup->Mutex);
    if (!lookup->Done.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [&] { return lookup->Finished; }))
        return false;
    if (!lookup->Found)
        return false;
    std::memcpy(&address, &lookup->Address, sizeof address);
    return true;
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
