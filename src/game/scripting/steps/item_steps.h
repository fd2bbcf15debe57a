#pragma once

#include "game/core/game_state_statistics.h"
#include "game/items/skill_id.h"
#include "game/scripting/game_action.h"

class Backpack;

namespace SmartObjects {
class LootHolder;
}  // namespace SmartObjects

/// Gives items as a gift does: quest items into the quest bag, each once; other items into the backpack, and what does
/// not fit thrown out a unit above this object along its forward direction. The player is told. Designers call
/// `GiveItemToCharacter` with the receiver; as a step it gives to `characterController`, if set, and goes on.
class GiveItemGameAction : public GameActionWorker {
public:
    static void Describe(Type<GiveItemGameAction>& type);

    /// Gives everything, or nothing to a receiver without a backpack, and switches this component off. It does not
    /// look at that switch: a second call gives again.
    void GiveItemToCharacter(Ref<CharacterComponent> receiver);

    std::vector<std::string> items;  // item ids
    bool isQuest = false;
    Ref<CharacterComponent> characterController;  // who receives when the step runs

private:
    void OnActivated() override;
};

/// Takes a quest item out of a backpack and destroys it.
class RemoveQuestItemGameAction : public GameActionWorker {
public:
    static void Describe(Type<RemoveQuestItemGameAction>& type);

    std::string questItemId;
    Ref<Backpack> targetBackpack;

private:
    void OnActivated() override;
};

/// Halves the durability of the character's weapon: the primary one, else the secondary one. At 0 it is broken.
class BreakWeaponGameAction : public GameActionWorker {
public:
    static void Describe(Type<BreakWeaponGameAction>& type);

    Ref<CharacterComponent> character;

private:
    void OnActivated() override;
};

/// Gives the hero a skill, quietly: no toast and no save.
class UnlockSkillGameAction : public GameActionWorker {
public:
    using IdEnum = SkillId;

    static void Describe(Type<UnlockSkillGameAction>& type);

    void UnlockSkill();

    IdEnum id = IdEnum::None;

private:
    void OnActivated() override { UnlockSkill(); }
};

/// Counts one event of a level statistic for the try. The experience it is worth is not granted here.
class TriggerStatisticsGameAction : public GameActionWorker {
public:
    static void Describe(Type<TriggerStatisticsGameAction>& type);

    void TriggerStatistics();

    StatisticTriggerType statisticToTrigger = StatisticTriggerType::Enemy;

private:
    void OnActivated() override;
};

/// Marks an analytics moment of a scripted scene. Nothing is recorded: nothing leaves the device.
class RecordAnalyticsGameAction : public GameActionWorker {
public:
    struct EventParameter {
        static void Describe(Type<EventParameter>& type);

        std::string name;
        std::string value;
    };

    static void Describe(Type<RecordAnalyticsGameAction>& type);

    std::string analyticsEventName;
    std::vector<EventParameter> analyticsEventParameters;

private:
    void OnActivated() override;
};

/// Unlocks a loot chest, which the hero can then open without a key.
class LootholderGameAction : public GameActionWorker {
public:
    enum class HandlerType { Unlock };

    static void Describe(Type<LootholderGameAction>& type);

    HandlerType handlerType = HandlerType::Unlock;
    Ref<SmartObjects::LootHolder> lootHolderTarget;

private:
    void OnActivated() override;
};
