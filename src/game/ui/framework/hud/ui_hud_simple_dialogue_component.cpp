/*
 * Runs a speech bubble through a list of lines. ConfigureSimpleDialogue has to come first, since
 * it finds the label and loads the list. OnFrame then times each line and moves on through
 * SkipToNextDialogue, which taps reach too. currentDialogueIndex is the shared state: it picks the
 * line and, once past the end, marks the run as finished. OnLateFrame separately places the bubble
 * over followTarget, which ShowDialogueLine sets for each line.
 */
#include "game/ui/framework/hud/ui_hud_simple_dialogue_component.h"

#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_box.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "game/characters/character_component.h"
#include "game/core/game_manager.h"
#include "game/ui/framework/hud/hud_cameras.h"

namespace {

constexpr float SCREEN_MARGIN = 12;  // layout pixels that a bubble keeps from the screen's edges
constexpr float HUD_TOP_BAND = 120;  // layout pixels along the top edge that the HUD's buttons take

}  // namespace

void UIHudSimpleDialogueComponent::Describe(Type<UIHudSimpleDialogueComponent>& type) {
    type.Field("simpleDialogueBackground", &UIHudSimpleDialogueComponent::simpleDialogueBackground).Required();
    type.Field("simpleDialogueBackgroundOffsetX", &UIHudSimpleDialogueComponent::simpleDialogueBackgroundOffsetX);
    type.Field("simpleDialogueBackgroundOffsetY", &UIHudSimpleDialogueComponent::simpleDialogueBackgroundOffsetY);
    type.Field("simpleDialogueText", &UIHudSimpleDialogueComponent::simpleDialogueText).Required();
    type.Operation("OnTapToSkipToNextDialogue", &UIHudSimpleDialogueComponent::OnTapToSkipToNextDialogue);
    type.Operation("SkipToNextDialogue", &UIHudSimpleDialogueComponent::SkipToNextDialogue);
}

void UIHudSimpleDialogueComponent::ConfigureSimpleDialogue(std::vector<DialogLineStruct> lines, bool canSkip) {
    // Looked up before the check for an empty list, because that branch clears the label too.
    simpleDialogueTextLabel = simpleDialogueText->GetComponent<Label>();
    this->canSkip = canSkip;
    dialogues = std::move(lines);
    currentDialogueIndex = 0;
    currentDialogueTimer = 0;
    if (dialogues.empty()) {
        // Nothing to say: it is over before it began.
        dialoguesCompleted = true;
        simpleDialogueTextLabel->text.clear();
        simpleDialogueBackground->SetEnabled(false);
        return;
    }
    dialoguesCompleted = false;
    currentDialogueDuration = dialogues.front().time;
    simpleDialogueBackground->SetEnabled(true);
    ShowDialogueLine(0);
}

// The frame that reaches the duration only adds time, and the next one switches: with a time of 1
// and frames of 0.5, two frames count and the third moves on. canSkip plays no part here.
void UIHudSimpleDialogueComponent::OnFrame() {
    if (IsFinished()) return;
    if (currentDialogueTimer < currentDialogueDuration) {
        currentDialogueTimer += Time::Delta();
    } else {
        SkipToNextDialogue();
    }
}

void UIHudSimpleDialogueComponent::OnLateFrame() {
    if (!followTarget) return;
    const Ref<Camera> gameCamera = HudCameras::Game();
    const Ref<Camera> uiCamera = HudCameras::Ui(GetObject());
    if (!gameCamera || !uiCamera) return;
    const Vec3 viewport = gameCamera->WorldToViewportPoint(followTarget->Position());
    // Only a head in front of the camera is clamped; clamping one behind it would hold the bubble
    // on screen for a speaker out of view.
    const Vec2 placed = viewport.z > 0 ? KeptOnScreen({viewport.x, viewport.y}) : Vec2(viewport.x, viewport.y);
    GetTransform().SetPosition(uiCamera->ViewportToWorldPoint({placed.x, placed.y, 0}));
}

// Works in layout pixels and returns viewport units. On a 1280 by 720 layout, a bubble reaching
// 100 to either side may stand from x = 112 to 1168, so a head at viewport x 0.02 (25.6 pixels) is
// moved to 112 and 0.0875 is returned.
Vec2 UIHudSimpleDialogueComponent::KeptOnScreen(Vec2 viewport) const {
    // The bubble's extent in layout pixels from the point it stands on.
    const Rect own = simpleDialogueBackground->LocalRect();
    const Vec2 offset(simpleDialogueBackground->GetTransform().LocalPosition());
    const Vec2 low = own.min + offset;
    const Vec2 high = own.max + offset;
    const Vec2 layout = UiRoot::LayoutSize();
    const Vec2 least(SCREEN_MARGIN - low.x, SCREEN_MARGIN - low.y);
    const Vec2 most(layout.x - SCREEN_MARGIN - high.x, layout.y - HUD_TOP_BAND - high.y);
    const Vec2 point = viewport * layout;
    // A bubble too large for the room left would turn the range around; std::max collapses it to
    // the low limit, so the left and bottom margins win.
    return Vec2(Clamp(point.x, least.x, std::max(least.x, most.x)),
                Clamp(point.y, least.y, std::max(least.y, most.y))) /
           layout;
}

void UIHudSimpleDialogueComponent::SkipToNextDialogue() {
    if (dialogues.empty()) {
        Log::Error("[UIHudSimpleDialogueComponent] dialogues is null while trying to skip to next dialogue line!");
        dialoguesCompleted = true;
        return;
    }
    // May run past the last line: with two lines it goes 0, 1, 2, and IsFinished depends on that
    // 2.
    ++currentDialogueIndex;
    currentDialogueTimer = 0;
    if (currentDialogueIndex < Count(dialogues)) {
        dialoguesCompleted = false;
        currentDialogueDuration = dialogues[currentDialogueIndex].time;
        ShowDialogueLine(currentDialogueIndex);
    } else {
        dialoguesCompleted = true;
        simpleDialogueTextLabel->text.clear();
        simpleDialogueBackground->SetEnabled(false);
    }
}

void UIHudSimpleDialogueComponent::OnTapToSkipToNextDialogue() {
    if (canSkip && GameManager::GetGameplayState() != GameplayState::PAUSE) SkipToNextDialogue();
}

void UIHudSimpleDialogueComponent::ShowDialogueLine(int index) {
    const DialogLineStruct& line = dialogues[index];
    simpleDialogueTextLabel->text = line.text;
    followTarget = line.owner->headPivot;

    // Measured after the new text is set. Words of 200 by 40 with offsets 30 and 20 give a bubble
    // of 230 by 60 and a touch box of 264.5 by 180.
    const Vec2 words = simpleDialogueTextLabel->Size();
    const Vec2 size{float(simpleDialogueBackgroundOffsetX) + words.x, float(simpleDialogueBackgroundOffsetY) + words.y};
    simpleDialogueBackground->SetSize(size);
    // Taps a little beside, above or below the bubble count as well.
    if (const Ref<TouchBox> box = simpleDialogueBackground->GetComponent<TouchBox>()) {
        box->size = {1.15f * size.x, 3 * size.y};
        box->center = simpleDialogueBackground->LocalRect().Center();
    } else {
        Log::Error("[UIHudSimpleDialogueComponent] The background of the bubble {} has no touch box.", GetName());
    }
}
