#include "platform/HostResolver.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A resolver the test decides: the names it knows, and an answer that can be held back.
class TScriptedLookup : public IHostLookup
{
public:
    std::map<std::string, const char*> Known; // host -> dotted address

    bool LookupIPv4(const std::string& host, std::uint32_t& address) override
    {
        std::unique_lock<std::mutex> lock(Mutex);
        Asked.push_back(host);
        ++Running;
        Changed.notify_all();
        Changed.wait_for(lock, std::chrono::seconds(10), [&] { return !Holding; });
        const auto known = Known.find(host);
        const bool found =
            known != Known.end() && ::inet_pton(AF_INET, known->second, &address) == 1;
        --Running;
        Changed.notify_all();
        return found;
    }
    void Hold()
    {
        std::lock_guard<std::mutex> guard(Mutex);
        Holding = true;
    }
    // Lets held answers go and waits until every look-up has returned.
    bool ReleaseAndWait()
    {
        std::unique_lock<std::mutex> lock(Mutex);
        Holding = false;
        Changed.notify_all();
        return Changed.wait_for(lock, std::chrono::seconds(10), [&] { return Running == 0; });
    }
    // Waits until the look-up has been asked `count` times in all (a caller that gave up at once
    // may return before its look-up thread has begun).
    bool WaitUntilAsked(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(Mutex);
        return Changed.wait_for(lock, std::chrono::seconds(10),
                                [&] { return Asked.size() >= count; });
    }
    std::vector<std::string> AskedNames()
    {
        std::lock_guard<std::mutex> guard(Mutex);
        return Asked;
    }

private:
    std::mutex Mutex;
    std::condition_variable Changed;
    bool Holding = false;
    int Running = 0;
    std::vector<std::string> Asked;
};

class ResolveHostAddressTest : public ::testing::Test
{
protected:
    void SetUp() override { SetHostLookup(&Lookup); }
    void TearDown() override
    {
        EXPECT_TRUE(Lookup.ReleaseAndWait());
        SetHostLookup(nullptr);
    }
    TScriptedLookup Lookup;
};

} // namespace

TEST(ResolveHostAddress, GivesTheFirstIPv4AddressInNetworkOrder)
{
    // A dotted address is read by the system's resolver itself, without a name server.
    qint32 address = 0;
    ASSERT_TRUE(ResolveHostAddress("127.0.0.2", address));
    EXPECT_EQ(DottedAddress(address), "127.0.0.2");
    const auto* bytes = reinterpret_cast<const unsigned char*>(&address);
    EXPECT_EQ(bytes[0], 127); // network order: the first byte of the dotted text comes first
    EXPECT_EQ(bytes[3], 2);
}

TEST_F(ResolveHostAddressTest, AsksForTheTrimmedNameOrThisComputersName)
{
    char own[256] = {};
    ASSERT_EQ(::gethostname(own, sizeof own - 1), 0);
    Lookup.Known = {{"localhost", "127.0.0.1"}, {own, "10.1.2.3"}};
    qint32 address = 0;
    ASSERT_TRUE(ResolveHostAddress(" localhost ", address));
    EXPECT_EQ(DottedAddress(address), "127.0.0.1");
    ASSERT_TRUE(ResolveHostAddress("", address));
    EXPECT_EQ(DottedAddress(address), "10.1.2.3");
    EXPECT_EQ(Lookup.AskedNames(), (std::vector<std::string>{"localhost", own}));
}

TEST_F(ResolveHostAddressTest, FailsWithMinusOneAndNeverHangs)
{
    // Names without an address, and names no resolver is asked for.
    const struct {
        QString host;
        bool asked;
    } bad[] = {
        {"name.invalid", true},
        {"kein name mit blanks", true},
        {QString(300, 'a'), false},
        {QStringLiteral("a") + QChar(0) + "b", false},
    };
    for (const auto& c : bad) {
        const std::size_t before = Lookup.AskedNames().size();
        qint32 address = 0;
        EXPECT_FALSE(ResolveHostAddress(c.host, address, 3000)) << c.host.toStdString();
        EXPECT_EQ(address, -1);
        EXPECT_EQ(Lookup.AskedNames().size(), before + (c.asked ? 1 : 0)) << c.host.toStdString();
    }

    // A name server that does not answer: the wait ends at its limit, and the late answer
    // changes nothing for the caller who gave up.
    Lookup.Known = {{"langsam.example", "192.0.2.7"}};
    Lookup.Hold();
    const std::size_t asked = Lookup.AskedNames().size();
    qint32 gaveUp[] = {0, 0};
    const int timeoutsMs[] = {200, 0};
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(ResolveHostAddress("langsam.example", gaveUp[i], timeoutsMs[i]))
            << timeoutsMs[i];
        EXPECT_EQ(gaveUp[i], -1);
    }
    ASSERT_TRUE(Lookup.WaitUntilAsked(asked + 2));
    ASSERT_TRUE(Lookup.ReleaseAndWait());
    EXPECT_EQ(gaveUp[0], -1);
    EXPECT_EQ(gaveUp[1], -1);
    qint32 address = 0;
    EXPECT_TRUE(ResolveHostAddress("langsam.example", address, 3000));
    EXPECT_EQ(DottedAddress(address), "192.0.2.7");
}
