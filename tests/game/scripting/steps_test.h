#pragma once

#include <map>
#include <string_view>

#include "game/scripting/game_action.h"
#include "game/scripting/step_probe.h"
#include "support/world_test.h"

/// Runs steps by hand as a sequence would, by the path of their objects, and counts each one's reports of done; the
/// probe steps are registered and their journal empty.
class StepsTest : public WorldTest {
protected:
    StepsTest() {
        Service<TypeRegistry>().Add<StepProbe>();
        StepProbe::journal.clear();
    }

    static StepProbe& Probe(std::string_view path) { return ComponentAt<StepProbe>(path); }
    static GameAction& SwitchAt(std::string_view path) { return ComponentAt<GameAction>(path); }
    /// "<Object name=..."><GameAction/><StepProbe .../></Object>" for each name.
    static std::string Probes(std::initializer_list<std::string_view> names, std::string_view attributes = {}) {
        std::string objects;
        for (const std::string_view name : names) {
            objects += fmt::format(R"(<Object name="{}"><GameAction/><StepProbe {}/></Object>)", name, attributes);
        }
        return objects;
    }
    /// Counts the reports of a switch.
    static std::shared_ptr<int> CountDone(GameAction& action) {
        auto count = std::make_shared<int>(0);
        action.OnDone.Add([count](Ref<GameAction>) { ++*count; });
        return count;
    }
    static std::vector<std::string> TakeJournal() { return std::exchange(StepProbe::journal, {}); }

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
