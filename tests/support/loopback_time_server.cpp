/*
 * Answers requests on a loopback UDP socket from a thread of its own, with NTP packets of 48 bytes
 * when it is given a time. The constructor readies the socket before the thread starts, and the
 * destructor sets a flag and then joins. The reply function is shared with that thread, so it is
 * replaced and called under the mutex.
 */
#include "support/loopback_time_server.h"

#include <array>
#include <system_error>

LoopbackTimeServer::LoopbackTimeServer(Reply reply) : reply(std::move(reply)) {
    // Port 0 has the system choose a free port, so the endpoint can be read only after this.
    socket.Bind(Endpoint::Loopback(0));
    socket.SetTimeouts(std::chrono::milliseconds(50), std::chrono::milliseconds(50));
    endpoint = socket.LocalEndpoint();
    thread = std::thread([this] { Serve(); });
}

LoopbackTimeServer::LoopbackTimeServer(DateTime utc)
    : LoopbackTimeServer([utc](std::string_view) { return GoodReply(utc); }) {}

LoopbackTimeServer::~LoopbackTimeServer() {
    stopping = true;
    thread.join();
}

std::string LoopbackTimeServer::GoodReply(DateTime utc) {
    std::string packet(48, '\0');
    packet[0] = 0x24;  // leap 0, version 4, mode 4 (server)
    packet[1] = 2;
    const TimeSpan since1900 = utc - DateTime(1900, 1, 1);
    const auto seconds = static_cast<std::uint32_t>(since1900.ticks / TimeSpan::TICKS_PER_SECOND);
    // The rest of a second in units of 2^-32: half a second gives 0x80000000. The shift comes
    // before the division, or the fraction would be cut to 0.
    const auto fraction = static_cast<std::uint32_t>(
        (static_cast<std::uint64_t>(since1900.ticks % TimeSpan::TICKS_PER_SECOND) << 32) / TimeSpan::TICKS_PER_SECOND);
    for (int i = 0; i < 4; ++i) {
        packet[40 + i] = static_cast<char>(seconds >> (24 - 8 * i));
        packet[44 + i] = static_cast<char>(fraction >> (24 - 8 * i));
    }
    return packet;
}

void LoopbackTimeServer::Tell(DateTime utc) {
    const std::lock_guard lock(mutex);
    reply = [utc](std::string_view) { return GoodReply(utc); };
}

void LoopbackTimeServer::Serve() {
    std::array<char, 256> buffer{};
    while (!stopping) {
        Endpoint sender;
        std::size_t size = 0;
        try {
            size = socket.ReceiveFrom(buffer, sender);
        } catch (const std::system_error&) {
            continue;  // the time-out that lets it see that it should stop
        }
        ++requests;
        std::string answer;
        {
            const std::lock_guard lock(mutex);
            answer = reply(std::string_view(buffer.data(), size));
        }
        if (!answer.empty()) socket.SendTo(answer, sender);
    }
}
