#pragma once

#include "game/items/abstract_item_data.h"

/// How worn an item is.
class AttritionData : public AbstractItemData {
public:
    void SetupMatrixData(const StringDictionary& row) override;
    void SetupInstanceData(const StringDictionary& instanceData) override;
    void GeneratePersistenceData(StringDictionary& data) const override;

    float GetCurrentDurability() const { return currentDurability; }
    /// Decides `isWeakened` and `isBroken` anew, so a repair is an assignment too.
    void SetCurrentDurability(float value);
    /// Whether that much durability is at or below the break point.
    bool IsWeakAt(float value) const { return breakPoint >= value / durability; }

    float breakPoint = 0;  // fraction of the full durability
    float durability = 0;
    bool isBroken = false;
    bool isWeakened = false;

private:
    float currentDurability = 0;
};

/// What an item does to its owner: one of `ItemEffects`, with its arguments.
class EffectData : public AbstractItemData {
public:
    void SetupMatrixData(const StringDictionary& row) override;

    std::string effectId;
    std::string arg0;
    std::string arg1;
    std::string arg2;
    std::string effectDescription;
    int duration = 0;  // seconds that the HUD counts down
};

/// Another item that each use of this one uses too, as a bow does arrows.
class DependenceData : public AbstractItemData {
public:
    void SetupMatrixData(const StringDictionary& row) override;

    std::string dependenceItemId;
};

/// The backpack slots that an item adds while it is equipped.
class ExtraSlotsData : public AbstractItemData {
public:
    void SetupMatrixData(const StringDictionary& row) override;

    int extraSlots = 0;
};

/// Makes an item a key or a pick for a `KeyToActivateLogic`.
class KeyLogicActivationData : public AbstractItemData {
public:
    void SetupMatrixData(const StringDictionary& row) override;

    std::string key;
    float activationRadius = 0;
    int effectiveness = 0;  // for the lock's own test
};
