#pragma once

#include "engine/core.h"

class Backpack;
class CharacterComponent;

namespace SmartObjects {
class SmartObject;
}  // namespace SmartObjects

/// Gives a list of items once: to the hero when a smart object's interaction is freed or ended, or when he walks into
/// its volume. Ordinary items go into the backpack, and what does not fit is thrown to the ground; quest items go into
/// the quest bag.
class GiveItem : public Component {
public:
    enum class GiveTriggerEnum { SmartObjectFreeInteraction, SmartObjectEndInteraction, OnPlayerEntry };

    static void Describe(Type<GiveItem>& type);

    /// Gives everything, or nothing to a receiver without a backpack; either way the gift is used up.
    void GiveItemToCharacter(Ref<CharacterComponent> receiver);
    /// To the character who is using the smart object.
    void GiveItemToSmartObjectInteractor();
    void BreakChannels();
    /// The gift itself, which scripted steps give too: what does not fit flies out a unit above the giver, along
    /// its forward direction. The player is told of each item and of the whole.
    static void Give(const std::vector<std::string>& ids, bool isQuest, Backpack& backpack, bool toPlayer,
                     const Transform& giver);

    std::vector<std::string> items;
    GiveTriggerEnum giveTrigger = GiveTriggerEnum::SmartObjectFreeInteraction;
    bool isQuest = false;

private:
    void OnCreate() override;
    void OnDestroy() override { BreakChannels(); }
    void OnTriggerEnter(Collider& other) override;

    Event<>* TriggerEvent() const;

    Ref<SmartObjects::SmartObject> smartObject;
};
