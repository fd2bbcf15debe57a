#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/platform/services/service_replies.h"

enum class CloudStatus { Success, NotSignedIn, Failure };

/// How the service settles two devices' copies of one slot before it opens it.
enum class CloudConflictPolicy { LongestPlaytime, MostRecentlySaved };

/// An opened slot, as the service last described it. Each commit hands back a new one.
struct CloudSlot {
    std::string name;
    TimeSpan playedTime;
    std::string description;
    DateTime modified;  // UTC; the minimum for a slot that has never been written
    bool isEmpty = true;
};

/// What a commit says of the save besides its bytes.
struct CloudSlotUpdate {
    TimeSpan playedTime;
    std::string description;
};

/// The platform's saved games in the player's account: named slots of bytes. Every answer comes on a later frame.
class CloudSaves : public Object {
public:
    virtual std::string Notice() const = 0;

    virtual bool IsSignedIn() const = 0;
    /// `done` hears whether the player is signed in now.
    virtual void SignIn(Callback<void(bool)> done) = 0;

    /// Opens the slot, making it if there is none.
    virtual void Open(std::string_view name, CloudConflictPolicy policy,
                      Callback<void(CloudStatus, const CloudSlot&)> done) = 0;
    /// The bytes of an empty slot are empty.
    virtual void Read(const CloudSlot& slot, Callback<void(CloudStatus, const std::string&)> done) = 0;
    /// Replaces the slot's bytes as one whole. A slot that was deleted meanwhile is made again.
    virtual void Commit(const CloudSlot& slot, std::string bytes, CloudSlotUpdate update,
                        Callback<void(CloudStatus, const CloudSlot&)> done) = 0;
    virtual void Delete(const CloudSlot& slot, Callback<void(CloudStatus)> done) = 0;
};

/// Saved games in a folder, which several save folders may share as devices share an account. With no folder set
/// ("cloudFolder"), the player stays signed out. Each slot is one file, written whole or not at all; the folder holds
/// one copy of each slot, so the conflict policy has nothing to settle.
class LocalCloudSaves : public CloudSaves, public LocalForm {
public:
    enum class Step { SignIn, Open, Read, Commit, Delete };

    static constexpr std::string_view NOTICE = "Local saved games: a folder on this computer stands in for the cloud.";

    LocalCloudSaves() : LocalForm("cloud") {}

    std::string Notice() const override { return std::string(NOTICE); }
    bool IsSignedIn() const override { return isSignedIn; }
    void SignIn(Callback<void(bool)> done) override;
    void Open(std::string_view name, CloudConflictPolicy policy,
              Callback<void(CloudStatus, const CloudSlot&)> done) override;
    void Read(const CloudSlot& slot, Callback<void(CloudStatus, const std::string&)> done) override;
    void Commit(const CloudSlot& slot, std::string bytes, CloudSlotUpdate update,
                Callback<void(CloudStatus, const CloudSlot&)> done) override;
    void Delete(const CloudSlot& slot, Callback<void(CloudStatus)> done) override;

    /// A test fails one kind of step; the whole service fails by `failing`, at sign-in.
    void FailStep(Step step, bool fail = true);

private:
    bool Fails(Step step) const;
    std::string PathOf(std::string_view slotName) const;

    std::string folder;
    unsigned failingSteps = 0;
    bool isSignedIn = false;
};
