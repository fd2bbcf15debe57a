/*
 * Queues replies with the frame they are due and runs them from BeginFrame. The local services
 * reach the queue through LocalForm::Later, which ties each reply to its owner.
 */
#include "engine/platform/services/service_replies.h"

#include "engine/core.h"
#include "engine/platform/settings.h"

void ServiceReplies::Post(std::string_view service, Callback<void()> reply, int frames) {
    // At least one frame is added: posted on frame 10, a reply with 0 or 1 is due on frame 11.
    replies.push_back({Time::FrameCount() + std::max(frames, 1), std::string(service), std::move(reply)});
}

void ServiceReplies::BeginFrame() {
    // A reply may post another, which waits for a later frame: only those due before the turn began run now.
    std::vector<Reply> due;
    const int frame = Time::FrameCount();
    std::erase_if(replies, [&](Reply& reply) {
        if (reply.dueFrame > frame) return false;
        due.push_back(std::move(reply));
        return true;
    });
    // `due` is separate from `replies`, so a reply that posts another does not disturb this loop.
    for (const Reply& reply : due) {
        try {
            reply.run();
        } catch (const std::exception& error) {
            Log::Error("[{}] {}", reply.service, error.what());
        }
    }
}

bool LocalForm::IsFailing() const {
    // A value set here wins either way: false keeps the service working even when the setting
    // lists it.
    if (failing) return *failing;
    return Contains(SplitList(AppSettings::Get("failingServices")), std::string_view(name));
}

void LocalForm::Later(const Object& owner, std::function<void()> reply, int frames) const {
    Service<ServiceReplies>().Post(name, Callback<void()>(&owner, std::move(reply)), frames);
}
