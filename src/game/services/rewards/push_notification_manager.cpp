#include "game/services/rewards/push_notification_manager.h"

#include "engine/base/random_stream.h"

namespace {

// Which reminder's words are shown is only seen, so it does not draw on the rules' randomness.
RandomStream& WordingStream() {
    static RandomStream stream(0x7e11);
    return stream;
}

}  // namespace

void PushNotificationManager::Describe(Type<PushNotificationManager>& /*type*/) {}

void PushNotificationManager::OnCreate() {
    if (!instance) instance = this;
}

void PushNotificationManager::SendRandomNotification(int id, TimeSpan delay, std::string_view title,
                                                     std::span<const std::string_view> texts, bool logDrawn) {
    const int index = WordingStream().Range(0, static_cast<int>(texts.size()));
    if (instance) instance->SendNotification(id, delay, title, texts[index]);
    if (!logDrawn) return;
    Log::Info("{}", index);
    Log::Info("{}", texts[index]);
}
