#pragma once

#include <map>
#include <string_view>

#include "game/scripting/game_action.h"
#include "support/world_test.h"

/// Runs steps by hand as a sequence would, by the path of their objects, and counts each one's reports of done.
class StepsTest : public WorldTest {
protected:
    /// Activates the step on that object. Its reports of done are counted from its first activation on.
    void Activate(std::string_view path) {
        GameAction& step = ComponentAt<GameAction>(path);
        if (doneCounts.try_emplace(&step, 0).second) {
            step.OnDone.Add([this, key = &step](Ref<GameAction>) { ++doneCounts[key]; });
        }
        step.Activate();
    }
    int DoneCount(std::string_view path) const {
        const auto found = doneCounts.find(&ComponentAt<GameAction>(path));
        return found == doneCounts.end() ? 0 : found->second;
    }
    /// Before a new scene, whose steps may take the places of the old ones.
    void ForgetSteps() { doneCounts.clear(); }

private:
    std::map<const GameAction*, int> doneCounts;
};
