// The throwaway INN's start wait must say why a daemon is not ready: a reader turned away by a
// 400 greeting (nnrpd on a loaded machine) is a refusal, a port nobody answers on is a daemon
// that did not start. The two call for different mends, so the failure text names which.
#include "tests/support/InnServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace {

// Greets every connection with one line until stopped; "" closes each connection unanswered.
class TGreeter
{
public:
    explicit TGreeter(std::string line) : Line(std::move(line))
    {
        Fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (::bind(Fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(Fd, 8) == 0 &&
            ::getsockname(Fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            ListenPort = ntohs(a.sin_port);
        Thread = std::thread([this] {
            // Bounded by the test's own wait: polls in short steps until Stop.
            while (!Stopping) {
                pollfd p{Fd, POLLIN, 0};
                if (::poll(&p, 1, 50) <= 0)
                    continue;
                const int c = ::accept4(Fd, nullptr, nullptr, SOCK_CLOEXEC);
                if (c < 0)
                    continue;
                if (!Line.empty())
                    (void)::send(c, Line.data(), Line.size(), MSG_NOSIGNAL);
                ::close(c);
            }
        });
    }
    ~TGreeter()
    {
        Stopping = true;
        Thread.join();
        ::close(Fd);
    }
    uint16_t Port() const { return ListenPort; }

private:
    std::string Line;
    int Fd = -1;
    uint16_t ListenPort = 0;
    std::atomic<bool> Stopping{false};
    std::thread Thread;
};

uint16_t ClosedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

TEST(InnGreetingWait, TellsARefusalFromADaemonThatDidNotStart)
{
    struct TCase {
        const char* Greeting; // nullptr: nothing listens
        TGreetingWait::EOutcome Outcome;
        const char* Says;
    };
    const TCase cases[] = {
        {"200 inn.test.invalid InterNetNews NNRP server ready (posting ok)\r\n",
         TGreetingWait::EOutcome::Greeted, "greeted"},
        {"201 inn.test.invalid ready (no posting)\r\n", TGreetingWait::EOutcome::Greeted,
         "greeted"},
        {"400 load at 17.25, try later\r\n", TGreetingWait::EOutcome::Refused,
         "refused: it answered \"400 load at 17.25, try later\""},
        {"502 You have no permission to talk.  Goodbye.\r\n", TGreetingWait::EOutcome::Refused,
         "refused"},
        {"", TGreetingWait::EOutcome::Silent, "did not start: connections were taken"},
        {nullptr, TGreetingWait::EOutcome::NoConnection, "did not start: nothing took"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Greeting != nullptr ? c.Greeting : "(closed port)");
        std::unique_ptr<TGreeter> greeter;
        uint16_t port = 0;
        if (c.Greeting != nullptr) {
            greeter = std::make_unique<TGreeter>(c.Greeting);
            port = greeter->Port();
        } else {
            port = ClosedPort();
        }
        ASSERT_NE(port, 0);
        const TGreetingWait w = AwaitNntpGreeting(port, 600);
        EXPECT_EQ(w.Outcome, c.Outcome);
        EXPECT_EQ(w.Ready(), c.Outcome == TGreetingWait::EOutcome::Greeted);
        EXPECT_NE(w.Describe().find(c.Says), std::string::npos) << w.Describe();
    }
}

} // namespace
