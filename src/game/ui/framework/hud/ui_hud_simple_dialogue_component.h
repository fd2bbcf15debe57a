#pragma once

#include "engine/core.h"
#include "game/ui/framework/hud/hud_types.h"

class Label;
class Widget;

/// A speech bubble over the head of whoever speaks the current line. Each line stays for its own time, or until a tap
/// when it may be skipped. After the last line it sits empty until its caller destroys it.
class UIHudSimpleDialogueComponent : public Component {
public:
    static void Describe(Type<UIHudSimpleDialogueComponent>& type);

    /// Without lines it is finished at once.
    void ConfigureSimpleDialogue(std::vector<DialogLineStruct> lines, bool canSkip);
    void SkipToNextDialogue();
    /// Bound to a tap on the bubble: only when it may be skipped, and not while the game is paused.
    void OnTapToSkipToNextDialogue();
    bool IsFinished() const { return currentDialogueIndex >= Count(dialogues); }
    bool IsAtLastDialogueLine() const { return currentDialogueIndex == Count(dialogues) - 1; }

    Ref<Widget> simpleDialogueBackground;     // it carries the touch box of the taps
    int simpleDialogueBackgroundOffsetX = 0;  // layout pixels added to the words' width
    int simpleDialogueBackgroundOffsetY = 0;  // and height
    Ref<SceneObject> simpleDialogueText;
    Ref<Label> simpleDialogueTextLabel;  // found on simpleDialogueText at the start
    Ref<Transform> followTarget;         // the head of the current speaker

    std::vector<DialogLineStruct> dialogues;
    int currentDialogueIndex = 0;
    float currentDialogueTimer = 0;     // scaled seconds the line has shown
    float currentDialogueDuration = 0;  // and is to show
    bool canSkip = false;
    bool dialoguesCompleted = false;

private:
    void OnFrame() override;
    void OnLateFrame() override;

    void ShowDialogueLine(int index);
    /// Where on the screen the bubble over a head at that viewport point stands: at the head, unless that would take
    /// it off the screen or under the HUD's buttons along the top, when it keeps just inside instead.
    Vec2 KeptOnScreen(Vec2 viewport) const;
};
