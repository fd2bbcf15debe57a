#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/platform/services/service_replies.h"

enum class TrackingStatus { NotDetermined, Restricted, Denied, Authorized };

/// The device's question whether the game may follow the player across other makers' apps.
class TrackingConsent : public Object {
public:
    virtual std::string Notice() const = 0;

    virtual TrackingStatus Status() const = 0;
    /// Asks, unless the player has answered before; `done` hears the status on a later frame.
    virtual void Request(Callback<void(TrackingStatus)> done) = 0;
};

/// Nothing tracks the player on this computer, so the local form grants the question without asking, as `answer`
/// says; set to fail, it answers Restricted, as a device where the question may not be put.
class LocalTrackingConsent : public TrackingConsent, public LocalForm {
public:
    static constexpr std::string_view NOTICE = "Local tracking consent: nothing follows the player on this computer.";

    LocalTrackingConsent() : LocalForm("consent") {}

    std::string Notice() const override { return std::string(NOTICE); }
    TrackingStatus Status() const override { return status; }
    void Request(Callback<void(TrackingStatus)> done) override;

    TrackingStatus answer = TrackingStatus::Authorized;

private:
    TrackingStatus status = TrackingStatus::NotDetermined;
};
