#pragma once

#include <string_view>

#include "engine/base/date_time.h"
#include "engine/platform/udp_socket.h"

/// Asks a time server for the time with one exchange of the simple network time protocol over UDP. It keeps nothing
/// between calls, blocks for at most a second to send and a second to receive, and throws whatever goes wrong: a
/// name that does not resolve, a server that does not answer, and a reply that is no time server's answer.
class NtpClient {
public:
    static constexpr std::uint16_t PORT = 123;
    static constexpr int PACKET_SIZE = 48;  // bytes
    static constexpr int TIMEOUT_MILLISECONDS = 1000;

    /// The first server of the setting "timeServers", which the timed rewards ask first.
    static std::string PrimaryServer();
    /// The default server, the second of the setting "timeServers".
    static std::string DefaultServer();

    /// The default server's time, as the device's local time.
    static DateTime GetNetworkTime();
    /// "HOST" or "HOST:PORT"; the host's first address is asked.
    static DateTime GetNetworkTime(std::string_view ntpServer);
    /// The server's time of sending, as the device's local time.
    static DateTime GetNetworkTime(Endpoint endpoint);

    /// The same in UTC. Those who keep UTC ask for it here: local time read back to UTC is ambiguous in the hour that
    /// summer time gives back.
    static DateTime GetNetworkUtcTime(std::string_view ntpServer);
    static DateTime GetNetworkUtcTime(Endpoint endpoint);

    /// The time that a reply tells, in UTC. Throws std::runtime_error for one shorter than a packet, not in server
    /// mode, of no stratum from 1 to 15, or without a time of sending.
    static DateTime ReadReply(std::string_view reply);
};
