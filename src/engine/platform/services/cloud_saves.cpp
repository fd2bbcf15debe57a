/*
 * Keeps each saved game as one XML file in a folder, its bytes as Base64 text beside its times and
 * description. `SignIn` must succeed first: it sets the folder that the other requests build their
 * paths from, and they answer `NotSignedIn` without it. Those requests queue their work through
 * `Later`, touch the file only then, and turn an exception into a logged warning and `Failure`.
 */
#include "engine/platform/services/cloud_saves.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/core.h"
#include "engine/platform/cipher.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"

namespace {

constexpr std::string_view EXTENSION = ".cloudslot";

struct StoredSlot {
    CloudSlot slot;
    std::string bytes;
};

/// An absent file is an empty slot; one that cannot be read throws.
StoredSlot ReadSlot(const std::string& path, std::string_view name) {
    StoredSlot stored{.slot = {.name = std::string(name)}};
    if (!Files::Exists(path)) return stored;
    const std::string text = Files::ReadText(path);
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) throw std::runtime_error(fmt::format("{} is damaged", path));
    const pugi::xml_node root = document.child("CloudSlot");
    if (!root) throw std::runtime_error(fmt::format("{} holds no slot", path));
    stored.slot.playedTime = {root.attribute("playedTime").as_llong()};
    stored.slot.modified = DateTime::FromTicks(root.attribute("modified").as_llong());
    stored.slot.description = root.attribute("description").value();
    // The file exists, so the slot is not empty, even if it was committed with no bytes.
    stored.slot.isEmpty = false;
    stored.bytes = DecodeBase64(root.text().get());
    return stored;
}

// The names and tick counts must match what `ReadSlot` looks for: it takes a missing attribute as
// 0 or empty text and does not fail.
std::string SlotText(const CloudSlot& slot, std::string_view bytes) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("CloudSlot");
    root.append_attribute("playedTime") = static_cast<long long>(slot.playedTime.ticks);
    root.append_attribute("modified") = static_cast<long long>(slot.modified.Ticks());
    root.append_attribute("description") = slot.description.c_str();
    // XML text cannot carry arbitrary bytes, such as a zero, so they go in as Base64.
    root.text() = EncodeBase64(bytes).c_str();
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

}  // namespace

void LocalCloudSaves::SignIn(Callback<void(bool)> done) {
    Later(*this, [this, done = std::move(done)] {
        // An empty folder is the one sign of a failed sign-in, so a failed retry also signs out a
        // player who was signed in.
        folder = IsFailing() || Fails(Step::SignIn) ? std::string() : AppSettings::Get("cloudFolder");
        isSignedIn = !folder.empty();
        done(isSignedIn);
    });
}

void LocalCloudSaves::Open(std::string_view name, CloudConflictPolicy /*policy*/,
                           Callback<void(CloudStatus, const CloudSlot&)> done) {
    // The view is copied into a string, as its text may be gone by the time the reply runs.
    Later(*this, [this, name = std::string(name), done = std::move(done)] {
        if (!isSignedIn) return done(CloudStatus::NotSignedIn, CloudSlot{.name = name});
        try {
            if (Fails(Step::Open)) throw std::runtime_error("the local saved games are set to fail");
            // Opening an absent slot succeeds and writes nothing; its file comes with the first
            // commit.
            done(CloudStatus::Success, ReadSlot(PathOf(name), name).slot);
        } catch (const std::exception& error) {
            Log::Warning("[LocalCloudSaves] {}", error.what());
            done(CloudStatus::Failure, CloudSlot{.name = name});
        }
    });
}

void LocalCloudSaves::Read(const CloudSlot& slot, Callback<void(CloudStatus, const std::string&)> done) {
    // Only the name is taken from the slot, so the answer is what the file holds when the reply
    // runs, not when the slot was opened.
    Later(*this, [this, name = slot.name, done = std::move(done)] {
        if (!isSignedIn) return done(CloudStatus::NotSignedIn, {});
        try {
            if (Fails(Step::Read)) throw std::runtime_error("the local saved games are set to fail");
            done(CloudStatus::Success, ReadSlot(PathOf(name), name).bytes);
        } catch (const std::exception& error) {
            Log::Warning("[LocalCloudSaves] {}", error.what());
            done(CloudStatus::Failure, {});
        }
    });
}

void LocalCloudSaves::Commit(const CloudSlot& slot, std::string bytes, CloudSlotUpdate update,
                             Callback<void(CloudStatus, const CloudSlot&)> done) {
    Later(*this,
          [this, name = slot.name, bytes = std::move(bytes), update = std::move(update), done = std::move(done)] {
              // Stamped when the reply runs and handed back as written, so the caller has the new
              // `modified` without another `Open`.
              const CloudSlot written{name, update.playedTime, update.description, WallClock::UtcNow(), false};
              if (!isSignedIn) return done(CloudStatus::NotSignedIn, CloudSlot{.name = name});
              try {
                  if (Fails(Step::Commit)) throw std::runtime_error("the local saved games are set to fail");
                  Files::Write(PathOf(name), SlotText(written, bytes));
                  done(CloudStatus::Success, written);
              } catch (const std::exception& error) {
                  Log::Warning("[LocalCloudSaves] {}", error.what());
                  done(CloudStatus::Failure, CloudSlot{.name = name});
              }
          });
}

void LocalCloudSaves::Delete(const CloudSlot& slot, Callback<void(CloudStatus)> done) {
    Later(*this, [this, name = slot.name, done = std::move(done)] {
        if (!isSignedIn) return done(CloudStatus::NotSignedIn);
        try {
            if (Fails(Step::Delete)) throw std::runtime_error("the local saved games are set to fail");
            // Deleting a slot that has no file is a success, as `Files::Delete` takes an absent
            // file for no failure.
            Files::Delete(PathOf(name));
            done(CloudStatus::Success);
        } catch (const std::exception& error) {
            Log::Warning("[LocalCloudSaves] {}", error.what());
            done(CloudStatus::Failure);
        }
    });
}

void LocalCloudSaves::FailStep(Step step, bool fail) {
    // Each step has its own bit, so several can fail at once: `Open` is 2 and `Read` is 4,
    // together 6; clearing `Read` leaves 2.
    const unsigned bit = 1u << static_cast<unsigned>(step);
    failingSteps = fail ? failingSteps | bit : failingSteps & ~bit;
}

bool LocalCloudSaves::Fails(Step step) const {
    return failingSteps & (1u << static_cast<unsigned>(step));
}

std::string LocalCloudSaves::PathOf(std::string_view slotName) const {
    // A slot's name is one file's name, never a way into another folder.
    const bool isPlainName =
        !slotName.empty() && slotName.find_first_of("/\\") == slotName.npos && slotName != "." && slotName != "..";
    // The callers build the path inside their `try`, so a bad name is answered with `Failure`. In
    // the folder "/saves", the name "one" gives "/saves/one.cloudslot".
    if (!isPlainName) throw std::invalid_argument(fmt::format("\"{}\" is no slot name", slotName));
    return fmt::format("{}/{}{}", folder, slotName, EXTENSION);
}
