/*
 * Shows the waiting times of the supply and the daily task chest, and plays the opening of either
 * chest up to the claim message. UpdateOpenedRewardItems deals the items onto the cards and sets
 * how many take part; a tap on the chest then runs OpeningSequence, which turns those cards into
 * tappable mystery cards. Each card reveals its item once and reports back to the window, which
 * counts the reports and brings up the claim container after the last one. The deal has to come
 * before the opening, because ShowCards and the count both rely on its number of active cards.
 */
#include "game/ui/windows/menus/ui_timed_reward_window.h"

#include <cstdlib>

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/base/text.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/texture.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_box.h"
#include "engine/ui/tweens.h"
#include "game/core/world_map/map_point_domain.h"
#include "game/core/world_map/world_map_manager.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/items/player_sheet_manager.h"

namespace Ui {

namespace {

constexpr float CARD_BACK_FADE_SECONDS = 0.2f;  // unscaled
constexpr float CLAIM_DELAY_SECONDS = 1;        // unscaled
// Waited for twice in OpeningSequence, so the cards appear two seconds after the tap.
constexpr float OPENING_STEP_SECONDS = 1;       // unscaled
// Playback factor of the opening clip: at 2, a clip two seconds long is over in one.
constexpr float OPENING_SPEED = 2;

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const Ref<Label>& label, std::string text) {
    if (label) label->text = std::move(text);
}

// The zero is written last, after the tween is rewound and disabled, so that the alpha ends at
// zero whatever value the tween starts from.
void HideTween(const Ref<AlphaTween>& tween) {
    if (!tween) return;
    tween->ResetToBeginning();
    tween->SetEnabled(false);
    tween->SetValue(0);
}

// Stopping ends the emission, and clearing removes the particles already in the air, so nothing
// lingers from an earlier opening.
void StopParticles(const Ref<ParticleEmitter>& particles) {
    if (!particles) return;
    particles->Stop();
    particles->Clear();
}

}  // namespace

// One card.

void UITimedRewardItem::Describe(Type<UITimedRewardItem>& type) {
    type.Field("mysteryCardTexture", &UITimedRewardItem::mysteryCardTexture);
    type.Field("mysteryCardTween", &UITimedRewardItem::mysteryCardTween).Required();
    type.Field("blankGlowTexture", &UITimedRewardItem::blankGlowTexture);
    type.Field("blankGlowTween", &UITimedRewardItem::blankGlowTween).Required();
    type.Field("containerItem", &UITimedRewardItem::containerItem).Required();
    type.Field("nameLabel", &UITimedRewardItem::nameLabel).Required();
    type.Field("texture", &UITimedRewardItem::texture).Required();
    type.Field("frameSprite", &UITimedRewardItem::frameSprite).Required();
    type.Field("stats", &UITimedRewardItem::stats);
    type.Field("drawCardSound", &UITimedRewardItem::drawCardSound);
    type.Operation("OnTap", &UITimedRewardItem::OnTap);
}

void UITimedRewardItem::OnCreate() {
    // A card without a touch box leaves this null, which is why SetCardState tests it each time.
    collider = GetComponent<TouchBox>();
}

// A card goes from NotShowing to MysteryCard to ShowingItem, and its touch box is on only in the
// middle state. NotShowing is the one state that clears everything; MysteryCard hides neither the
// glow nor the item, so a card that has shown an item must pass through NotShowing before it is
// used again.
void UITimedRewardItem::SetCardState(CardState newState) {
    state = newState;
    switch (newState) {
        case CardState::NotShowing:
            HideTween(mysteryCardTween);
            HideTween(blankGlowTween);
            if (collider) collider->SetEnabled(false);
            SetShown(containerItem, false);
            break;
        case CardState::MysteryCard:
            if (collider) collider->SetEnabled(true);
            mysteryCardTween->PlayForward();
            break;
        case CardState::ShowingItem:
            blankGlowTween->PlayForward();
            if (collider) collider->SetEnabled(false);
            SetShown(containerItem, true);
            // The card back stays up for another 0.2 seconds while the glow starts and the item is
            // already active beneath, then disappears at once.
            StartRoutine(HideCardBack());
            break;
    }
}

Routine UITimedRewardItem::HideCardBack() {
    co_await RealSeconds(CARD_BACK_FADE_SECONDS);
    HideTween(mysteryCardTween);
}

void UITimedRewardItem::OnTap() {
    // Each card may report just once per deal, since the window counts reports to learn when all
    // cards are open. The state changes before the event is raised, so a further tap ends here.
    if (state != CardState::MysteryCard) return;
    SetCardState(CardState::ShowingItem);
    if (OnMysteryCardClicked) {
        OnMysteryCardClicked();
        if (drawCardSound) drawCardSound->Play();
    }
}

void UITimedRewardItem::UpdateSlot(Ref<Item> item) {
    StartRoutine(Fill(item));
}

// The item is taken by value so that the coroutine holds its own reference across the waits; a
// reference parameter could dangle once UpdateSlot has returned. The first wait puts the filling
// after the rest of the frame's work, including the reset that hides the item container.
Routine UITimedRewardItem::Fill(Ref<Item> item) {
    co_await EndOfFrame();
    if (item) {
        const ItemData& data = *item->itemData;
        nameLabel->text = data.name;
        texture->texture = ItemsManager::GetItemResourcesTexture(item);
        // Switched on again explicitly, because an earlier fill with a null item may have switched
        // the frame off.
        frameSprite->GetObject().SetActive(true);
        frameSprite->spriteName = PlayerSheetManager::GetItemQualityFrameSpriteName(data.quality);
        stats.Fill(item.Get(), ItemStatStyle{});
    } else {
        frameSprite->GetObject().SetActive(false);
        stats.HideAll();
    }
    // By now the new texture has been assigned, so this card no longer holds the one it replaced
    // when unused content is released.
    co_await EndOfFrame();
    Service<Content>().ReleaseUnused();
}

// The window.

void UITimedRewardWindow::Describe(Type<UITimedRewardWindow>& type) {
    type.Field("containerSupplyWaitTime", &UITimedRewardWindow::containerSupplyWaitTime).Required();
    type.Field("containerReadyToBeCollected", &UITimedRewardWindow::containerReadyToBeCollected).Required();
    type.Field("supplyArriveInTime", &UITimedRewardWindow::supplyArriveInTime).Required();
    type.Field("containerRewardChestNotAvailable", &UITimedRewardWindow::containerRewardChestNotAvailable).Required();
    type.Field("containerRewardChestWaitTime", &UITimedRewardWindow::containerRewardChestWaitTime).Required();
    type.Field("containerRewardChestReadyToBeCollected", &UITimedRewardWindow::containerRewardChestReadyToBeCollected)
        .Required();
    type.Field("newDailyTaskTime", &UITimedRewardWindow::newDailyTaskTime);
    type.Field("currentDailyTaskResetTime", &UITimedRewardWindow::currentDailyTaskResetTime);
    type.Field("currentDailyTaskDifficult", &UITimedRewardWindow::currentDailyTaskDifficult);
    type.Field("dailyTaskDescription", &UITimedRewardWindow::dailyTaskDescription);
    type.Field("dailyTaskProgress", &UITimedRewardWindow::dailyTaskProgress);
    type.Field("itemsGrid", &UITimedRewardWindow::itemsGrid);
    type.Field("rewardItems", &UITimedRewardWindow::rewardItems);
    type.Field("containerOpenChest", &UITimedRewardWindow::containerOpenChest).Required();
    type.Field("collectSupplyButton", &UITimedRewardWindow::collectSupplyButton);
    type.Field("rewardChestTextureCollider", &UITimedRewardWindow::rewardChestTextureCollider).Required();
    type.Field("containerClaimItems", &UITimedRewardWindow::containerClaimItems).Required();
    type.Field("dailyTaskChest", &UITimedRewardWindow::dailyTaskChest).Required();
    type.Field("chestAnim", &UITimedRewardWindow::chestAnim);
    type.Field("chestParticles", &UITimedRewardWindow::chestParticles);
    type.Field("supplyChest", &UITimedRewardWindow::supplyChest).Required();
    type.Field("supplyChestAnim", &UITimedRewardWindow::supplyChestAnim);
    type.Field("supplyChestParticles", &UITimedRewardWindow::supplyChestParticles);
    type.Field("containerFullStorage", &UITimedRewardWindow::containerFullStorage).Required();
    type.Field("containerServerConnection", &UITimedRewardWindow::containerServerConnection).Required();
    type.Field("openChestSound", &UITimedRewardWindow::openChestSound);
    type.Operation("OnRewardChestTap", &UITimedRewardWindow::OnRewardChestTap);
    type.Operation("OnStorageConfirmButtonClick", &UITimedRewardWindow::OnStorageConfirmButtonClick);
    type.Operation("OnCollectSupplyButtonClicked", &UITimedRewardWindow::OnCollectSupplyButtonClicked);
    type.Operation("OnCollectChestButtonClicked", &UITimedRewardWindow::OnCollectChestButtonClicked);
    type.Operation("OnCloseButtonClicked", &UITimedRewardWindow::OnCloseButtonClicked);
    type.Operation("OnClaimButtonClicked", &UITimedRewardWindow::OnClaimButtonClicked);
    type.Operation("OnConfirmButtonClick", &UITimedRewardWindow::OnConfirmButtonClick);
    type.Operation("UpdateItems", &UITimedRewardWindow::UpdateItems);
}

void UITimedRewardWindow::OnCreate() {
    // The list is filled from outside the code at this point, so empty entries are possible and
    // are skipped.
    for (const Ref<UITimedRewardItem>& card : rewardItems) {
        if (card) card->OnMysteryCardClicked.Add(this, &UITimedRewardWindow::OnMysteryCardClicked);
    }
}

void UITimedRewardWindow::UpdateItems() {
    if (!itemsGrid) return;
    // Inactive cards are included because UpdateOpenedRewardItems deactivates the surplus ones;
    // without them a small deal would shrink the list for the next, larger one.
    rewardItems = itemsGrid->GetObject().GetComponentsInChildren<UITimedRewardItem>(Search::IncludeInactive);
    for (const Ref<UITimedRewardItem>& card : rewardItems) {
        // Removing first keeps a card that OnCreate has already bound from being bound twice. A
        // double binding would count each tap twice: with three cards the count would reach 3 on
        // the second tap, and the claim message would come with one card still closed.
        card->OnMysteryCardClicked.Remove(this, &UITimedRewardWindow::OnMysteryCardClicked);
        card->OnMysteryCardClicked.Add(this, &UITimedRewardWindow::OnMysteryCardClicked);
    }
}

std::string UITimedRewardWindow::FormatCountdown(TimeSpan span) {
    // A wait that is over reads as zero until the next answer of the time server starts a new one.
    if (span.ticks < 0) span = TimeSpan{};
    // Every hour of the span, so that a wait of more than a day does not read as less.
    const int64_t hours = span.ticks / TimeSpan::TICKS_PER_HOUR;
    // One day, two hours, three minutes and four seconds read "26:03:04". Two digits are the
    // minimum width, so a hundred hours still print in full.
    return fmt::format("{:02}:{:02}:{:02}", hours, span.Minutes(), span.Seconds());
}

// Fills {0} with the number of steps and {1} with the title of the target place: "Win {0} fights
// at {1}" with 5 steps and the title Harbor becomes "Win 5 fights at Harbor". A difficulty out of
// range returns the description with its placeholders, and {1} stays when the map or the place is
// not found.
std::string UITimedRewardWindow::DescribeTask(const TaskData& task, int taskDifficulty) {
    if (taskDifficulty < 0 || taskDifficulty >= Count(task.difficultyDatas)) return task.description;
    const TaskDifficultyData& difficulty = task.difficultyDatas[taskDifficulty];
    std::string text = ReplaceAll(task.description, "{0}", std::to_string(difficulty.totalSteps));
    if (const Ref<WorldMapManager> map = WorldMapManager::instance) {
        const Ref<MapPointDomain>* point = map->mapPoints.Find(difficulty.targetGameState);
        // Two tests are needed: the key may be absent from the map, or present with a null
        // reference.
        if (point && *point) text = ReplaceAll(text, "{1}", (*point)->title);
    }
    return text;
}

// The steps done are capped at the total, so 7 steps of a task that needs 5 read "5/5". A
// difficulty out of range gives an empty text.
std::string UITimedRewardWindow::DescribeProgress(const TaskData& task, int taskDifficulty, int completedTaskSteps) {
    if (taskDifficulty < 0 || taskDifficulty >= Count(task.difficultyDatas)) return "";
    const int total = task.difficultyDatas[taskDifficulty].totalSteps;
    return fmt::format("{}/{}", std::min(completedTaskSteps, total), total);
}

void UITimedRewardWindow::UpdateRewards(TimedRewardState supplyState, TimeSpan supplyTime, TimedRewardState chestState,
                                        TimeSpan dailyTaskTime, const TaskData& task, int taskDifficulty,
                                        int completedTaskSteps) {
    // Each container is set from its own comparison, so a state change hides the old one and shows
    // the new one in the same pass. The supply has no container for NotAvaible, and both of its
    // containers are then hidden.
    SetShown(containerSupplyWaitTime, supplyState == TimedRewardState::WaitTime);
    SetShown(containerReadyToBeCollected, supplyState == TimedRewardState::ReadyToBeCollected);
    SetText(supplyArriveInTime, FormatCountdown(supplyTime));
    SetShown(containerRewardChestNotAvailable, chestState == TimedRewardState::NotAvaible);
    SetShown(containerRewardChestWaitTime, chestState == TimedRewardState::WaitTime);
    SetShown(containerRewardChestReadyToBeCollected, chestState == TimedRewardState::ReadyToBeCollected);
    // Two labels carry the same countdown: the time to the next daily task is also the time at
    // which the current one is reset.
    SetText(newDailyTaskTime, FormatCountdown(dailyTaskTime));
    SetText(currentDailyTaskResetTime, FormatCountdown(dailyTaskTime));
    // The index is used directly below, so it is checked first. With three difficulties 0 to 2
    // pass, while -1 or 3 leaves the plain description and blanks the other two labels.
    if (taskDifficulty < 0 || taskDifficulty >= Count(task.difficultyDatas)) {
        SetText(currentDailyTaskDifficult, "");
        SetText(dailyTaskDescription, task.description);
        SetText(dailyTaskProgress, "");
        return;
    }
    const TaskDifficultyData& difficulty = task.difficultyDatas[taskDifficulty];
    SetText(currentDailyTaskDifficult, std::string(EnumName(difficulty.difficulty)));
    SetText(dailyTaskDescription, DescribeTask(task, taskDifficulty));
    SetText(dailyTaskProgress, DescribeProgress(task, taskDifficulty, completedTaskSteps));
}

void UITimedRewardWindow::ShowChestPopUp(ChestType type) {
    // Remembered for OnRewardChestTap, as both chests share one pop-up and one touch box, and the
    // tap itself does not say which chest is meant.
    chestType = type;
    const bool supply = type == ChestType::Supply;
    SetShown(dailyTaskChest, !supply);
    SetShown(supplyChest, supply);
    SetShown(containerOpenChest, true);
    const Ref<ClipPlayer> animation = supply ? supplyChestAnim : chestAnim;
    if (animation && animation->HasClip("Idle")) animation->Play("Idle");
    StopParticles(supply ? supplyChestParticles : chestParticles);
    // OpeningSequence turns this off, so without switching it back on a second chest could not be
    // tapped.
    rewardChestTextureCollider->SetEnabled(true);
}

void UITimedRewardWindow::ShowOpenSupplyChestPopUp() {
    ShowChestPopUp(ChestType::Supply);
}

void UITimedRewardWindow::ShowOpenChestPopUp() {
    ShowChestPopUp(ChestType::DailyTask);
}

// Stops both chests without asking which was open; the helpers and tests accept whatever is
// unbound or idle.
void UITimedRewardWindow::CloseOpenChestPopUp() {
    SetShown(containerOpenChest, false);
    StopParticles(chestParticles);
    StopParticles(supplyChestParticles);
    if (chestAnim) chestAnim->Stop();
    if (supplyChestAnim) supplyChestAnim->Stop();
}

void UITimedRewardWindow::UpdateOpenedRewardItems(const std::vector<Ref<Item>>& items) {
    // The smaller count wins: five items on three cards show the first three, and two items on
    // three cards leave the third card hidden.
    totalActivedCards = std::min(Count(items), Count(rewardItems));
    for (int i = 0; i < totalActivedCards; ++i) {
        // Activated before UpdateSlot, which starts a routine on the card.
        rewardItems[i]->GetObject().SetActive(true);
        rewardItems[i]->UpdateSlot(items[i]);
    }
    ResetCards();
    for (int i = totalActivedCards; i < Count(rewardItems); ++i) rewardItems[i]->GetObject().SetActive(false);
    // Comes last, when it is settled which cards are active, so that the grid is laid out for the
    // final set.
    if (itemsGrid) itemsGrid->Reposition();
}

// Goes through the whole list and not just the active cards, so that a card left out of this deal
// does not return later still showing an old item.
void UITimedRewardWindow::ResetCards() {
    revealedCards = 0;
    showingCards = false;
    for (const Ref<UITimedRewardItem>& card : rewardItems) card->SetCardState(UITimedRewardItem::CardState::NotShowing);
}

// Relies on the count from the latest UpdateOpenedRewardItems; cards beyond it stay in NotShowing
// and cannot be tapped.
void UITimedRewardWindow::ShowCards() {
    showingCards = true;
    for (int i = 0; i < totalActivedCards; ++i) rewardItems[i]->SetCardState(UITimedRewardItem::CardState::MysteryCard);
}

void UITimedRewardWindow::OnRewardChestTap() {
    // The opening sound goes with the daily task chest alone; the supply chest runs the same
    // sequence without it.
    if (chestType == ChestType::DailyTask) {
        StartRoutine(OpeningSequence(chestAnim, chestParticles, true));
    } else {
        StartRoutine(OpeningSequence(supplyChestAnim, supplyChestParticles, false));
    }
}

// Starts the clip at once, the particles after one second and the cards after two. The references
// are taken by value so that they last across the waits.
Routine UITimedRewardWindow::OpeningSequence(Ref<ClipPlayer> animation, Ref<ParticleEmitter> particles,
                                             bool withSound) {
    // Off before the first wait, so that a second tap cannot start another sequence alongside this
    // one. ShowChestPopUp turns it on again.
    rewardChestTextureCollider->SetEnabled(false);
    if (animation && animation->HasClip("Opening")) {
        animation->StateOf("Opening").speed = OPENING_SPEED;
        animation->Play("Opening");
    }
    if (withSound && openChestSound) openChestSound->Play();
    if (particles) particles->Clear();
    co_await RealSeconds(OPENING_STEP_SECONDS);
    if (particles) particles->Play();
    co_await RealSeconds(OPENING_STEP_SECONDS);
    ShowCards();
}

void UITimedRewardWindow::OnMysteryCardClicked() {
    ++revealedCards;
    // Equality makes this true for one tap only, the last of the deal: with three cards the counts
    // 1 and 2 pass by and 3 starts the claim.
    if (revealedCards == totalActivedCards) StartRoutine(ShowClaimLater());
}

// The pause leaves the last revealed item in view for a second before the claim container comes
// up.
Routine UITimedRewardWindow::ShowClaimLater() {
    co_await RealSeconds(CLAIM_DELAY_SECONDS);
    SetShown(containerClaimItems, true);
}

void UITimedRewardWindow::CloseClaimMessage() {
    SetShown(containerClaimItems, false);
}

void UITimedRewardWindow::ShowServerConnectionMessage() {
    SetShown(containerServerConnection, true);
}

void UITimedRewardWindow::CloseServerConnectionMessage() {
    SetShown(containerServerConnection, false);
}

// Hides nothing else, so the claim message and the chest pop-up stay as they are until
// OnStorageConfirmButtonClick takes all three down.
void UITimedRewardWindow::ShowStorageMessage() {
    SetShown(containerFullStorage, true);
}

void UITimedRewardWindow::CloseStorageMessage() {
    SetShown(containerFullStorage, false);
}

// Leaves the cards and their count alone, since the next UpdateOpenedRewardItems resets them
// before they are shown again.
void UITimedRewardWindow::OnStorageConfirmButtonClick() {
    CloseClaimMessage();
    CloseOpenChestPopUp();
    CloseStorageMessage();
}

}  // namespace Ui
