/*
 * Passes combat feedback, icons and dialogue on from the rest of the game to the HUD window, so
 * that callers need not know whether a window exists. Without one, calls to show something do
 * nothing and calls that return an object give an empty reference. The methods are const and keep
 * no state here; the one gate they consult is `canShowBlockIcon`.
 */
#include "game/input_camera/input/input_manager.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/hud/ui_hud_window.h"

// Combat feedback, icons and dialogue: each goes to the window when there is one.

void HudManager::CreateFloatingText(Ref<SceneObject> target, std::string_view text, FloatingTextType type,
                                    float viewportOffsetY, bool clampWithinViewport) const {
    // Text without a colour of its own is white; both overloads meet in the one below.
    CreateFloatingText(target, text, Color::WHITE, type, viewportOffsetY, clampWithinViewport);
}

void HudManager::CreateFloatingText(Ref<SceneObject> target, std::string_view text, Color color, FloatingTextType type,
                                    float viewportOffsetY, bool clampWithinViewport) const {
    if (uiHudWindow) uiHudWindow->FloatingText(target, text, color, type, viewportOffsetY, clampWithinViewport);
}

void HudManager::CreateCombateSprite(Ref<SceneObject> target, CombatSpriteType type) const {
    if (uiHudWindow) uiHudWindow->CombatSprite(target, type);
}

void HudManager::ShowStrikeCounter(int value) const {
    if (uiHudWindow) uiHudWindow->ShowStrikeCounter(value);
}

void HudManager::ShowStrikeCounterText(int value) const {
    if (uiHudWindow) uiHudWindow->ShowStrikeCounterText(value);
}

void HudManager::HideStrikeCounter() const {
    if (uiHudWindow) uiHudWindow->HideStrikeCounter();
}

// `owner` identifies the icon in the later calls that change, confirm or destroy it, so pass the
// same object to each. A tap on the icon comes back to ParryIconClicked, which needs a
// CharacterComponent on its owner.
void HudManager::CreateParryIcon(Ref<SceneObject> owner, Ref<Transform> target, bool followTarget) const {
    if (uiHudWindow) uiHudWindow->CreateParryIcon(owner, target, followTarget);
}

void HudManager::ChangeParryIconToPerfect(Ref<SceneObject> owner) const {
    if (uiHudWindow) uiHudWindow->ChangeParryIconToPerfect(owner);
}

void HudManager::ConfirmParryIcon(Ref<SceneObject> owner) const {
    if (uiHudWindow) uiHudWindow->ConfirmParryIcon(owner);
}

void HudManager::DestroyParryIconOf(Ref<SceneObject> owner) const {
    if (uiHudWindow) uiHudWindow->DestroyParryIconOf(owner);
}

void HudManager::ShowBlockIcon(Ref<Transform> target) const {
    if (canShowBlockIcon && uiHudWindow) uiHudWindow->ShowBlockIcon(target);
}

// Not gated, unlike ShowBlockIcon: an icon shown before `canShowBlockIcon` was turned off can
// still be taken away.
void HudManager::DisableBlockIcon() const {
    if (uiHudWindow) uiHudWindow->DisableBlockIcon();
}

void HudManager::CreateUiKipowerEffectActivated(std::string_view spriteName, float targetTime) const {
    if (uiHudWindow) uiHudWindow->CreateKipowerUiActiveEffect(spriteName, targetTime);
}

void HudManager::CreateUiItemEffectActivated(std::string_view spriteName, float targetTime) const {
    if (uiHudWindow) uiHudWindow->CreateItemUiActiveEffect(spriteName, targetTime);
}

Ref<UISmartObjectIcon> HudManager::CreateUiSmartObjectIcon() const {
    // Both branches of the conditional need one type, hence the explicit empty reference. Callers
    // must test the result before using it.
    return uiHudWindow ? uiHudWindow->CreateUiSmartObjectIcon() : Ref<UISmartObjectIcon>();
}

Ref<UI3dItemIcon> HudManager::CreateUi3dItemIcon() const {
    return uiHudWindow ? uiHudWindow->CreateUi3dItemIcon() : Ref<UI3dItemIcon>();
}

void HudManager::PlayExtendedDialog(std::vector<DialogLineStruct> lines, bool canAdvanceWithTap) const {
    // The lines were taken by value, so they are moved on instead of being copied again.
    if (uiHudWindow) uiHudWindow->ConfigureExtendedDialogue(std::move(lines), canAdvanceWithTap);
    if (InputManager::instance) InputManager::instance->TurnVirtualJoysticksVisible(false, true);
}

void HudManager::AdvanceExtendedDialog() const {
    if (uiHudWindow) uiHudWindow->AdvanceExtendedDialog();
}

// False without a window, so a caller that waits for the dialogue to end does not wait forever.
bool HudManager::IsPlayingExtendedDialogue() const {
    return uiHudWindow && uiHudWindow->IsPlayingExtendedDialogue();
}

// The result is empty when there is no window, so the caller has to check it before polling or
// destroying the bubble. Unlike PlayExtendedDialog, this leaves the virtual joysticks alone.
Ref<UIHudSimpleDialogueComponent> HudManager::PlaySimpleDialog(std::vector<DialogLineStruct> lines,
                                                               bool canSkip) const {
    return uiHudWindow ? uiHudWindow->ConfigureSimpleDialogue(std::move(lines), canSkip)
                       : Ref<UIHudSimpleDialogueComponent>();
}
