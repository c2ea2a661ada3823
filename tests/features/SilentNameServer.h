#pragma once
// A name server that reads the questions sent to it and never answers (a dead resolver), on a UDP
// socket of 127.0.0.1, and the host look-up that asks it: the system's resolver with a
// configuration of its own (that name server alone, one try of AttemptSeconds), so the machine's
// configuration stays untouched. Put in place with SetHostLookup; the test waits with
// WaitAnswered until every look-up it caused has given up before it takes the look-up away.
#include "platform/HostResolver.h"

#include <arpa/inet.h>
#include <arpa/nameser.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <resolv.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

class TSilentNameServer : public IHostLookup
{
public:
    explicit TSilentNameServer(int attemptSeconds = 2) : AttemptSeconds(attemptSeconds)
    {
        Socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        Address.sin_family = AF_INET;
        Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof Address;
        if (Socket < 0 ||
            ::bind(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof Address) != 0 ||
            ::getsockname(Socket, reinterpret_cast<sockaddr*>(&Address), &length) != 0)
            return;
        Reader = std::thread([this] { Read(); });
    }
    ~TSilentNameServer() override
    {
        Stop = true;
        if (Reader.joinable())
            Reader.join();
        if (Socket >= 0)
            ::close(Socket);
    }
    TSilentNameServer(const TSilentNameServer&) = delete;
    TSilentNameServer& operator=(const TSilentNameServer&) = delete;

    bool IsListening() const { return Reader.joinable(); }
    // DNS questions that reached the socket.
    int QuestionsRead() const { return Questions.load(); }

    bool LookupIPv4(const std::string& host, std::uint32_t&) override
    {
        std::vector<std::string> addresses;
        std::string error;
        return LookupAddresses(host, addresses, error);
    }
    bool LookupAddresses(const std::string& host, std::vector<std::string>&,
                         std::string& error) override
    {
        {
            std::lock_guard<std::mutex> guard(Mutex);
            ++Asked;
            ++Running;
        }
        struct __res_state state {
        };
        if (res_ninit(&state) == 0) {
            state.nscount = 1;
            state.nsaddr_list[0] = Address;
            state.retrans = AttemptSeconds;
            state.retry = 1;
            unsigned char answer[512];
            res_nquery(&state, host.c_str(), ns_c_in, ns_t_a, answer, sizeof answer);
            res_nclose(&state);
        }
        error = ::gai_strerror(EAI_AGAIN);
        std::lock_guard<std::mutex> guard(Mutex);
        --Running;
        Changed.notify_all();
        return false;
    }

    // Waits until `asked` look-ups have been asked in all and each has given up.
    bool WaitAnswered(std::size_t asked)
    {
        std::unique_lock<std::mutex> lock(Mutex);
        return Changed.wait_for(lock, std::chrono::seconds(4 * AttemptSeconds + 10),
                                [&] { return Asked >= asked && Running == 0; });
    }

private:
    void Read()
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (!Stop.load() && std::chrono::steady_clock::now() < until) {
            pollfd fd{Socket, POLLIN, 0};
            if (::poll(&fd, 1, 50) <= 0)
                continue;
            char question[1500];
            if (::recv(Socket, question, sizeof question, 0) > 0)
                ++Questions;
        }
    }

    const int AttemptSeconds;
    int Socket = -1;
    sockaddr_in Address{};
    std::thread Reader;
    std::atomic<bool> Stop{false};
    std::atomic<int> Questions{0};
    std::mutex Mutex;
    std::condition_variable Changed;
    std::size_t Asked = 0;
    int Running = 0;
};
