/*
 * Ties an object's collider to the life of its character, and finds the character or smart object
 * that belongs to it. References set in the scene data come first, and the missing ones are looked
 * up on creation. The character's death then switches the collider off and his return switches it
 * on.
 */
#include "game/input_camera/input/tap_receiver.h"

#include "engine/physics/collider.h"
#include "game/characters/character_component.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/core/tags.h"
#include "game/level_objects/smart_objects/smart_object.h"

void TapReceiver::Describe(Type<TapReceiver>& type) {
    type.Field("characterComponent", &TapReceiver::characterComponent);
    type.Field("smartObject", &TapReceiver::smartObject);
}

void TapReceiver::OnCreate() {
    tapCollider = GetComponent<Collider>();
    // An enemy's character is looked for on the parent, not on this object, whose part is to carry
    // the collider.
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
    // The lookup has to come first, so that a character found on the parent is subscribed to as
    // well.
    if (characterComponent) {
        characterComponent->OnDeathAction.Add(this, &TapReceiver::OnCharacterDeath);
        if (characterComponent->characterController) {
            characterComponent->characterController->OnRessurect.Add(this, &TapReceiver::OnCharacterRessurect);
        }
    }
    // Enemies get no smart object by lookup, though one set in the scene data stays.
    if (!smartObject && !HasTag(GetObject(), Tags::Enemy)) {
        smartObject = GetComponent<SmartObjects::SmartObject>();
        // Leaving early is possible because the subscriptions are already made above.
        if (smartObject) return;
        if (const Ref<SceneObject> parent = GetObject().Parent()) {
            Log::Warning("[InputReceiver] smartObject field is null on {} and there will be no SmartObject.",
                         parent->name);
            smartObject = parent->GetComponent<SmartObjects::SmartObject>();
        } else {
            Log::Error("[InputReceiver] smartObject field is null on {} and there will be no SmartObject.", GetName());
        }
    }
}

void TapReceiver::OnEnable() {
    if (tapCollider) tapCollider->SetEnabled(true);
}

void TapReceiver::OnDestroy() {
    // Objects without a character subscribed to nothing.
    if (!characterComponent) return;
    characterComponent->OnDeathAction.Remove(this, &TapReceiver::OnCharacterDeath);
    if (characterComponent->characterController) {
        characterComponent->characterController->OnRessurect.Remove(this, &TapReceiver::OnCharacterRessurect);
    }
}

void TapReceiver::OnCharacterDeath() {
    // Only the collider goes off. This component keeps its subscriptions and can still hear that
    // the character is back.
    if (tapCollider) tapCollider->SetEnabled(false);
}

void TapReceiver::OnCharacterRessurect() {
    if (tapCollider) tapCollider->SetEnabled(true);
}
