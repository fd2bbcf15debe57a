/*
 * Wraps IPv4 datagram sockets, name lookup and the switch that keeps a world from reaching other
 * machines. A host text is parsed into host and port, resolved into endpoints, and an endpoint is
 * then given to Connect or SendTo. The switch is shared through a service and consulted in
 * Resolve, Connect and SendTo, where loopback addresses pass regardless. Endpoints hold their port
 * in host order and are converted to and from the system's form at each call. Failed system calls
 * on a socket end in one helper that turns errno into an exception.
 */
#include "engine/platform/udp_socket.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core.h"

namespace {

struct NetworkState {
    bool isOn = false;
};

[[noreturn]] void ThrowErrno(std::string_view what) {
    // Copied first, because building the message below may change errno.
    const int code = errno;
    // A receive or send time-out reports "would block".
    if (code == EAGAIN || code == EWOULDBLOCK)
        throw std::system_error(std::make_error_code(std::errc::timed_out), std::string(what));
    throw std::system_error(code, std::generic_category(), std::string(what));
}

sockaddr_in ToAddress(Endpoint endpoint) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(endpoint.port);
    // The four address bytes already stand in network order, so they are copied as they are; only
    // the port needs converting.
    std::memcpy(&address.sin_addr.s_addr, endpoint.address.data(), 4);
    return address;
}

Endpoint FromAddress(const sockaddr_in& address) {
    Endpoint endpoint;
    std::memcpy(endpoint.address.data(), &address.sin_addr.s_addr, 4);
    endpoint.port = ntohs(address.sin_port);
    return endpoint;
}

std::optional<Endpoint> ParseNumeric(std::string_view host, std::uint16_t port) {
    in_addr parsed{};
    // inet_pton needs a terminated string, hence the copy. It takes only the full dotted form of
    // four numbers, so a host name falls through to the lookup.
    if (inet_pton(AF_INET, std::string(host).c_str(), &parsed) != 1) return std::nullopt;
    Endpoint endpoint{{}, port};
    std::memcpy(endpoint.address.data(), &parsed.s_addr, 4);
    return endpoint;
}

void RefuseUnlessReachable(Endpoint remote) {
    if (!remote.IsLoopback() && !Network::IsOn()) {
        throw std::runtime_error(fmt::format("{} is not reached: the network is off", remote.ToString()));
    }
}

timeval ToTimeval(std::chrono::milliseconds duration) {
    // 1500 ms becomes 1 s and 500000 µs. Taking the remainder before multiplying keeps the second
    // field below one million, as a timeval requires.
    return {static_cast<time_t>(duration.count() / 1000), static_cast<suseconds_t>(duration.count() % 1000 * 1000)};
}

}  // namespace

std::string Endpoint::ToString() const {
    return fmt::format("{}.{}.{}.{}:{}", address[0], address[1], address[2], address[3], port);
}

std::optional<HostAndPort> HostAndPort::Parse(std::string_view text, std::uint16_t defaultPort) {
    text = Trim(text);
    const std::size_t colon = text.rfind(':');
    // Without a colon, npos makes substr take the whole text and the default port stays. "host:80"
    // gives "host" and 80; ":80" gets through the port check but fails on the empty host.
    HostAndPort result{std::string(text.substr(0, colon)), defaultPort};
    if (colon != text.npos) {
        const std::optional<int> port = ParseInt(text.substr(colon + 1));
        if (!port || *port < 1 || *port > 65535) return std::nullopt;
        result.port = static_cast<std::uint16_t>(*port);
    }
    if (result.host.empty()) return std::nullopt;
    return result;
}

bool Network::IsOn() {
    return Service<NetworkState>().isOn;
}

void Network::SetOn(bool on) {
    Service<NetworkState>().isOn = on;
}

std::vector<Endpoint> Network::Resolve(std::string_view host, std::uint16_t port) {
    // Numeric addresses are settled first: they need no lookup, and a loopback one is answered
    // even with the network off.
    if (const std::optional<Endpoint> numeric = ParseNumeric(host, port)) {
        RefuseUnlessReachable(*numeric);
        return {*numeric};
    }
    // Answered here without the resolver, so the name works while the network is off.
    if (host == "localhost") return {Endpoint::Loopback(port)};
    if (!IsOn()) throw std::runtime_error(fmt::format("\"{}\" is not looked up: the network is off", host));

    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Naming one socket type keeps the resolver from listing the same address once for each type.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (const int failure = getaddrinfo(std::string(host).c_str(), nullptr, &hints, &found); failure != 0) {
        throw std::runtime_error(fmt::format("\"{}\" was not found: {}", host, gai_strerror(failure)));
    }
    std::vector<Endpoint> endpoints;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        Endpoint endpoint = FromAddress(*reinterpret_cast<const sockaddr_in*>(entry->ai_addr));
        // The lookup was given no service, so the resolver's entries carry no port of their own.
        endpoint.port = port;
        // Skips repeats while keeping the resolver's order, which a set would lose.
        if (!Contains(endpoints, endpoint)) endpoints.push_back(endpoint);
    }
    freeaddrinfo(found);
    if (endpoints.empty()) throw std::runtime_error(fmt::format("\"{}\" has no IPv4 address", host));
    return endpoints;
}

UdpSocket::UdpSocket() : descriptor(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP)) {
    if (descriptor < 0) ThrowErrno("a datagram socket could not be made");
}

UdpSocket::~UdpSocket() {
    if (descriptor >= 0) close(descriptor);
}

// -1 marks the emptied source, so its destructor does not close the descriptor that now belongs
// here.
UdpSocket::UdpSocket(UdpSocket&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
    if (this != &other) {
        // The old descriptor must be closed before it is overwritten, or it would leak. Without
        // the self check, a socket assigned to itself would close the descriptor it goes on using.
        if (descriptor >= 0) close(descriptor);
        descriptor = std::exchange(other.descriptor, -1);
    }
    return *this;
}

void UdpSocket::SetTimeouts(std::chrono::milliseconds send, std::chrono::milliseconds receive) {
    const timeval sendTime = ToTimeval(send);
    const timeval receiveTime = ToTimeval(receive);
    if (setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &sendTime, sizeof sendTime) != 0 ||
        setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &receiveTime, sizeof receiveTime) != 0) {
        ThrowErrno("the socket's time-outs could not be set");
    }
}

void UdpSocket::Bind(Endpoint local) {
    const sockaddr_in address = ToAddress(local);
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ThrowErrno(fmt::format("the socket could not be bound to {}", local.ToString()));
    }
}

Endpoint UdpSocket::LocalEndpoint() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ThrowErrno("the socket's address could not be read");
    }
    return FromAddress(address);
}

void UdpSocket::Connect(Endpoint remote) {
    // Connecting a datagram socket only fixes its peer and sends nothing. Send does not consult
    // the network switch itself, so the refusal has to come here.
    RefuseUnlessReachable(remote);
    const sockaddr_in address = ToAddress(remote);
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ThrowErrno(fmt::format("the socket could not be connected to {}", remote.ToString()));
    }
}

void UdpSocket::Send(std::string_view bytes) {
    if (send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0) ThrowErrno("a datagram could not be sent");
}

std::size_t UdpSocket::Receive(std::span<char> buffer) {
    // One call takes one datagram: bytes beyond the buffer are discarded, not kept for the next
    // call. A result of 0 is an empty datagram, not the end of a stream.
    const ssize_t received = recv(descriptor, buffer.data(), buffer.size(), 0);
    if (received < 0) ThrowErrno("no datagram was received");
    return static_cast<std::size_t>(received);
}

void UdpSocket::SendTo(std::string_view bytes, Endpoint remote) {
    // Checked for each datagram, since the remote may differ from call to call.
    RefuseUnlessReachable(remote);
    const sockaddr_in address = ToAddress(remote);
    if (sendto(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&address),
               sizeof address) < 0) {
        ThrowErrno(fmt::format("a datagram could not be sent to {}", remote.ToString()));
    }
}

std::size_t UdpSocket::ReceiveFrom(std::span<char> buffer, Endpoint& sender) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    const ssize_t received =
        recvfrom(descriptor, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&address), &size);
    if (received < 0) ThrowErrno("no datagram was received");
    // Reached only on success, so a time-out leaves the caller's `sender` as it was.
    sender = FromAddress(address);
    return static_cast<std::size_t>(received);
}
