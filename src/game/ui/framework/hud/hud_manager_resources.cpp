/*
 * Decides when the HUD's resources panel slides in and out and fills it with money, charms and
 * mission stars; it also announces regained health and level-ups. ResourcesPanelRoutine is the
 * steady loop: it opens the panel for a player at rest or during an update window, and closes it
 * otherwise. Money and charm changes open that window through OpenUpdateWindow, show the panel at
 * once if it is hidden, wait for the slide and then write the new count. They share
 * isShowingResourcesUi with the loop, so code that switches the panel must set the flag with it.
 */
#include "engine/scene/transform.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/core/statistics_manager.h"
#include "game/core/world_map/map_point_lookup.h"
#include "game/input_camera/effects/particles_controller.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/hud/ui_hud_window.h"

namespace {

constexpr float RESOURCES_PANEL_PERIOD = 1;  // seconds
constexpr float STANDING_TIME_TO_SHOW = 2;
constexpr float UPDATE_WINDOW_TIME = 2;
constexpr float MONEY_GATHER_TIME = 1;
constexpr float PANEL_SLIDE_TIME = 0.5f;

}  // namespace

// The resources panel.

bool HudManager::WalkingCondition() const {
    // The base test for showing the panel: walking is fine, but combat animations, cinematics and
    // interactions rule it out. Having no controller does not.
    if (!canShowResourcesUi) return false;
    const Ref<PlayerController> controller = PlayerController::instance;
    if (controller && controller->IsInCombatAnimation()) return false;
    const GameplayState state = GameManager::GetGameplayState();
    return state != GameplayState::CINEMATIC && state != GameplayState::PLAYER_ON_INTERACTION;
}

bool HudManager::StandingCondition() const {
    // Adds to the walking test that the player has come to rest. Without a controller there is no
    // movement to check, so the walking result stands.
    if (!WalkingCondition()) return false;
    const Ref<PlayerController> controller = PlayerController::instance;
    return !controller || (!controller->IsInAutoMove() && controller->IsStopped() && controller->isIdle());
}

void HudManager::ShowResourcesUiWalking() {
    if (!WalkingCondition() || !uiHudWindow) return;
    uiHudWindow->SetActiveResourcesUi(true);
    isShowingResourcesUi = true;
    PopulateMissionChallengeData();
}

void HudManager::OpenUpdateWindow() {
    isOnResorcesUpdateDelay = true;
    // Each call starts the two seconds afresh: a second call 1.5 s after the first keeps the
    // window open until 3.5 s. Without the stop, the older routine would clear the flag at 2 s.
    resourcesDelayRoutine.Stop();
    resourcesDelayRoutine = StartRoutine(ResourcesDelayRoutine());
}

Routine HudManager::ResourcesDelayRoutine() {
    co_await Seconds(UPDATE_WINDOW_TIME);
    isOnResorcesUpdateDelay = false;
}

Routine HudManager::ResourcesPanelRoutine() {
    while (true) {
        co_await Seconds(RESOURCES_PANEL_PERIOD);
        // During an update window the player need not stand still. If the walking test fails here,
        // the standing branch is skipped as well and the last one hides the panel.
        if (isOnResorcesUpdateDelay && WalkingCondition()) {
            if (!isShowingResourcesUi) ShowResourcesUiWalking();
        } else if (!isOnResorcesUpdateDelay && StandingCondition()) {
            if (!isShowingResourcesUi) {
                co_await Seconds(STANDING_TIME_TO_SHOW);
                // Checked again because the wait gives the player time to move off, or a money or
                // charm update time to show the panel first.
                if (StandingCondition() && !isShowingResourcesUi && uiHudWindow) {
                    uiHudWindow->SetActiveResourcesUi(true);
                    isShowingResourcesUi = true;
                    PopulateMissionChallengeData();
                }
            }
        } else if (isShowingResourcesUi) {
            if (uiHudWindow) uiHudWindow->SetActiveResourcesUi(false);
            isShowingResourcesUi = false;
        }
    }
}

void HudManager::PopulateMissionChallengeData() const {
    if (!uiHudWindow) return;
    const Ref<StatisticsManager> statistics = StatisticsManager::instance;
    if (!statistics || !statistics->HasGameStateStatistics(Service<GameState>().state)) {
        uiHudWindow->DeactivateMissionChallengesInfo();
        return;
    }
    // A star earned in an earlier completion stays lit.
    const MapPointProgress held = MapPointProgressOf(Service<GameState>().state).value_or(MapPointProgress{});
    uiHudWindow->UpdatedReachedStars(held.firstStarReached || statistics->FirstStarReached(),
                                     held.secondStarReached || statistics->SecondStarReached(),
                                     held.thirdStarReached || statistics->ThirdStarReached());
}

// Money.

void HudManager::OnPlayerMoneyChange(int quantity) {
    if (quantity <= 0) {
        UpdatePlayerMoney();
        return;
    }
    // Gains are gathered: 5 and then 10 within a second restart the wait and appear as one 15. The
    // total is cleared only after it is shown, so stopping a run loses nothing.
    totalMoneyEarned += quantity;
    moneyUpdateRoutine.Stop();
    moneyUpdateRoutine = StartRoutine(MoneyUpdateRoutine());
}

Routine HudManager::MoneyUpdateRoutine() {
    co_await Seconds(MONEY_GATHER_TIME);
    // The window opens before the panel does; otherwise the loop could hide the panel again under
    // a walking player.
    OpenUpdateWindow();
    if (!isShowingResourcesUi) {
        ShowResourcesUiWalking();
        co_await Seconds(PANEL_SLIDE_TIME);
    }
    UpdatePlayerMoney();
    if (totalMoneyEarned > 0 && uiHudWindow) uiHudWindow->ShowMoneyEarned(totalMoneyEarned);
    totalMoneyEarned = 0;
}

// The revival charm.

Routine HudManager::CharmRoutine(Ref<Item> item) {
    if (charmItem) {
        // Lets go of the handler added by an earlier run, since the end of this routine adds it
        // again. A stack without an owner, or owned by another character, is then forgotten.
        charmItem->OnUse.Remove(this, &HudManager::UpdatePlayerCharm);
        const Ref<CharacterComponent> owner = charmItem->ownerCharacterComponent;
        if (!owner || owner != playerComponent) charmItem = {};
    }
    if (item) charmItem = item;
    if (charmItem) {
        OpenUpdateWindow();
        if (!isShowingResourcesUi) {
            ShowResourcesUiWalking();
            co_await Seconds(PANEL_SLIDE_TIME);
            // Another run may have let go of the stack meanwhile, or it may be gone; that run shows the count.
            if (!charmItem) co_return;
        }
        // Only growth is announced: with 2 at the last update and 5 now it shows 3, while a used
        // charm gives a negative difference and shows nothing.
        const int gained = charmItem->itemData->quantity - lastUpdateCharmQuantity;
        if (gained >= 1 && uiHudWindow) uiHudWindow->ShowCharmEarned(gained);
    } else {
        charmItem = equipment ? equipment->TryGetItemById(CHARM_ID) : Ref<Item>();
        if (!charmItem) {
            // With no charm left the next gain has to count from zero.
            lastUpdateCharmQuantity = 0;
            if (uiHudWindow) uiHudWindow->UpdateCharm(0);
            co_return;
        }
    }
    lastUpdateCharmQuantity = charmItem->itemData->quantity;
    if (uiHudWindow) uiHudWindow->UpdateCharm(lastUpdateCharmQuantity);
    charmItem->OnUse.Add(this, &HudManager::UpdatePlayerCharm);
}

// Health regained.

Routine HudManager::HealthGainRoutine() {
    while (true) {
        co_await Seconds(TIME_PER_KI_CHANGE_UPDATES);
        // Health is summed over each period. A sum below the minimum is dropped rather than
        // carried over, and the cast cuts the fraction, so 12.7 would read "+12".
        if (totalPlayerKiAdded >= MIN_LIFE_TO_SHOW_FLOATINGTEXT && PlayerComponent::instance) {
            CreateFloatingText(PlayerComponent::instance->GetObject(),
                               fmt::format("+{}", static_cast<int>(totalPlayerKiAdded)), healthAddedFloatingColor,
                               FloatingTextType::DamegeText, 0, false);
        }
        totalPlayerKiAdded = 0;
    }
}

// Level-up.

void HudManager::OnLevelUp(int level) {
    // The effect is created once, then only switched on and off, so later level-ups reuse it.
    if (levelUpFX) {
        levelUpFX->SetActive(true);
    } else if (ParticlesController::instance && PlayerController::instance) {
        levelUpFX = ParticlesController::instance->CreateParticle(ParticlesController::ParticleType::LEVELUP, false);
        if (levelUpFX) {
            levelUpFX->SetParent(PlayerController::instance->GetObject());
            // Local values are relative to the parent, so they are reset after SetParent to centre
            // the effect on the player.
            levelUpFX->GetTransform().SetLocalPosition(Vec3(0));
            levelUpFX->GetTransform().SetLocalScale(Vec3(1));
        }
    }
    if (uiHudWindow) uiHudWindow->ShowLevelUpNotification(level);
    // Another level-up during the display gets the full time, instead of being closed by the
    // earlier routine.
    levelUpRoutine.Stop();
    levelUpRoutine = StartRoutine(LevelUpRoutine());
}

Routine HudManager::LevelUpRoutine() {
    co_await Seconds(LEVELUP_DESTROY_TIME);
    if (uiHudWindow) uiHudWindow->CloseLevelUpNotification();
    if (levelUpFX) levelUpFX->SetActive(false);
}
