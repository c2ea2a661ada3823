#include "platform/HostResolver.h"

#include <gtest/gtest.h>

TEST(ResolveHostAddress, GivesTheFirstIPv4AddressInNetworkOrder)
{
    qint32 address = 0;
    ASSERT_TRUE(ResolveHostAddress("127.0.0.2", address));
    EXPECT_EQ(DottedAddress(address), "127.0.0.2");
    const auto* bytes = reinterpret_cast<const unsigned char*>(&address);
    EXPECT_EQ(bytes[0], 127); // network order: the first byte of the dotted text comes first
    EXPECT_EQ(bytes[3], 2);

    ASSERT_TRUE(ResolveHostAddress("localhost", address));
    EXPECT_EQ(DottedAddress(address).left(4), "127.");
}

TEST(ResolveHostAddress, FailsWithMinusOneAndNeverHangs)
{
    const QString bad[] = {"name.invalid", "kein name mit blanks", QString(300, 'a'),
                           QStringLiteral("a") + QChar(0) + "b"};
    for (const QString& host : bad) {
        qint32 address = 0;
        EXPECT_FALSE(ResolveHostAddress(host, address, 3000)) << host.toStdString();
        EXPECT_EQ(address, -1);
    }
    // A lookup given up on at once still answers cleanly.
    qint32 address = 0;
    const bool found = ResolveHostAddress("name.invalid", address, 0);
    EXPECT_FALSE(found);
    EXPECT_EQ(address, -1);
}
