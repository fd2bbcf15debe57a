#pragma once

#include "game/core/core_behaviour.h"

/// A timer that calls back with its id, once or in a loop. The game manager creates these and finds them by id.
class CustomUpdateComponent : public CoreBehaviour {
public:
    using TimerCallback = Callback<void(const std::string&)>;

    /// An empty id is replaced by a new unique one. `notYieldOnInitialize` also calls back at once.
    void initialize(float time, TimerCallback callback, bool isLoop, bool absoluteCustomUpdate, std::string id,
                    bool notYieldOnInitialize);
    /// With `onlyDestroy`, taking the timer out of the game manager's list is left to the caller.
    void destroy(bool onlyDestroy);
    /// A fresh unique id, as an empty one is given.
    static std::string NewId();

    const std::string& getID() const { return id; }
    void setTime(float time, bool reset);

private:
    void onCustomUpdate() override { Fire(); }
    void onAbsoluteCustomUpdate() override { Fire(); }
    void Fire();

    TimerCallback callback;
    bool isLoop = false;
    bool callBeforeYield = false;  // calls back once at initialisation, before the first period has passed
    std::string id;
};
