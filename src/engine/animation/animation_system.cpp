/*
 * Keeps a list of animation sources and moves the active ones on once a frame. A source joins when
 * it is enabled, and a later pass drops it if it finds it inactive or gone.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/animation_clip.h"

void AnimationSource::OnEnable() {
    // The flag prevents a second entry when a source goes off and on again between two passes.
    if (!std::exchange(isListed, true)) Service<AnimationSystem>().sources.push_back(this);
}

bool AnimationSource::Send(const ClipEvent& event) {
    GetObject().Send(event.operation, event.arguments);
    return GetObjectId().IsAlive() && IsActiveAndEnabled();
}

void AnimationSystem::Animate() {
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    // By index: an event may bring more sources into the scene.
    for (std::size_t i = 0; i < sources.size(); ++i) {
        AnimationSource* source = sources[i].Get();
        if (!source) continue;
        if (source->IsActiveAndEnabled()) {
            source->Guarded([&] { source->Advance(source->useUnscaledTime ? unscaled : scaled); });
        } else {
            source->isListed = false;
            // Emptied here and erased after the loop, so that the indices hold.
            sources[i] = nullptr;
        }
    }
    std::erase(sources, nullptr);
}
