#include "game/level_objects/gates/pressure_plate_component.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"

void PressurePlateComponent::Describe(Type<PressurePlateComponent>& type) {
    type.Field("tags", &PressurePlateComponent::tags);
    type.Field("isOnce", &PressurePlateComponent::isOnce);
    type.Field("isActivate", &PressurePlateComponent::isActivate);
}

void PressurePlateComponent::OnCreate() {
    myAnimation = GetComponent<ClipPlayer>();
}

void PressurePlateComponent::OnTriggerEnter(Collider& other) {
    if (!HasAnyTag(other.GetObject(), tags)) return;
    if (isOnce) {
        if (const Ref<Collider> own = GetComponent<Collider>()) own->SetEnabled(false);
    }
    isActivate = true;
    PlayClip(1);
    OnPressed();
}

void PressurePlateComponent::OnTriggerExit(Collider& other) {
    if (!HasAnyTag(other.GetObject(), tags)) return;
    isActivate = false;
    PlayClip(-1);
    OnReleased();
}

void PressurePlateComponent::PlayClip(float speed) const {
    if (!myAnimation) return;
    ClipPlayer::State& state = myAnimation->StateOf(CLIP_NAME);
    state.speed = speed;
    // A plate that is down already stays down for a second foot, and one that is up stays up: played again from
    // where it stands, the clip would start over and the plate would jump.
    const bool isThere = speed > 0 ? state.time >= state.Length() : state.time <= 0;
    if (!isThere) myAnimation->Play(CLIP_NAME);
}
