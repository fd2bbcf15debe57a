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
        if (bustTextures.Contains(line.ownerSpriteName)) continue;
        bustTextures.TryAdd(line.ownerSpriteName, Resource<Texture>::Find("HUD/Dialogue/" + line.ownerSpriteName));
    }
    StartRoutine(RoutineWaitAnchorsAndConfigureLine());
}

void UIWorldMapDialogueComponent::SetPartsEnabled(bool enabled) const {
    textLabel->SetEnabled(enabled);
    nameLabel->SetEnabled(enabled);
    ownerTexture->SetEnabled(enabled);
    backgroundSprite->SetEnabled(enabled);
}

Routine UIWorldMapDialogueComponent::RoutineWaitAnchorsAndConfigureLine() {
    SetPartsEnabled(false);
    co_await EndOfFrame();
    SetPartsEnabled(true);
    UpdateExtendedDialogueConfigureLine();
}

void UIWorldMapDialogueComponent::UpdateExtendedDialogueConfigureLine() {
    if (IsDone()) {
        UnloadBustTextures();
        GetObject().SetActive(false);
        OnDialogueEnd();
        return;
    }
    const WorldMapDialogLineStruct& line = localLines[currentSpeech];
    if (const Resource<Texture>* bust = bustTextures.Find(line.ownerSpriteName)) ownerTexture->texture = *bust;

    const bool onLeft = line.side != WorldMapDialogLineStruct::RIGHT_SIDE;
    const Ref<SceneObject>& bustAnchor = onLeft ? spritePositionRight : spritePositionLeft;
    const Ref<SceneObject>& textAnchor = onLeft ? textPositionLeft : textPositionRight;
    if (bustAnchor && textAnchor) {
        ownerTexture->GetTransform().SetPosition(bustAnchor->GetTransform().Position());
        const float x = textAnchor->GetTransform().Position().x;
        const float z = GetTransform().Position().z;
        for (const Ref<Label>& label : {textLabel, nameLabel}) {
            label->GetTransform().SetPosition({x, label->GetTransform().Position().y, z});
        }
    } else if (onLeft) {
        Log::Error(
            "[UIHudExtendedDialogueComponent] extendedDialogueSpritePositionRight and/or "
            "extendedDialogueTextPositionLeft is null!");
    } else {
        Log::Error(
            "[UIHudExtendedDialogueComponent] extendedDialogueSpritePositionLeft and/or "
            "extendedDialogueTextPositionRight is null!");
    }
    textLabel->text = line.text;
    nameLabel->text = line.ownerName;
}

void UIWorldMapDialogueComponent::AdvanceExtendedDialog() {
    ++currentSpeech;
    UpdateExtendedDialogueConfigureLine();
}

void UIWorldMapDialogueComponent::UnloadBustTextures() {
    for (const WorldMapDialogLineStruct& line : localLines) bustTextures.Remove(line.ownerSpriteName);
}

}  // namespace Ui
