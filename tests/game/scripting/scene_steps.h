#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/scripting/step_probe.h"

/// Steps of the scene's kinds, written and run one at a time, as a sequence would run them.
class SceneStepsTest : public StepsTest {
protected:
    /// "<Object name=...><GameAction/><Kind .../></Object>".
    static std::string Step(std::string_view name, std::string_view kind, std::string_view fields = {}) {
        return fmt::format(R"(<Object name="{}"><GameAction/><{} {}/></Object>)", name, kind, fields);
    }
    /// Activates the step, and counts its reports from then on.
    static std::shared_ptr<int> Run(std::string_view path) {
        const auto reports = CountDone(SwitchAt(path));
        SwitchAt(path).Activate();
        return reports;
    }
};
