#include "game/core/custom_update_component.h"

#include "game/core/game_manager.h"

namespace {

/// A stream apart from the rules' one, so that making a timer does not change how a run goes.
struct IdSource {
    std::string Next() {
        const std::uint64_t high = stream.NextBits();
        const std::uint64_t low = stream.NextBits();
        return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFFF,
                           low >> 48, low & 0xFFFF'FFFF'FFFF);
    }

    RandomStream stream;
};

}  // namespace

std::string CustomUpdateComponent::NewId() {
    return Service<IdSource>().Next();
}

void CustomUpdateComponent::initialize(float time, TimerCallback timerCallback, bool loops, bool absoluteCustomUpdate,
                                       std::string timerId, bool notYieldOnInitialize) {
    callback = std::move(timerCallback);
    isLoop = loops;
    id = timerId.empty() ? NewId() : std::move(timerId);
    useAbsoluteCustomUpdate = absoluteCustomUpdate;
    callBeforeYield = notYieldOnInitialize;
    setTime(time, !absoluteCustomUpdate);
    if (callBeforeYield) {
        callback(id);
        callBeforeYield = false;
    }
}

void CustomUpdateComponent::destroy(bool onlyDestroy) {
    if (!onlyDestroy) GameManager::deleteCustomUpdate(id, false);
    // It is removed at the end of the frame, and must not call back before that.
    useCustomUpdate = useAbsoluteCustomUpdate = false;
    Destroy(Ref<Component>(this));
}

void CustomUpdateComponent::setTime(float time, bool reset) {
    considerDistanceToCamera = false;
    customUpdateFrequence = time;
    enableCustomUpdate(reset);
}

void CustomUpdateComponent::Fire() {
    callback(id);
    if (!isLoop) destroy(false);
}
