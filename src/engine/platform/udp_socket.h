#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// An IPv4 address and a port.
struct Endpoint {
    std::array<std::uint8_t, 4> address{};
    std::uint16_t port = 0;

    static Endpoint Loopback(std::uint16_t port) { return {{127, 0, 0, 1}, port}; }
    bool IsLoopback() const { return address[0] == 127; }
    /// "a.b.c.d:port".
    std::string ToString() const;
    bool operator==(const Endpoint&) const = default;
};

/// A host name or address with a port, as the settings write them.
struct HostAndPort {
    std::string host;
    std::uint16_t port = 0;

    /// "HOST:PORT", or "HOST" with `defaultPort`. None for an empty host or a port that is no number from 1 to 65535.
    static std::optional<HostAndPort> Parse(std::string_view text, std::uint16_t defaultPort);
};

/// The way out to other machines. A world starts with it off, so that tests and headless runs reach nothing but this
/// machine's own loopback addresses; the program turns it on where a player is watching or has named a server.
namespace Network {

bool IsOn();
void SetOn(bool on);

/// The IPv4 addresses of a host, in the resolver's order; a numeric address is its own answer. It blocks for the
/// lookup. Throws std::runtime_error when nothing is found, and, with the network off, for any name but "localhost"
/// and a loopback address.
std::vector<Endpoint> Resolve(std::string_view host, std::uint16_t port);

}  // namespace Network

/// An IPv4 datagram socket, closed with its object. Every failure throws std::system_error; a time-out is
/// `std::errc::timed_out`. With the network off, a remote address that is not loopback throws std::runtime_error.
class UdpSocket {
public:
    UdpSocket();
    ~UdpSocket();
    UdpSocket(UdpSocket&& other) noexcept;
    UdpSocket& operator=(UdpSocket&& other) noexcept;

    /// Zero waits for ever.
    void SetTimeouts(std::chrono::milliseconds send, std::chrono::milliseconds receive);
    /// Port 0 takes any free one; LocalEndpoint then tells which.
    void Bind(Endpoint local);
    Endpoint LocalEndpoint() const;

    /// Sends and receives go to and come from this peer alone.
    void Connect(Endpoint remote);
    void Send(std::string_view bytes);
    /// Waits for one datagram and gives how many of its bytes fit in `buffer`; the rest of the buffer is untouched.
    std::size_t Receive(std::span<char> buffer);

    void SendTo(std::string_view bytes, Endpoint remote);
    /// As Receive, and also who sent it.
    std::size_t ReceiveFrom(std::span<char> buffer, Endpoint& sender);

private:
    int descriptor = -1;
};
