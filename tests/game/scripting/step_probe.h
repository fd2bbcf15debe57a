#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/scripting/game_action.h"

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
