/*
 * Checks the reading of a time server's reply and the exchange with a server on loopback.
 * ReadReply is tested directly on hand-made packets, then GetNetworkUtcTime and GetNetworkTime
 * send a request and read what comes back. The latter adds the local offset.
 */
#include "game/services/rewards/ntp_client.h"

#include <system_error>

#include "engine/platform/clock.h"
#include "engine/platform/settings.h"
#include "support/loopback_time_server.h"
#include "support/world_test.h"

using NtpClientTest = WorldTest;

namespace {

// Takes a well-formed reply and overwrites the mode, the stratum and the time of sending. The
// defaults describe a server's answer that must be accepted, so a test changes only what it wants
// refused.
std::string Reply(std::uint32_t seconds, std::uint32_t fraction, int mode = 4, int stratum = 2) {
    std::string packet = LoopbackTimeServer::GoodReply(DateTime(1900, 1, 1, 0, 0, 1));
    packet[0] = static_cast<char>(0x20 | mode);
    packet[1] = static_cast<char>(stratum);
    for (int i = 0; i < 4; ++i) {
        // Both fields go out with the highest byte first, seconds at bytes 40 to 43 and the
        // fraction at 44 to 47: 0x80000000 puts 0x80 in byte 44 and zeroes after it.
        packet[40 + i] = static_cast<char>(seconds >> (24 - 8 * i));
        packet[44 + i] = static_cast<char>(fraction >> (24 - 8 * i));
    }
    return packet;
}

}  // namespace

TEST_F(NtpClientTest, ReadsTheTimeOfSendingToTheWholeMillisecond) {
    const DateTime base(1900, 1, 1);
    const struct {
        std::uint32_t seconds, fraction;
        TimeSpan expected;
    } cases[] = {
        {1, 0xFFFFFFFFu, TimeSpan::FromMilliseconds(1999)},  // truncated, never rounded up to the next second
        {1, 0x80000000u, TimeSpan::FromMilliseconds(1500)},
        {0, 1, TimeSpan{}},
        // Past 2036 the seconds field would wrap; read as a plain count it still gives a date.
        {0xFFFFFFFFu, 0, TimeSpan::FromSeconds(4294967295.0)},
    };
    // The fraction counts parts of 2 to the power of 32, so 0x80000000 is half a second, or 500
    // ms. A fraction of 1 is far below a millisecond and drops to zero, yet the reply is accepted,
    // as its time field is not wholly zero.
    for (const auto& c : cases) {
        EXPECT_EQ(NtpClient::ReadReply(Reply(c.seconds, c.fraction)), base + c.expected)
            << c.seconds << " " << c.fraction;
    }
    EXPECT_EQ(NtpClient::ReadReply(LoopbackTimeServer::GoodReply(DateTime(2025, 6, 1, 8, 30))),
              DateTime(2025, 6, 1, 8, 30));
}

TEST_F(NtpClientTest, RefusesWhatNoTimeServerWouldSend) {
    const std::string good = Reply(3'950'000'000u, 0);
    const struct {
        std::string name, reply;
    } cases[] = {
        {"short", good.substr(0, 44)},
        {"empty", ""},
        {"client mode", Reply(3'950'000'000u, 0, 3)},
        {"broadcast mode", Reply(3'950'000'000u, 0, 5)},
        {"stratum 0, a kiss of death", Reply(3'950'000'000u, 0, 4, 0)},
        {"stratum 16, unsynchronised", Reply(3'950'000'000u, 0, 4, 16)},
        {"no time of sending", Reply(0, 0)},
        {"zeroes", std::string(48, '\0')},
    };
    for (const auto& c : cases) EXPECT_THROW(NtpClient::ReadReply(c.reply), std::runtime_error) << c.name;
    // Stratum 15 is the highest accepted, right beside the refused 16.
    EXPECT_NO_THROW(NtpClient::ReadReply(Reply(3'950'000'000u, 0, 4, 15)));
}

TEST_F(NtpClientTest, AsksAServerOnLoopbackAndGivesItsTimeInLocalTime) {
    const DateTime utc(2025, 7, 14, 21, 5, 9);
    std::string request;
    LoopbackTimeServer server([&](std::string_view received) {
        request = received;
        return LoopbackTimeServer::GoodReply(utc);
    });
    WallClock::SetUtcOffset(TimeSpan::FromHours(9));

    EXPECT_EQ(NtpClient::GetNetworkUtcTime(server.Address()), utc);
    // 21:05:09 plus nine hours is 06:05:09 on the next day, 15 July.
    EXPECT_EQ(NtpClient::GetNetworkTime(server.Address()), utc + TimeSpan::FromHours(9));
    ASSERT_EQ(request.size(), 48u);
    // 0x1B holds version 3 and mode 3, a client's request; the other 47 bytes stay zero.
    EXPECT_EQ(request[0], 0x1B);
    EXPECT_EQ(request.find_first_not_of('\0', 1), std::string::npos);

    // A longer datagram is cut to the packet.
    LoopbackTimeServer padded([&](std::string_view) { return LoopbackTimeServer::GoodReply(utc) + "trailing"; });
    EXPECT_EQ(NtpClient::GetNetworkUtcTime(padded.Address()), utc);

    // The default server is the second of the setting.
    AppSettings::Override("timeServers", "127.0.0.1:9," + server.Address());
    // Taking the second entry matters here, as the first points to a port where this test runs no
    // server.
    EXPECT_EQ(NtpClient::DefaultServer(), server.Address());
    EXPECT_EQ(NtpClient::GetNetworkTime(), utc + TimeSpan::FromHours(9));
}

TEST_F(NtpClientTest, FailsWhenTheServerIsSilentAnswersShortOrCannotBeReached) {
    LoopbackTimeServer silent([](std::string_view) { return std::string(); });
    // Caught by hand because the error's code is checked too: silence must be reported as a
    // timeout.
    try {
        NtpClient::GetNetworkUtcTime(silent.Address());
        FAIL() << "a time came";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::timed_out);
    }
    // Forty bytes end just before the time of sending.
    LoopbackTimeServer terse([](std::string_view) { return std::string(40, '\x24'); });
    EXPECT_THROW(NtpClient::GetNetworkUtcTime(terse.Address()), std::runtime_error);
    // With the network off, a public server is not even looked up.
    EXPECT_THROW(NtpClient::GetNetworkUtcTime("0.pool.ntp.org:123"), std::runtime_error);
    // An address without a host is the caller's mistake and has a type of its own, which a handler
    // for std::runtime_error does not catch.
    EXPECT_THROW(NtpClient::GetNetworkUtcTime(":123"), std::invalid_argument);
}
