/*
 * Plays a list of dialogue lines on one panel. ConfigureExtendedDialogue copies the lines, loads
 * the busts and starts a routine that shows the first line; each advance then raises currentSpeech
 * and draws again. Past the last line the panel releases the busts, hides and raises
 * OnDialogueEnd.
 */
#include "game/ui/framework/ui_world_map_dialogue_component.h"

#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/sprite.h"

namespace Ui {

void UIWorldMapDialogueComponent::Describe(Type<UIWorldMapDialogueComponent>& type) {
    type.Field("ownerTexture", &UIWorldMapDialogueComponent::ownerTexture).Required();
    type.Field("backgroundSprite", &UIWorldMapDialogueComponent::backgroundSprite).Required();
    type.Field("nameLabel", &UIWorldMapDialogueComponent::nameLabel).Required();
    type.Field("textLabel", &UIWorldMapDialogueComponent::textLabel).Required();
    type.Field("spritePositionRight", &UIWorldMapDialogueComponent::spritePositionRight);
    type.Field("spritePositionLeft", &UIWorldMapDialogueComponent::spritePositionLeft);
    type.Field("textPositionRight", &UIWorldMapDialogueComponent::textPositionRight);
    type.Field("textPositionLeft", &UIWorldMapDialogueComponent::textPositionLeft);
    type.Operation("OnTap", &UIWorldMapDialogueComponent::OnTap);
    type.Operation("AdvanceExtendedDialog", &UIWorldMapDialogueComponent::AdvanceExtendedDialog);
}

void UIWorldMapDialogueComponent::ConfigureExtendedDialogue(const std::vector<WorldMapDialogLineStruct>& speechs) {
    currentSpeech = 0;
    localLines = speechs;
    for (const WorldMapDialogLineStruct& line : localLines) {
        // A speaker with several lines has the bust looked up once.
        if (bustTextures.Contains(line.ownerSpriteName)) continue;
        bustTextures.TryAdd(line.ownerSpriteName, Resource<Texture>::Find("HUD/Dialogue/" + line.ownerSpriteName));
    }
    StartRoutine(RoutineWaitAnchorsAndConfigureLine());
}

Routine UIWorldMapDialogueComponent::RoutineWaitAnchorsAndConfigureLine() {
    return DialoguePanelParts::Reveal(Parts(),
                                      {this, &UIWorldMapDialogueComponent::UpdateExtendedDialogueConfigureLine});
}

// The values are matched by position, so their order has to follow that of DialoguePanelParts.
DialoguePanelParts UIWorldMapDialogueComponent::Parts() const {
    return {ownerTexture,        backgroundSprite,   nameLabel,         textLabel,
            spritePositionRight, spritePositionLeft, textPositionRight, textPositionLeft};
}

void UIWorldMapDialogueComponent::UpdateExtendedDialogueConfigureLine() {
    // An empty list is done from the start and ends the dialogue on the first update. The event
    // comes last, when the busts are released and the panel is hidden, so a handler finds the old
    // dialogue fully closed.
    if (IsDone()) {
        UnloadBustTextures();
        GetObject().SetActive(false);
        OnDialogueEnd();
        return;
    }
    const WorldMapDialogLineStruct& line = localLines[currentSpeech];
    // A name without an entry leaves the picture of the line before.
    if (const Resource<Texture>* bust = bustTextures.Find(line.ownerSpriteName)) ownerTexture->texture = *bust;

    Parts().Place(line.side, GetTransform().Position().z);
    textLabel->text = line.text;
    nameLabel->text = line.ownerName;
}

// With three lines, the third advance makes currentSpeech 3, which IsDone reports as the end.
void UIWorldMapDialogueComponent::AdvanceExtendedDialog() {
    ++currentSpeech;
    UpdateExtendedDialogueConfigureLine();
}

// The names come from localLines, so this has to run before the list is replaced.
void UIWorldMapDialogueComponent::UnloadBustTextures() {
    for (const WorldMapDialogLineStruct& line : localLines) bustTextures.Remove(line.ownerSpriteName);
}

}  // namespace Ui
