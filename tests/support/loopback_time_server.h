#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "engine/base/date_time.h"
#include "engine/platform/udp_socket.h"

/// A time server on this machine's loopback. It answers every request it gets with what `reply` makes of it, on a
/// thread of its own, since a query waits for its answer; an empty reply is no answer at all.
class LoopbackTimeServer {
public:
    using Reply = std::function<std::string(std::string_view request)>;

    explicit LoopbackTimeServer(Reply reply);
    /// One that tells this time in UTC, as a good server of stratum 2.
    explicit LoopbackTimeServer(DateTime utc);
    ~LoopbackTimeServer();

    /// "127.0.0.1:PORT", as the setting writes it.
    std::string Address() const { return endpoint.ToString(); }
    /// What a good server sends at that moment.
    static std::string GoodReply(DateTime utc);
    /// Changes what is told from now on.
    void Tell(DateTime utc);

    std::atomic<int> requests = 0;

private:
    void Serve();

    UdpSocket socket;
    Endpoint endpoint;
    Reply reply;
    std::mutex mutex;
    std::atomic<bool> stopping = false;
    std::thread thread;
};
