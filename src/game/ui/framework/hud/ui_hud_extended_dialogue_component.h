#pragma once

#include "engine/core.h"
#include "game/ui/framework/dialogue_panel_parts.h"
#include "game/ui/framework/hud/hud_types.h"

class CharacterComponent;
class Label;
class Picture;
class Sprite;
class Texture;

/// The HUD's framed dialogue: a full-width panel with the speaker's bust, name and words, one line at a time. It goes
/// on when its caller says so, or on a tap when it was started so; after the last line it lets the busts go and
/// switches itself off.
class UIHudExtendedDialogueComponent : public Component {
public:
    static void Describe(Type<UIHudExtendedDialogueComponent>& type);

    void ConfigureExtendedDialogue(std::vector<DialogLineStruct> lines, bool canAdvanceWithTap);
    void AdvanceExtendedDialog();
    /// Bound to a tap on the panel.
    void OnTap();
    /// No lines, or the last one has been passed.
    bool IsDone() const { return currentSpeech >= Count(localLines); }
    /// Shows the current line, or ends the dialogue after the last.
    void UpdateExtendedDialogueConfigureLine();

    Ref<Picture> extendedDialogueOwnerTexture;
    Ref<Sprite> extendedDialogueBackground;
    Ref<Label> extenedDialogueNameLabel;
    Ref<Label> extendedDialogueTextLabel;  // found on extendedDialogueText at each start
    Ref<SceneObject> extendedDialogueSpritePositionRight;
    Ref<SceneObject> extendedDialogueSpritePositionLeft;
    Ref<SceneObject> extendedDialogueTextPositionRight;
    Ref<SceneObject> extendedDialogueTextPositionLeft;
    Ref<SceneObject> extendedDialogueText;

    int currentSpeech = 0;
    std::vector<DialogLineStruct> localLines;
    bool canAdvanceWithTap = false;
    OrderedMap<Ref<CharacterComponent>, Resource<Texture>> bustTextures;  // one for each speaker of this dialogue

private:
    DialoguePanelParts Parts() const;
    void UnloadBustTextures();
};
