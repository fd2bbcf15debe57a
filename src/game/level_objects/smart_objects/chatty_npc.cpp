/*
 * Runs a conversation with the hero from the smart object's play event to the release of the
 * interaction. The event starts a routine that turns the speaker if asked, picks the lines and
 * hands them to the HUD, as bubbles or as the extended panel. The frame update then watches for
 * the end and calls FreeTheInteraction, which undoes what the routine set up. Two flags mark the
 * stages: isSetToChat covers the whole talk and blocks a second one, while isChatting is set only
 * once the lines are ready to go out.
 */
#include "game/level_objects/smart_objects/chatty_npc.h"

#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/input_camera/input/input_manager.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/hud/ui_hud_simple_dialogue_component.h"

namespace SmartObjects {

void ChattyNpc::ChattyNpcLineStruct::Describe(Type<ChattyNpcLineStruct>& type) {
    type.Field("ownerEnum", &ChattyNpcLineStruct::ownerEnum);
    type.Field("text", &ChattyNpcLineStruct::text);
    type.Field("time", &ChattyNpcLineStruct::time);
    type.Field("side", &ChattyNpcLineStruct::side);
}

void ChattyNpc::Describe(Type<ChattyNpc>& type) {
    type.Field("lines", &ChattyNpc::lines);
    type.Field("secondLines", &ChattyNpc::secondLines);
    type.Field("isExtended", &ChattyNpc::isExtended);
    type.Field("timeToFreeTheInteraction", &ChattyNpc::timeToFreeTheInteraction);
    type.Field("rotateToTalk", &ChattyNpc::rotateToTalk);
    type.Field("maxSqrDistanceToKeepDialogueOn", &ChattyNpc::maxSqrDistanceToKeepDialogueOn);
    type.Operation("FreeTheInteraction", &ChattyNpc::FreeTheInteraction);
}

void ChattyNpc::OnCreate() {
    hasTalkedOnce = false;
    isSetToChat = false;
    isChatting = false;
    smartObject = GetComponent<SmartObject>();
    if (smartObject) {
        smartObject->OnPlayInteraction.Add(this, &ChattyNpc::PlayInteraction);
        smartObject->IsInteractionEnabledTest = {this, &ChattyNpc::IsInteractionEnabledTest};
    }
    abstractCharacterController = GetComponent<AbstractCharacterController>();
    characterComponent = GetComponent<CharacterComponent>();
    // Minus infinity makes the elapsed time infinite, so the first talk never waits for the
    // cooldown.
    lastTimeInputReceived = -std::numeric_limits<float>::infinity();
}

void ChattyNpc::OnDestroy() {
    // The event belongs to another component, so the handler is taken off before this one goes.
    if (smartObject) smartObject->OnPlayInteraction.Remove(this, &ChattyNpc::PlayInteraction);
}

void ChattyNpc::PlayInteraction() {
    StartRoutine(Chat());
    lastTimeInputReceived = Time::Now();
}

bool ChattyNpc::IsInteractionEnabledTest() const {
    return !isSetToChat && HasCooldownSinceLastInput();
}

bool ChattyNpc::HasCooldownSinceLastInput() const {
    // Counted from the start of a talk, not its end: one begun at 10.0 blocks until just after
    // 10.35, and a longer talk has used the cooldown up by the time it ends.
    return Time::Now() - lastTimeInputReceived > COOLDOWN_TIME_BETWEEN_INPUTS;
}

Routine ChattyNpc::Chat() {
    isSetToChat = true;
    characterComponent->isInCinematicMode = true;

    if (rotateToTalk) {
        const Ref<PlayerComponent> hero = PlayerComponent::instance;
        const Transform& self = GetTransform();
        // The first look takes the hero's height into account; the turns keep to the ground.
        Vec3 direction = hero->GetTransform().Position() - self.Position();
        // Someone already facing the hero skips the loop and speaks without waiting a frame.
        // Otherwise the direction is refreshed on each standing pass, so a hero who walks about is
        // followed until the angle is within the limit.
        while (Angle(self.Forward(), direction) > FACING_ANGLE) {
            // Gives the frame back on each pass; without it the loop would spin while nothing else
            // could move or turn.
            co_await EndOfFrame();
            if (abstractCharacterController->IsStopped()) {
                direction = Normalized(Flat(hero->GetTransform().Position() - self.Position()));
                abstractCharacterController->RotateTo(direction,
                                                      AbstractCharacterController::DEFAULT_SMOOTH_FACTOR_ROTATE_TO);
            } else {
                // It finishes its steps first, and turns once it stands.
                abstractCharacterController->StopMovement();
            }
        }
    }

    // Chosen before hasTalkedOnce is set below; the other way round, the first talk would already
    // use the second lines.
    std::vector<DialogLineStruct> dialogLines =
        ToDialogLines(hasTalkedOnce && !secondLines.empty() ? secondLines : lines);
    hasTalkedOnce = true;
    isChatting = true;
    if (isExtended) {
        HudManager::instance->PlayExtendedDialog(std::move(dialogLines), true);
        // Matched by StopInteraction in FreeTheInteraction, under the same isExtended test.
        GameManager::instance->StartInteraction();
    } else {
        PlaySimpleDialogOneShot(std::move(dialogLines));
    }
}

// Keeps the order of the chosen lines and gives each its speaker at the time of the talk:
// INTERACTOR becomes the current hero, anything else this character.
std::vector<DialogLineStruct> ChattyNpc::ToDialogLines(const std::vector<ChattyNpcLineStruct>& chosen) const {
    std::vector<DialogLineStruct> dialogLines;
    dialogLines.reserve(chosen.size());
    for (const ChattyNpcLineStruct& line : chosen) {
        const Ref<CharacterComponent> owner = line.ownerEnum == ChattyNpcLineStruct::OwnerEnum::INTERACTOR
                                                  ? Ref<CharacterComponent>(PlayerComponent::instance)
                                                  : characterComponent;
        dialogLines.push_back({owner, line.text, line.time, line.side});
    }
    return dialogLines;
}

void ChattyNpc::PlaySimpleDialogOneShot(std::vector<DialogLineStruct> dialogLines) {
    // The reference is kept so that the frame update can ask whether the bubbles are finished, and
    // FreeTheInteraction can destroy them.
    simpleDialogueUI = HudManager::instance->PlaySimpleDialog(std::move(dialogLines), true);
}

void ChattyNpc::OnFrame() {
    if (!smartObject) {
        Log::Error("[ChattyNpc] There is no smartObject component attached on {}", GetName());
        return;
    }
    if (smartObject->IsInteractionFree() || !smartObject->GetInteractor()) return;
    if (!isExtended) {
        // Empty while the speaker is still turning, when there is nothing to end yet.
        if (!simpleDialogueUI) return;
        const float sqrDistance =
            SqrDistance(GetTransform().Position(), PlayerComponent::instance->GetTransform().Position());
        // Compared squared, to match the field: at the default 16 the limit is 4 units, so a hero
        // 3 away on both ground axes gives 18 and ends the talk.
        if (sqrDistance > maxSqrDistanceToKeepDialogueOn || simpleDialogueUI->IsFinished()) FreeTheInteraction();
    } else if (isChatting && !HudManager::instance->IsPlayingExtendedDialogue()) {
        FreeTheInteraction();
    }
}

// Reached from the frame update when the talk is over, and registered as an operation, so it can
// also cut a talk short.
void ChattyNpc::FreeTheInteraction() {
    if (isExtended) GameManager::instance->StopInteraction();
    smartObject->FreeInteraction();
    if (simpleDialogueUI) Destroy(simpleDialogueUI->GetObject());
    // Emptied so that the next talk does not start out with the old bubbles.
    simpleDialogueUI = {};
    characterComponent->isInCinematicMode = false;
    // The joysticks stay as they are during a cinematic.
    if (GameManager::GetGameplayState() != GameplayState::CINEMATIC && InputManager::instance) {
        InputManager::instance->TurnVirtualJoysticksVisible(true, true);
    }
    smartObject->EndInteraction();
    // From here the enable test can pass again, once the cooldown is over.
    isSetToChat = false;
    isChatting = false;
}

}  // namespace SmartObjects
