#pragma once

#include "engine/core.h"
#include "game/core/game_state.h"
#include "game/items/preset_data.h"

/// What a chest of the timed-reward window shows.
enum class TimedRewardState { NotAvaible, WaitTime, ReadyToBeCollected };

enum class TaskTypeEnum {
    None,
    Enemy,
    Rescue,
    Collect,
    Destroy,
    Stealth,
    Flawless,
    Blade,
    Blunt,
    Pole,
    Ranged,
    Melee,
    Mon
};

/// One difficulty of a daily task, as the designers set it. Its difficulty also picks the reward's preset.
struct TaskDifficultyData {
    static void Describe(Type<TaskDifficultyData>& type);

    TaskDifficultyEnum difficulty = TaskDifficultyEnum::Easy;
    int totalSteps = 0;
    GameState::STATE targetGameState{};  // where the steps of the level-bound kinds count
};

/// A daily task of the designers' pool.
struct TaskData {
    static void Describe(Type<TaskData>& type);

    TaskTypeEnum type = TaskTypeEnum::None;
    /// A format text: {0} is the total steps, {1} the title of the target level's map point where it has one.
    std::string description;
    std::vector<TaskDifficultyData> difficultyDatas;
};
