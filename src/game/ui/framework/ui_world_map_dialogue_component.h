#pragma once

#include "engine/core.h"
#include "game/core/world_map/world_map_dialog_line_struct.h"
#include "game/ui/framework/dialogue_panel_parts.h"

class Label;
class Picture;
class Sprite;
class Texture;

namespace Ui {

/// The world map's dialogue panel: one line at a time, the speaker's bust on one side and the words on the other; a
/// tap goes on, and after the last line the panel hides itself.
class UIWorldMapDialogueComponent : public Component {
public:
    static void Describe(Type<UIWorldMapDialogueComponent>& type);

    void ConfigureExtendedDialogue(const std::vector<WorldMapDialogLineStruct>& speechs);
    /// Shows the current line, or ends the dialogue after the last.
    void UpdateExtendedDialogueConfigureLine();
    void AdvanceExtendedDialog();
    void OnTap() { AdvanceExtendedDialog(); }
    bool IsDone() const { return currentSpeech >= Count(localLines); }
    void UnloadBustTextures();
    /// Shows the first line once the panel's anchors have settled at the end of the frame.
    Routine RoutineWaitAnchorsAndConfigureLine();

    Ref<Picture> ownerTexture;
    Ref<Sprite> backgroundSprite;
    Ref<Label> nameLabel;
    Ref<Label> textLabel;
    Ref<SceneObject> spritePositionRight;
    Ref<SceneObject> spritePositionLeft;
    Ref<SceneObject> textPositionRight;
    Ref<SceneObject> textPositionLeft;

    int currentSpeech = 0;
    std::vector<WorldMapDialogLineStruct> localLines;
    Event<> OnDialogueEnd;
    OrderedMap<std::string, Resource<Texture>> bustTextures;  // by sprite name

private:
    DialoguePanelParts Parts() const;
};

}  // namespace Ui
