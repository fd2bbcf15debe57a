/*
 * Drives three separate aids: a board that can be dismissed, a fading text box and a glow that
 * points at buttons. Each finds its parts in OnStart, partly by object name across the whole
 * scene, so its operations need the first frame to have begun. The board and the glow keep their
 * state in flags, while the text box leaves it to an alpha tween. Delays run through a wait helper
 * for the box and a routine for the glow.
 */
#include "game/ui/framework/tutorial_aids.h"

#include "engine/ui/anchor.h"
#include "engine/ui/label.h"
#include "engine/ui/screen_controls.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tweens.h"
#include "game/core/utils/transform_utils.h"

namespace {

constexpr std::string_view COLOR_END = "[-]";
constexpr std::string_view BLACK_TEXT = "[000000]";

/// The component on the object of that name, anywhere in the scene; empty when there is none.
template <class T>
Ref<T> OnNamed(std::string_view name) {
    const Ref<SceneObject> object = Scenes::FindObject(name);
    return object ? object->GetComponent<T>() : Ref<T>();
}

// Lets parts that may be missing from a scene be switched without a check at each call.
void Switch(const Ref<Component>& component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

}  // namespace

void TutorialBoardController::Describe(Type<TutorialBoardController>& type) {
    type.Field("showing", &TutorialBoardController::showing);
    type.Field("finish", &TutorialBoardController::finish);
    type.Operation("setContent", &TutorialBoardController::setContent).ParameterNames({"title", "text"});
    type.Operation("setShow", &TutorialBoardController::setShow).ParameterNames({"t"});
    type.Operation("clicked", &TutorialBoardController::clicked);
}

void TutorialBoardController::OnStart() {
    sprite = GetComponent<Sprite>();
    title = OnNamed<Label>("Title");
    text = OnNamed<Label>("Text");
}

void TutorialBoardController::setContent(std::string_view newTitle, std::string_view newText) {
    title->text = newTitle;
    text->text = newText;
}

// Uses the sprite and both labels unchecked, so a scene with this board needs the objects "Title"
// and "Text", each with a label.
void TutorialBoardController::setShow(bool t) {
    sprite->SetEnabled(t);
    title->SetEnabled(t);
    text->SetEnabled(t);
    showing = t;
}

// Only a press on a visible board counts. Hiding it through setShow(false) leaves finish unset, so
// isFinish tells a dismissal by the player from a plain hide.
void TutorialBoardController::clicked() {
    if (!showing || finish) return;
    setShow(false);
    finish = true;
}

void TutorialDialogComponent::Describe(Type<TutorialDialogComponent>& type) {
    type.Field("label", &TutorialDialogComponent::label).Required();
    type.Operation("open", &TutorialDialogComponent::open).ParameterNames({"text"});
    type.Operation("openNew", &TutorialDialogComponent::openNew).ParameterNames({"text", "time"});
    type.Operation("close", &TutorialDialogComponent::close);
}

void TutorialDialogComponent::OnStart() {
    alpha = GetComponent<AlphaTween>();
}

// A text that holds a closing colour tag is taken to bring its own colours and is left alone.
// "Jump" becomes "[000000]Jump[-]", while "[FF0000]Jump[-]" stays as it is.
void TutorialDialogComponent::openNew(std::string_view newText, float time) {
    label->text =
        Contains(newText, COLOR_END) ? std::string(newText) : fmt::format("{}{}{}", BLACK_TEXT, newText, COLOR_END);
    alpha->SetEnabled(true);
    alpha->PlayForward();
    TransformUtils::waitForSeconds(this, &TutorialDialogComponent::close, time);
}

// Plays the same tween backwards. It serves both the timed close from openNew and a direct call.
void TutorialDialogComponent::close() {
    alpha->SetEnabled(true);
    alpha->PlayReverse();
}

void FlasherGlowComponent::Describe(Type<FlasherGlowComponent>& type) {
    type.Field("timer", &FlasherGlowComponent::timer);
    type.Field("show", &FlasherGlowComponent::show);
    type.Operation("makeGlow", &FlasherGlowComponent::makeGlow).ParameterNames({"button"});
    type.Operation("stopGlow", &FlasherGlowComponent::stopGlow);
}

void FlasherGlowComponent::OnStart() {
    sprite = GetComponent<Sprite>();
    anchor = GetComponent<Anchor>();
    sprite->SetEnabled(false);
    secondSprite = OnNamed<Sprite>("SecondSprite");
    thirdSprite = OnNamed<Sprite>("ThirdSprite");
    Switch(secondSprite, false);
    Switch(thirdSprite, false);
    secondAnchor = OnNamed<Anchor>("SecondSprite");
    thirdAnchor = OnNamed<Anchor>("ThirdSprite");
    blockButton = OnNamed<ScreenButton>("BlockButton");
    jumpButton = OnNamed<ScreenButton>("JumpButton");
    actionButton = OnNamed<ScreenButton>("ActionButton");
}

// Sets the sprite from the flag each frame, so enabling the sprite alone would not last. This is
// why makeGlow and stopGlow change both.
void FlasherGlowComponent::OnFrame() {
    sprite->SetEnabled(show);
}

Routine FlasherGlowComponent::makeGlow(TYPE button) {
    co_await Seconds(GLOW_DELAY);
    switch (button) {
        case TYPE::BATTLE: MoveOnto(blockButton); break;
        case TYPE::JUMP: MoveOnto(jumpButton); break;
        case TYPE::ACTION: MoveOnto(actionButton); break;
        default: break;
    }
    // NONE leaves only after the delay, with the glow's state untouched.
    if (button == TYPE::NONE) co_return;
    sprite->SetEnabled(true);
    anchor->SetEnabled(true);
    show = true;
    if (button != TYPE::BATTLE) co_return;
    // The fight adds the second and third glow, each with its anchor. Switch skips those the scene
    // lacks.
    for (const Ref<Component>& part :
         {Ref<Component>(sprite), Ref<Component>(secondSprite), Ref<Component>(thirdSprite), Ref<Component>(anchor),
          Ref<Component>(secondAnchor), Ref<Component>(thirdAnchor)}) {
        Switch(part, true);
    }
}

void FlasherGlowComponent::stopGlow() {
    Switch(sprite, false);
    Switch(secondSprite, false);
    Switch(thirdSprite, false);
    show = false;
}

// A missing button, or one without an anchor, leaves the glow at its last place. Only the offset
// is copied, so both anchors must be tied to the same point of the screen to coincide.
void FlasherGlowComponent::MoveOnto(const Ref<ScreenButton>& button) const {
    const Ref<Anchor> place = button ? button->GetComponent<Anchor>() : Ref<Anchor>();
    // The buttons' offsets and the glow's are both in layout pixels with y up, so the glow takes the offset as it is.
    if (place) anchor->offset = place->offset;
}
