#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/scripting/game_action.h"
#include "support/world_test.h"

/// A step kind of the tests: it notes each of its starts in a journal shared by all probes, and reports done when it
/// is told to, or at once when it is `instant`. `onActivated` gives it more to do.
class StepProbe : public GameActionWorker {
public:
    static void Describe(Type<StepProbe>& type) { type.Field("instant", &StepProbe::instant); }

    void Finish() { Done(); }
    bool IsRunning() const { return gameAction->IsActivated(); }
    GameAction& Switch() const { return *gameAction; }

    using GameActionWorker::Await;
    using GameActionWorker::DoneIfGone;
    using GameActionWorker::StartWait;

    static inline std::vector<std::string> journal;

    bool instant = false;
    std::function<void(StepProbe&)> onActivated;

private:
    void OnActivated() override {
        journal.push_back(GetObject().name);
        if (onActivated) onActivated(*this);
        if (instant) Done();
    }
    void OnAwaitedGone() override { journal.push_back(GetObject().name + " gone"); }
};

/// A scene of steps, with the probes registered and their journal empty.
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
};
