#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/scripting/game_action.h"
#include "support/world_test.h"

/// Steps written and run one at a time, as a sequence would run them, over the scene of a fixture.
template <class Fixture = WorldTest>
class SceneStepsTest : public Fixture {
protected:
    /// "<Object name=...><GameAction/><Kind .../></Object>".
    static std::string Step(std::string_view name, std::string_view kind, std::string_view fields = {}) {
        return fmt::format(R"(<Object name="{}"><GameAction/><{} {}/></Object>)", name, kind, fields);
    }
    static GameAction& SwitchAt(std::string_view path) { return WorldTest::ComponentAt<GameAction>(path); }
    /// Counts the reports of a switch from now on.
    static std::shared_ptr<int> CountDone(GameAction& action) {
        auto count = std::make_shared<int>(0);
        action.OnDone.Add([count](Ref<GameAction>) { ++*count; });
        return count;
    }
    /// Activates the step, and counts its reports from then on.
    static std::shared_ptr<int> Run(std::string_view path) {
        const auto reports = CountDone(SwitchAt(path));
        SwitchAt(path).Activate();
        return reports;
    }
};
