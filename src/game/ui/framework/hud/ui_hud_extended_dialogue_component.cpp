/*
 * Runs a dialogue in the HUD panel, one line at a time. ConfigureExtendedDialogue takes over the
 * lines, loads a bust for each speaker and shows the first line, directly or through the panel's
 * entrance. Each advance, from the caller or from a permitted tap, raises currentSpeech and goes
 * through UpdateExtendedDialogueConfigureLine, which either fills the panel or ends the dialogue.
 * The index and the stored lines are the whole progress state, and IsDone is derived from them.
 */
#include "game/ui/framework/hud/ui_hud_extended_dialogue_component.h"

#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/sprite.h"
#include "game/characters/character_component.h"

void UIHudExtendedDialogueComponent::Describe(Type<UIHudExtendedDialogueComponent>& type) {
    type.Field("extendedDialogueOwnerTexture", &UIHudExtendedDialogueComponent::extendedDialogueOwnerTexture)
        .Required();
    type.Field("extendedDialogueBackground", &UIHudExtendedDialogueComponent::extendedDialogueBackground).Required();
    type.Field("extenedDialogueNameLabel", &UIHudExtendedDialogueComponent::extenedDialogueNameLabel).Required();
    type.Field("extendedDialogueSpritePositionRight",
               &UIHudExtendedDialogueComponent::extendedDialogueSpritePositionRight);
    type.Field("extendedDialogueSpritePositionLeft",
               &UIHudExtendedDialogueComponent::extendedDialogueSpritePositionLeft);
    type.Field("extendedDialogueTextPositionRight", &UIHudExtendedDialogueComponent::extendedDialogueTextPositionRight);
    type.Field("extendedDialogueTextPositionLeft", &UIHudExtendedDialogueComponent::extendedDialogueTextPositionLeft);
    type.Field("extendedDialogueText", &UIHudExtendedDialogueComponent::extendedDialogueText).Required();
    type.Operation("OnTap", &UIHudExtendedDialogueComponent::OnTap);
    type.Operation("AdvanceExtendedDialog", &UIHudExtendedDialogueComponent::AdvanceExtendedDialog);
}

void UIHudExtendedDialogueComponent::ConfigureExtendedDialogue(std::vector<DialogLineStruct> lines,
                                                               bool canAdvanceWithTap) {
    // Found before anything is shown, because both Parts and the line update use this label.
    extendedDialogueTextLabel = extendedDialogueText->GetComponent<Label>();
    currentSpeech = 0;
    localLines = std::move(lines);
    this->canAdvanceWithTap = canAdvanceWithTap;
    for (const DialogLineStruct& line : localLines) {
        // A speaker with several lines has the bust loaded once. Each line needs an owner, since
        // its sprite name and later its name are read without a check.
        if (bustTextures.Contains(line.owner)) continue;
        bustTextures.TryAdd(line.owner, Resource<Texture>::Find("HUD/Dialogue/" + line.owner->dialogueSpriteName));
    }
    // Behind a window that closed the HUD, such as a shop's, the first line waits for it without the entrance.
    if (!GetObject().IsActiveInHierarchy()) return UpdateExtendedDialogueConfigureLine();
    // The first line is handed over as a callback, so the entrance decides when it is filled in.
    StartRoutine(DialoguePanelParts::Reveal(
        Parts(), {this, &UIHudExtendedDialogueComponent::UpdateExtendedDialogueConfigureLine}));
}

void UIHudExtendedDialogueComponent::AdvanceExtendedDialog() {
    ++currentSpeech;
    UpdateExtendedDialogueConfigureLine();
}

void UIHudExtendedDialogueComponent::OnTap() {
    if (canAdvanceWithTap) AdvanceExtendedDialog();
}

void UIHudExtendedDialogueComponent::UpdateExtendedDialogueConfigureLine() {
    // Tested before the index is used, which also covers an empty dialogue. With two lines,
    // indexes 0 and 1 are shown and the advance to 2 closes the panel.
    if (IsDone()) {
        UnloadBustTextures();
        GetObject().SetActive(false);
        return;
    }
    const DialogLineStruct& line = localLines[currentSpeech];
    if (const Resource<Texture>* bust = bustTextures.Find(line.owner)) extendedDialogueOwnerTexture->texture = *bust;
    // The side is that of the text, and the panel's own depth is passed along for the placing.
    Parts().Place(line.side, GetTransform().Position().z);
    extendedDialogueTextLabel->text = line.text;
    extenedDialogueNameLabel->text = line.owner->name;
}

DialoguePanelParts UIHudExtendedDialogueComponent::Parts() const {
    // Built anew at each call, so it carries the label found at the current start.
    return {extendedDialogueOwnerTexture,      extendedDialogueBackground,          extenedDialogueNameLabel,
            extendedDialogueTextLabel,         extendedDialogueSpritePositionRight, extendedDialogueSpritePositionLeft,
            extendedDialogueTextPositionRight, extendedDialogueTextPositionLeft};
}

void UIHudExtendedDialogueComponent::UnloadBustTextures() {
    // The lines themselves are kept, so currentSpeech remains past their end and IsDone stays true
    // until the next configuration.
    for (const DialogLineStruct& line : localLines) bustTextures.Remove(line.owner);
    // What the panel showed last goes with them, and then they leave memory.
    extendedDialogueOwnerTexture->texture = {};
    // Comes last because textures still held by the map or the picture would count as used.
    Service<Content>().ReleaseUnused();
}
