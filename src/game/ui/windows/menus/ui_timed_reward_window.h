#pragma once

#include "engine/base/date_time.h"
#include "game/services/rewards/timed_reward_types.h"
#include "game/ui/framework/ui_base_window.h"
#include "game/ui/windows/item_stat_panel.h"

class AlphaTween;
class AudioSource;
class TouchBox;
class ClipPlayer;
class Grid;
class Item;
class Label;
class ParticleEmitter;
class Picture;
class Sprite;

namespace Ui {

/// One reward card of the timed-reward window: a face-down card that is turned over with a tap to show the item.
class UITimedRewardItem : public Component {
public:
    enum class CardState { NotShowing, MysteryCard, ShowingItem };

    static void Describe(Type<UITimedRewardItem>& type);

    void SetCardState(CardState newState);
    /// Turns a face-down card over; any other does nothing.
    void OnTap();
    /// At the end of the frame; without an item the card hides its frame and panels.
    void UpdateSlot(Ref<Item> item);
    CardState State() const { return state; }

    Ref<Sprite> mysteryCardTexture;
    Ref<AlphaTween> mysteryCardTween;
    Ref<Sprite> blankGlowTexture;
    Ref<AlphaTween> blankGlowTween;
    Ref<SceneObject> containerItem;
    Ref<Label> nameLabel;
    Ref<Picture> texture;
    Ref<Sprite> frameSprite;
    ItemStatPanel stats;
    Ref<AudioSource> drawCardSound;
    Event<> OnMysteryCardClicked;

private:
    void OnCreate() override;
    Routine Fill(Ref<Item> item);
    Routine HideCardBack();

    CardState state = CardState::NotShowing;
    Ref<TouchBox> collider;
};

/// The supply chest and the daily task, each with its state and countdown, and the chest pop-up where the rewards
/// are turned over one card at a time. A passive view: the timed-reward manager opens it, fills it every frame and
/// answers its buttons.
class UITimedRewardWindow : public UIBaseWindow {
public:
    enum class ChestType { Supply, DailyTask };

    static void Describe(Type<UITimedRewardWindow>& type);

    /// Both times are signed: below zero once the wait is over.
    void UpdateRewards(TimedRewardState supplyState, TimeSpan supplyTime, TimedRewardState chestState,
                       TimeSpan dailyTaskTime, const TaskData& task, int taskDifficulty, int completedTaskSteps);
    void ShowOpenSupplyChestPopUp();
    void ShowOpenChestPopUp();
    void CloseOpenChestPopUp();
    /// No more items than the card pool holds.
    void UpdateOpenedRewardItems(const std::vector<Ref<Item>>& items);
    void ResetCards();
    void ShowCards();
    void CloseClaimMessage();
    void ShowServerConnectionMessage();
    void CloseServerConnectionMessage();
    void ShowStorageMessage();
    void CloseStorageMessage();
    /// Takes every card under the grid as the pool, for a designer who has added or removed some.
    void UpdateItems();

    /// "{0:00}:{1:00}:{2:00}", with every hour of the span in the first field.
    static std::string FormatCountdown(TimeSpan span);
    /// The task's text, with its total steps and, where the target level has a map point, that point's title.
    static std::string DescribeTask(const TaskData& task, int taskDifficulty);
    /// "done/total", the steps done capped at the total; empty for a difficulty that the task does not have.
    static std::string DescribeProgress(const TaskData& task, int taskDifficulty, int completedTaskSteps);

    // Bound to the buttons and the chest picture.
    void OnRewardChestTap();
    void OnStorageConfirmButtonClick();
    void OnCollectSupplyButtonClicked() { OnCollectSupplyButtonClick(); }
    void OnCollectChestButtonClicked() { OnCollectChestButtonClick(); }
    void OnCloseButtonClicked() { OnCloseButtonClick(); }
    void OnClaimButtonClicked() { OnClaimButtonClick(); }
    void OnConfirmButtonClick() { OnConfirmServerConnectionMessage(); }

    Ref<SceneObject> containerSupplyWaitTime;
    Ref<SceneObject> containerReadyToBeCollected;
    Ref<Label> supplyArriveInTime;
    Ref<SceneObject> containerRewardChestNotAvailable;
    Ref<SceneObject> containerRewardChestWaitTime;
    Ref<SceneObject> containerRewardChestReadyToBeCollected;
    Ref<Label> newDailyTaskTime;
    Ref<Label> currentDailyTaskResetTime;
    Ref<Label> currentDailyTaskDifficult;
    Ref<Label> dailyTaskDescription;
    Ref<Label> dailyTaskProgress;
    Ref<Grid> itemsGrid;
    std::vector<Ref<UITimedRewardItem>> rewardItems;
    Ref<SceneObject> containerOpenChest;
    Ref<SceneObject> collectSupplyButton;
    Ref<TouchBox> rewardChestTextureCollider;
    Ref<SceneObject> containerClaimItems;
    Ref<SceneObject> dailyTaskChest;
    Ref<ClipPlayer> chestAnim;
    Ref<ParticleEmitter> chestParticles;
    Ref<SceneObject> supplyChest;
    Ref<ClipPlayer> supplyChestAnim;
    Ref<ParticleEmitter> supplyChestParticles;
    Ref<SceneObject> containerFullStorage;
    Ref<SceneObject> containerServerConnection;
    Ref<AudioSource> openChestSound;

    Event<> OnCollectSupplyButtonClick;
    Event<> OnCollectChestButtonClick;
    Event<> OnCloseButtonClick;
    Event<> OnConfirmServerConnectionMessage;
    Event<> OnClaimButtonClick;

    bool ShowingCards() const { return showingCards; }
    int RevealedCards() const { return revealedCards; }
    ChestType CurrentChestType() const { return chestType; }

private:
    void OnCreate() override;
    void OnMysteryCardClicked();
    void ShowChestPopUp(ChestType type);
    Routine OpeningSequence(Ref<ClipPlayer> animation, Ref<ParticleEmitter> particles, bool withSound);
    Routine ShowClaimLater();

    bool showingCards = false;
    int revealedCards = 0;
    int totalActivedCards = 0;
    ChestType chestType = ChestType::Supply;
};

}  // namespace Ui
