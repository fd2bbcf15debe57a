#pragma once

#include "engine/core.h"
#include "game/core/tags.h"

class ClipPlayer;
class Collider;

/// A plate that sinks under whoever of its tags steps on it and rises as each of them steps off. It counts every
/// step, not who stands on it: the first to leave raises it.
class PressurePlateComponent : public Component {
public:
    static constexpr std::string_view CLIP_NAME = "Take 001";  // the plate's one clip, played backwards to rise

    static void Describe(Type<PressurePlateComponent>& type);

    std::vector<Tags> tags{Tags::Player};
    bool isOnce = false;  // the first step switches its collider off, so it stays down
    Ref<ClipPlayer> myAnimation;
    bool isActivate = false;  // pressed

    Event<> OnPressed;
    Event<> OnReleased;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// Sinking plays on from where the clip stands, and so does rising, backwards; a plate already there stays.
    void PlayClip(float speed) const;
};
