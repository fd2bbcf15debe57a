/*
 * Steps that speak one line of dialogue or replace a chatty character's lines. The two speaking
 * steps start a coroutine that hands the line to the HUD manager, waits until its time is up or it
 * has ended early, and then calls Done. The bubble step holds the bubble it was given and destroys
 * it itself, while the panel step asks the HUD to advance.
 */
#include "game/scripting/steps/dialogue_steps.h"

#include "game/characters/character_component.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/hud/ui_hud_simple_dialogue_component.h"

void PlaySimpleDialogGameAction::Describe(Type<PlaySimpleDialogGameAction>& type) {
    type.Field("targetCharacter", &PlaySimpleDialogGameAction::targetCharacter);
    type.Field("text", &PlaySimpleDialogGameAction::text);
    type.Field("time", &PlaySimpleDialogGameAction::time);
    type.Field("canSkip", &PlaySimpleDialogGameAction::canSkip);
}

void PlaySimpleDialogGameAction::OnActivated() {
    StartWait(Play());
}

Routine PlaySimpleDialogGameAction::Play() {
    timeCounter = 0;
    const Ref<UIHudSimpleDialogueComponent> bubble = HudManager::instance->PlaySimpleDialog(
        {{.owner = targetCharacter, .text = text, .time = time, .side = DialogLineStruct::RIGHT_SIDE}}, canSkip);
    // If the bubble vanishes early, the count alone ends the wait. With time 1 and frames of 0.4
    // the count goes 0.4, 0.8, 1.2, so the line can overrun by part of a frame.
    while (timeCounter < time && !(bubble && bubble->dialoguesCompleted)) {
        timeCounter += Time::Delta();
        co_await NextFrame();
    }
    if (bubble) Destroy(bubble->GetObject());
    Done();
}

void PlayExtendedDialogGameAction::Describe(Type<PlayExtendedDialogGameAction>& type) {
    type.Field("targetCharacter", &PlayExtendedDialogGameAction::targetCharacter);
    type.Field("text", &PlayExtendedDialogGameAction::text);
    type.Field("time", &PlayExtendedDialogGameAction::time);
    type.Field("side", &PlayExtendedDialogGameAction::side);
    type.Field("canBeSkipped", &PlayExtendedDialogGameAction::canBeSkipped);
}

void PlayExtendedDialogGameAction::OnActivated() {
    StartWait(Play());
}

Routine PlayExtendedDialogGameAction::Play() {
    const Ref<HudManager> hud = HudManager::instance;
    timeCounter = 0;
    hud->PlayExtendedDialog({{.owner = targetCharacter, .text = text, .time = time, .side = side}}, canBeSkipped);
    if (!canBeSkipped) {
        co_await Seconds(time);
        hud->AdvanceExtendedDialog();
        Done();
        // Without this return the coroutine would run on into the loop for skippable lines and
        // call Done again.
        co_return;
    }
    // A tap that ends the line ends the loop too, with no further advance needed.
    while (timeCounter < time && hud->IsPlayingExtendedDialogue()) {
        timeCounter += Time::Delta();
        // Also when the count lands on the time exactly, or the line would stay up after the step.
        if (timeCounter >= time) hud->AdvanceExtendedDialog();
        co_await EndOfFrame();
    }
    Done();
}

void ChangeChattyNpcGameAction::Describe(Type<ChangeChattyNpcGameAction>& type) {
    type.Field("chattyNpc", &ChangeChattyNpcGameAction::chattyNpc);
    type.Field("lines", &ChangeChattyNpcGameAction::lines);
    type.Field("isExtended", &ChangeChattyNpcGameAction::isExtended);
    type.Field("timeToFreeTheInteraction", &ChangeChattyNpcGameAction::timeToFreeTheInteraction);
    type.Field("rotateToTalk", &ChangeChattyNpcGameAction::rotateToTalk);
}

void ChangeChattyNpcGameAction::OnActivated() {
    // All four values are overwritten, so a field left alone in the step puts its default into the
    // character, such as false for rotateToTalk.
    chattyNpc->lines = lines;
    chattyNpc->isExtended = isExtended;
    chattyNpc->timeToFreeTheInteraction = timeToFreeTheInteraction;
    chattyNpc->rotateToTalk = rotateToTalk;
    Done();
}
