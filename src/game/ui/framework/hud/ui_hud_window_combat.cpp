/*
 * Draws the combat feedback of the HUD: floating texts and sprites over a target, the strike
 * counter, and the parry icons. A world position goes through the game camera into viewport
 * coordinates, then through the UI camera to a place in the HUD. Texts and sprites are copied from
 * templates and not kept, while parry icons stay in parryIconsDictionary under their owner, so
 * later calls can find, change or end them.
 */
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_box.h"
#include "engine/ui/tweens.h"
#include "game/characters/character_component.h"
#include "game/ui/framework/hud/hud_cameras.h"
#include "game/ui/framework/hud/hud_icons.h"
#include "game/ui/framework/hud/hud_pop_ups.h"
#include "game/ui/framework/hud/ui_hud_window.h"

namespace Ui {

namespace {

/// Where a pop-up over a target stands: its character's head, or the object itself when it is no character, such as a
/// platform that breaks.
Vec3 HeadOf(const SceneObject& target) {
    const Ref<CharacterComponent> character = target.GetComponent<CharacterComponent>();
    if (character && character->headPivot) return character->headPivot->Position();
    return target.GetTransform().Position();
}

}  // namespace

// The offset is in viewport units, so 0.1 lifts the point by a tenth of the view's height, however
// far away it is. Without either camera the result is the window's own position.
Vec3 UIHudWindow::PlaceOverWorldPoint(Vec3 worldPosition, float viewportOffsetY) const {
    const Ref<Camera> gameCamera = HudCameras::Game();
    const Ref<Camera> uiCamera = HudCameras::Ui(GetObject());
    if (!gameCamera || !uiCamera) return GetTransform().Position();
    const Vec3 viewport = gameCamera->WorldToViewportPoint(worldPosition);
    return uiCamera->ViewportToWorldPoint({viewport.x, viewport.y + viewportOffsetY, 0});
}

void UIHudWindow::FloatingText(Ref<SceneObject> target, std::string_view text, Color color, FloatingTextType type,
                               float viewportOffsetY, bool clampWithinViewport) const {
    if (!target) return;
    const Ref<Camera> gameCamera = HudCameras::Game();
    const Ref<Camera> uiCamera = HudCameras::Ui(GetObject());
    Vec3 position = GetTransform().Position();
    if (gameCamera && uiCamera) {
        Vec3 viewport = gameCamera->WorldToViewportPoint(HeadOf(*target));
        viewport.y += viewportOffsetY;
        // Clamping comes after the offset, so the offset cannot carry the placed point out of the
        // band: a head at y 0.75 with an offset of 0.1 gives 0.85 and ends at 0.8.
        if (clampWithinViewport) {
            viewport.x = Clamp(viewport.x, 0.225f, 0.775f);
            viewport.y = Clamp(viewport.y, 0.2f, 0.8f);
        }
        position = uiCamera->ViewportToWorldPoint({viewport.x, viewport.y, 0});
    }
    const Ref<SceneObject> textObject = Instantiate(*floatingTextTemplate, GetObject());
    textObject->GetTransform().SetPosition(position);
    textObject->GetTransform().SetLocalScale(Vec3(1));
    textObject->SetActive(true);
    // The text raises itself by the offset again each frame, so it stands twice as high as it was placed.
    textObject->GetComponent<UIHudFloatingText>()->PopulateFloatingText(
        text, color, type, textObject->GetTransform().Position(), viewportOffsetY);
}

void UIHudWindow::CombatSprite(Ref<SceneObject> target, CombatSpriteType type) const {
    if (!target) return;
    const Ref<SceneObject> spriteObject = Instantiate(*combatSpriteTemplate, GetObject());
    spriteObject->GetTransform().SetPosition(PlaceOverWorldPoint(HeadOf(*target), spriteOffset));
    spriteObject->GetTransform().SetLocalScale(Vec3(1));
    spriteObject->SetActive(true);
    const Ref<UIHudCombatSprites> sprite = spriteObject->GetComponent<UIHudCombatSprites>();
    sprite->StartConfigureSprite(type == CombatSpriteType::StealthKill ? stealthSpriteName : criticalSpriteName);
}

// A value below 1 leaves the counter as it stands; fading it is up to HideStrikeCounter.
void UIHudWindow::ShowStrikeCounter(int value) const {
    if (value < 1) return;
    // A fade begun by HideStrikeCounter may still be running and would go on changing the alpha,
    // so both tweens are stopped before it is set.
    strikeCounterCaracterContainerAlphaTween->SetEnabled(false);
    strikeCounterBackgroundAlphaTween->SetEnabled(false);
    strikeCounterCaracterContainer->SetAlpha(1);
    strikeCounterBackground->SetAlpha(1);
    // The digit itself is the index, so numberSpriteName needs ten names in the order 0 to 9.
    const auto digit = [&](int number) { return numberSpriteName.at(static_cast<std::size_t>(number)); };
    // There are two digit sprites, so 100 and above show as 99. A value of 47 gives 47 / 10 = 4
    // and 47 % 10 = 7.
    if (value > 99) {
        firstCaracter->GetTransform().SetLocalPosition(strikeCounterFirstCaracterStartPosition);
        firstCaracter->spriteName = digit(9);
        secondCaracter->spriteName = digit(9);
        secondCaracter->GetObject().SetActive(true);
    } else if (value >= 10) {
        firstCaracter->GetTransform().SetLocalPosition(strikeCounterFirstCaracterStartPosition);
        firstCaracter->spriteName = digit(value / 10);
        secondCaracter->spriteName = digit(value % 10);
        secondCaracter->GetObject().SetActive(true);
    } else {
        secondCaracter->GetObject().SetActive(false);
        firstCaracter->GetTransform().SetLocalPosition(Vec3(0));
        firstCaracter->spriteName = digit(value);
    }
}

void UIHudWindow::HideStrikeCounter() const {
    for (const Ref<AlphaTween>& tween : {strikeCounterCaracterContainerAlphaTween, strikeCounterBackgroundAlphaTween}) {
        tween->SetEnabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

// Only a value equal to an entry of strikeCounterTextNumbers changes the text: with entries 5 and
// 10, a count of 7 does nothing. Numbers and texts are matched by position.
void UIHudWindow::ShowStrikeCounterText(int value) const {
    const auto found = std::ranges::find(strikeCounterTextNumbers, value);
    if (found == strikeCounterTextNumbers.end()) return;
    const auto index = static_cast<std::size_t>(found - strikeCounterTextNumbers.begin());
    if (index >= strikeCounterTexts.size()) return;
    strikeCounterTextLabel->text = strikeCounterTexts[index];
    strikeCounterTextAlphaTween->ResetToBeginning();
    strikeCounterTextAlphaTween->PlayForward();
}

void UIHudWindow::CreateParryIcon(Ref<SceneObject> owner, Ref<Transform> target, bool followTarget) {
    // An owner has one icon at a time: further requests are ignored until ConfirmParryIcon or
    // DestroyParryIconOf removes the entry.
    if (!owner || parryIconsDictionary.Contains(owner)) return;
    const Ref<SceneObject> iconObject = Instantiate(*parryIconTemplate, containerCombat->GetObject());
    iconObject->GetTransform().SetLocalPosition(Vec3(0));
    iconObject->GetTransform().SetLocalScale(Vec3(1));
    iconObject->GetTransform().SetLocalRotation(Quat(1, 0, 0, 0));
    iconObject->SetActive(true);
    const Ref<UIParryIcon> icon = iconObject->GetComponent<UIParryIcon>();
    parryIconsDictionary[owner] = icon;
    if (const Ref<Button> button = iconObject->GetComponentInChildren<Button>()) {
        button->OnClicked.Add(this, [this, iconObject] { ParryIconOnClick(iconObject); });
    }
    if (followTarget) icon->targetToFollow = target;
    icon->UpdatePositionBasedOnTarget(target);
}

void UIHudWindow::ChangeParryIconToPerfect(Ref<SceneObject> owner) const {
    if (const Ref<UIParryIcon>* icon = parryIconsDictionary.Find(owner)) (*icon)->SetupPerfectState();
}

// The entry goes at once, without waiting for the icon's delayed destruction, so the owner can get
// a new icon. The pointer from Find leads into the dictionary and has to be used before Remove.
void UIHudWindow::ConfirmParryIcon(Ref<SceneObject> owner) {
    const Ref<UIParryIcon>* icon = parryIconsDictionary.Find(owner);
    if (!icon) return;
    if (*icon) (*icon)->ConfirmAndDestroyInADelayedTime();
    parryIconsDictionary.Remove(owner);
}

void UIHudWindow::DestroyParryIconOf(Ref<SceneObject> owner) {
    const Ref<UIParryIcon>* icon = parryIconsDictionary.Find(owner);
    if (!icon) return;
    if (*icon) (*icon)->DestroyParryIcon();
    parryIconsDictionary.Remove(owner);
}

void UIHudWindow::ParryIconOnClick(Ref<SceneObject> icon) {
    if (!icon) return;
    // The touch box is switched off first, so this happens even when no handler is set.
    if (const Ref<TouchBox> box = icon->GetComponentInChildren<TouchBox>()) box->SetEnabled(false);
    if (!OnOutsideParryIconClick) return;
    // The dictionary is keyed by owner, so the icon is searched for among the values. If its entry
    // is already gone, as after ConfirmParryIcon, the handler gets an empty owner.
    Ref<SceneObject> owner;
    for (const auto& [candidate, parryIcon] : parryIconsDictionary) {
        if (parryIcon && &parryIcon->GetObject() == &*icon) {
            owner = candidate;
            break;
        }
    }
    OnOutsideParryIconClick(owner);
}

}  // namespace Ui
