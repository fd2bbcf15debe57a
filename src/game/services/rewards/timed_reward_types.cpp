/*
 * Registers the fields of a daily task and of its difficulties, the two nested records that make
 * up the pool which TimedRewardManager draws from.
 */
#include "game/services/rewards/timed_reward_types.h"

void TaskDifficultyData::Describe(Type<TaskDifficultyData>& type) {
    type.Field("difficulty", &TaskDifficultyData::difficulty);
    type.Field("totalSteps", &TaskDifficultyData::totalSteps);
    type.Field("targetGameState", &TaskDifficultyData::targetGameState);
}

void TaskData::Describe(Type<TaskData>& type) {
    type.Field("type", &TaskData::type);
    type.Field("description", &TaskData::description);
    type.Field("difficultyDatas", &TaskData::difficultyDatas);
}
