/*
 * Sends real datagrams between sockets on the loopback address, and checks how a wait runs out,
 * which hosts can be reached while the network is off, and how texts of host and port are read.
 * Servers bind to port 0, for which the system picks a free port, so a client must take the
 * address from LocalEndpoint after Bind.
 */
#include "engine/platform/udp_socket.h"

#include <system_error>

#include "support/world_test.h"

using UdpSocketTest = WorldTest;

TEST_F(UdpSocketTest, ExchangesDatagramsOverLoopback) {
    UdpSocket server;
    server.Bind(Endpoint::Loopback(0));
    const Endpoint serverEndpoint = server.LocalEndpoint();
    ASSERT_NE(serverEndpoint.port, 0);

    UdpSocket client;
    // Limits the wait, so that a lost reply ends in an error and not in a test that hangs.
    client.SetTimeouts(1000ms, 1000ms);
    client.Connect(serverEndpoint);
    client.Send("ping");

    std::array<char, 8> buffer{};
    Endpoint sender;
    ASSERT_EQ(server.ReceiveFrom(buffer, sender), 4u);
    EXPECT_EQ(std::string_view(buffer.data(), 4), "ping");
    EXPECT_EQ(sender, client.LocalEndpoint());

    // A reply longer than the buffer gives what fits, and the rest of the buffer keeps its bytes.
    server.SendTo("pong, and more", sender);
    std::array<char, 6> small{'x', 'x', 'x', 'x', 'x', 'x'};
    // The span covers four of the six bytes; the two x that remain show that nothing is written
    // past its end.
    EXPECT_EQ(client.Receive(std::span(small).first(4)), 4u);
    EXPECT_EQ(std::string_view(small.data(), 6), "pongxx");
}

TEST_F(UdpSocketTest, AReceiveThatWaitsTooLongIsATimeOut) {
    UdpSocket silent;
    // Binding without ever answering matters: a datagram to a port that nobody holds could come
    // back as a refused connection instead of a time out.
    silent.Bind(Endpoint::Loopback(0));
    UdpSocket client;
    client.SetTimeouts(100ms, 100ms);
    client.Connect(silent.LocalEndpoint());
    client.Send("anyone?");
    std::array<char, 48> buffer{};
    try {
        client.Receive(buffer);
        FAIL() << "a datagram came";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::timed_out);
    }
}

TEST_F(UdpSocketTest, WithTheNetworkOffOnlyThisMachineIsReached) {
    ASSERT_FALSE(Network::IsOn());
    EXPECT_EQ(Network::Resolve("localhost", 123), std::vector{Endpoint::Loopback(123)});
    EXPECT_EQ(Network::Resolve("127.0.0.2", 5), (std::vector{Endpoint{{127, 0, 0, 2}, 5}}));
    EXPECT_THROW(Network::Resolve("pool.ntp.org", 123), std::runtime_error);
    EXPECT_THROW(Network::Resolve("10.0.0.1", 123), std::runtime_error);

    UdpSocket socket;
    // An Endpoint can be built without Network::Resolve, so the socket has to refuse far addresses
    // itself.
    EXPECT_THROW(socket.Connect({{10, 0, 0, 1}, 123}), std::runtime_error);
    EXPECT_THROW(socket.SendTo("x", {{192, 168, 0, 1}, 123}), std::runtime_error);
}

TEST_F(UdpSocketTest, ReadsHostsAndPortsAsTheSettingsWriteThem) {
    struct Case {
        std::string_view text;
        std::optional<std::pair<std::string_view, int>> read;
    };
    // The 123 given to Parse is the port for a text that names none. Spaces around the text are
    // dropped, and a port must lie from 1 to 65535.
    const Case cases[] = {
        {"pool.ntp.org", std::pair{"pool.ntp.org", 123}},
        {" 127.0.0.1:4123 ", std::pair{"127.0.0.1", 4123}},
        {"time:1", std::pair{"time", 1}},
        {"time:0", std::nullopt},
        {"time:65536", std::nullopt},
        {"time:port", std::nullopt},
        {":123", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        const std::optional<HostAndPort> read = HostAndPort::Parse(each.text, 123);
        ASSERT_EQ(read.has_value(), each.read.has_value());
        if (!read) continue;
        EXPECT_EQ(read->host, each.read->first);
        EXPECT_EQ(read->port, each.read->second);
    }
}
