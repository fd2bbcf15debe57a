/*
 * Hides, shows and places the widgets of a dialogue panel as one group. It holds no state beyond
 * the references, and the four widgets must be set, while missing anchors are tolerated.
 */
#include "game/ui/framework/dialogue_panel_parts.h"

#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/sprite.h"

// The parts come by value because the routine outlives the call that starts it, and needs its own
// references after the wait.
Routine DialoguePanelParts::Reveal(DialoguePanelParts parts, Callback<void()> then) {
    parts.SetEnabled(false);
    co_await EndOfFrame();
    parts.SetEnabled(true);
    then();
}

void DialoguePanelParts::SetEnabled(bool enabled) const {
    text->SetEnabled(enabled);
    name->SetEnabled(enabled);
    bust->SetEnabled(enabled);
    background->SetEnabled(enabled);
}

void DialoguePanelParts::Place(int side, float depth) const {
    const bool onLeft = side != RIGHT_SIDE;
    const Ref<SceneObject>& bustAnchor = onLeft ? bustRight : bustLeft;
    const Ref<SceneObject>& textAnchor = onLeft ? textLeft : textRight;
    // Checked before the first move, so a panel is never left half placed.
    if (!bustAnchor || !textAnchor) {
        if (onLeft) {
            Log::Error(
                "[UIHudExtendedDialogueComponent] extendedDialogueSpritePositionRight and/or "
                "extendedDialogueTextPositionLeft is null!");
        } else {
            Log::Error(
                "[UIHudExtendedDialogueComponent] extendedDialogueSpritePositionLeft and/or "
                "extendedDialogueTextPositionRight is null!");
        }
        return;
    }
    bust->GetTransform().SetPosition(bustAnchor->GetTransform().Position());
    const float x = textAnchor->GetTransform().Position().x;
    // Each label keeps its own y, so the name and the words stay on their separate heights.
    for (const Ref<Label>& label : {text, name}) {
        label->GetTransform().SetPosition({x, label->GetTransform().Position().y, depth});
    }
}
