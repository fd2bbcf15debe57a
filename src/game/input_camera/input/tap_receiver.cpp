#include "game/input_camera/input/tap_receiver.h"

#include "engine/physics/collider.h"
#include "game/characters/character_component.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/core/tags.h"

void TapReceiver::Describe(Type<TapReceiver>& type) {
    type.Field("characterComponent", &TapReceiver::characterComponent);
}

void TapReceiver::OnCreate() {
    tapCollider = GetComponent<Collider>();
    if (!characterComponent && HasTag(GetObject(), Tags::Enemy)) {
        if (const Ref<SceneObject> parent = GetObject().Parent()) {
            Log::Error("[InputReceiver] CharacterComponent field is null on {} and there will be no SmartObject.",
                       parent->name);
            characterComponent = parent->GetComponent<CharacterComponent>();
        } else {
            Log::Error("[InputReceiver] CharacterComponent field is null on {} and there will be no SmartObject.",
                       GetName());
        }
    }
    if (characterComponent) {
        characterComponent->OnDeathAction.Add(this, &TapReceiver::OnCharacterDeath);
        if (characterComponent->characterController) {
            characterComponent->characterController->OnRessurect.Add(this, &TapReceiver::OnCharacterRessurect);
        }
    }
    // TODO(levels): without a smart object and unless tagged "Enemy", take the one on this object, or else warn
    // "[InputReceiver] smartObject field is null on " + the parent's name and take the parent's.
}

void TapReceiver::OnEnable() {
    if (tapCollider) tapCollider->SetEnabled(true);
}

void TapReceiver::OnDestroy() {
    if (!characterComponent) return;
    characterComponent->OnDeathAction.Remove(this, &TapReceiver::OnCharacterDeath);
    if (characterComponent->characterController) {
        characterComponent->characterController->OnRessurect.Remove(this, &TapReceiver::OnCharacterRessurect);
    }
}

void TapReceiver::OnCharacterDeath() {
    if (tapCollider) tapCollider->SetEnabled(false);
}

void TapReceiver::OnCharacterRessurect() {
    if (tapCollider) tapCollider->SetEnabled(true);
}
