/*
 * Asks a time server for the current time with a single NTP request over UDP. The overloads narrow
 * down step by step: server text to host and port, to the first resolved address, to one exchange
 * whose reply ReadReply checks and converts to UTC; the local variants convert that result. Calls
 * share no state, block while they wait, and report a bad server name or reply by throwing.
 */
#include "game/services/rewards/ntp_client.h"

#include <array>
#include <stdexcept>

#include "engine/base/text.h"
#include "engine/platform/clock.h"
#include "engine/platform/settings.h"

namespace {

constexpr char CLIENT_REQUEST = 0x1B;  // leap 0, version 3, mode 3 (client)
constexpr int SERVER_MODE = 4;
constexpr int LAST_STRATUM = 15;
constexpr int TRANSMIT_SECONDS_OFFSET = 40;
constexpr int TRANSMIT_FRACTION_OFFSET = 44;

std::uint32_t ReadBigEndian(std::string_view bytes, int offset) {
    std::uint32_t value = 0;
    // The cast keeps bytes from 0x80 up from being sign-extended and overwriting the higher bits.
    // Bytes 0, 0, 1, 2 give 258.
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

std::string ServerOfSetting(std::size_t index) {
    const std::vector<std::string_view> servers = Split(AppSettings::Get("timeServers"), ',');
    // With "a, b" index 1 gives "b"; an index past the list gives empty text.
    if (index >= servers.size()) return {};
    return std::string(Trim(servers[index]));
}

}  // namespace

std::string NtpClient::PrimaryServer() {
    return ServerOfSetting(0);
}

std::string NtpClient::DefaultServer() {
    return ServerOfSetting(1);
}

DateTime NtpClient::GetNetworkTime() {
    return GetNetworkTime(DefaultServer());
}

DateTime NtpClient::GetNetworkTime(std::string_view ntpServer) {
    return WallClock::ToLocal(GetNetworkUtcTime(ntpServer));
}

DateTime NtpClient::GetNetworkTime(Endpoint endpoint) {
    return WallClock::ToLocal(GetNetworkUtcTime(endpoint));
}

DateTime NtpClient::GetNetworkUtcTime(std::string_view ntpServer) {
    const std::optional<HostAndPort> server = HostAndPort::Parse(ntpServer, PORT);
    if (!server) throw std::invalid_argument(fmt::format("Could not resolve ip address from '{}'.", ntpServer));
    const std::vector<Endpoint> addresses = Network::Resolve(server->host, server->port);
    if (addresses.empty())
        throw std::invalid_argument(fmt::format("Could not resolve ip address from '{}'.", ntpServer));
    return GetNetworkUtcTime(addresses.front());
}

DateTime NtpClient::GetNetworkUtcTime(Endpoint endpoint) {
    UdpSocket socket;
    // Set before the exchange, because UDP does not resend a lost datagram and the wait needs an
    // end.
    socket.SetTimeouts(std::chrono::milliseconds(TIMEOUT_MILLISECONDS),
                       std::chrono::milliseconds(TIMEOUT_MILLISECONDS));
    socket.Connect(endpoint);
    std::array<char, PACKET_SIZE> packet{};
    packet[0] = CLIENT_REQUEST;
    socket.Send(std::string_view(packet.data(), packet.size()));
    // A datagram longer than the packet is cut to it; a shorter one is refused by ReadReply.
    std::array<char, PACKET_SIZE> reply{};
    const std::size_t received = socket.Receive(reply);
    return ReadReply(std::string_view(reply.data(), received));
}

DateTime NtpClient::ReadReply(std::string_view reply) {
    // Checked first, as the reads below reach up to byte 47.
    if (reply.size() < PACKET_SIZE) {
        throw std::runtime_error(
            fmt::format("The time server's reply has {} bytes, not {}.", reply.size(), PACKET_SIZE));
    }
    // The mode is the low three bits: a first byte of 0x1C gives 4.
    const int mode = static_cast<unsigned char>(reply[0]) & 0x07;
    if (mode != SERVER_MODE) throw std::runtime_error(fmt::format("The time server's reply is in mode {}.", mode));
    const int stratum = static_cast<unsigned char>(reply[1]);
    // In NTP, stratum 0 marks a refusal and 16 an unsynchronised server; neither carries a usable
    // time.
    if (stratum < 1 || stratum > LAST_STRATUM) {
        throw std::runtime_error(fmt::format("The time server's reply has stratum {}.", stratum));
    }
    const std::uint64_t seconds = ReadBigEndian(reply, TRANSMIT_SECONDS_OFFSET);
    const std::uint64_t fraction = ReadBigEndian(reply, TRANSMIT_FRACTION_OFFSET);
    if (seconds == 0 && fraction == 0) throw std::runtime_error("The time server's reply has no time of sending.");
    // The fraction counts 1/2^32 seconds: 0x80000000 * 1000 >> 32 is 500 ms. The product needs the
    // 64-bit type.
    const std::uint64_t milliseconds = seconds * 1000 + (fraction * 1000 >> 32);
    return DateTime(1900, 1, 1) + TimeSpan{static_cast<int64_t>(milliseconds) * TimeSpan::TICKS_PER_MILLISECOND};
}
