#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/world.h"

/// Hands the answers of the device's services to the game at the start of a later frame, never inside the call that
/// asked, as a phone's services do. A reply whose owner is gone is dropped. One that throws is logged with the
/// service's name, and the others still run.
class ServiceReplies : public System {
public:
    /// `frames` from now: 1 is the next frame.
    void Post(std::string_view service, Callback<void()> reply, int frames = 1);

    void BeginFrame() override;

private:
    struct Reply {
        int dueFrame = 0;
        std::string service;
        Callback<void()> run;
    };

    std::vector<Reply> replies;
};

/// What each local form of a service shares: its name, whether it has been told to fail, and its later answers.
class LocalForm {
public:
    /// `name` is the one that the setting "failingServices" lists: "store", "ads", "cloud", "social", "remote",
    /// "download", "consent", "notifications" or "pages".
    explicit LocalForm(std::string_view name) : name(name) {}

    /// A test's word, or else whether the setting names this service.
    bool IsFailing() const;
    std::optional<bool> failing;

protected:
    void Later(const Object& owner, std::function<void()> reply, int frames = 1) const;

    std::string name;
};
