#pragma once

#include <optional>

#include "engine/core.h"

class Item;
class Label;
class UIIntensityBars;

/// The figures that every item card shows, worked out once. All of it is single precision, as the cards print it.
struct ItemStatFigures {
    /// Which of a card's three panels they belong to.
    enum class Kind { None, Weapon, Armor, General };

    static constexpr float RANGER_MULTIPLIER = 4;
    static constexpr float DAMEGE_MULTIPLIER = 5;
    static constexpr float SPEED_MULTIPLIER = 5;
    static constexpr float DEFENSE_MULTIPLIER = 5;
    static constexpr float CRITICAL_MULTIPLIER = 3;
    static constexpr float PROTECTION_BASE = 1;  // taken from the first argument before the factor
    static constexpr float ENCUMBRANCE_DIVIDER = 0.05f;
    static constexpr float ENCUMBRANCE_BASE = 1;
    static constexpr float DEFLECTION_DIVISOR = 2;

    /// Weapons from their weapon record, armour and helms from an "Armor" effect, anything else, and an armour or helm
    /// of another effect, from its effect's description. None for an item without any of those.
    /// Armour arguments that are not numbers give none as well, and are logged.
    static ItemStatFigures Of(const Item& item, float protectionFactor);

    Kind kind = Kind::None;
    // A weapon's: floor(sqrt(range) x 4), floor(damage x 5), ceil(speed x 5), floor(defense x 5), ceil(critical x 3).
    float range = 0;
    float damage = 0;
    float speed = 0;
    float defense = 0;
    float critical = 0;
    // An armour's: ceil((Arg0 - 1) x factor), (1 - Arg1) / 0.05, floor(Arg2 / 2).
    float protection = 0;
    float encumbrance = 0;
    float deflection = 0;
    std::optional<float> durability;  // the total, when the item wears
    std::string effectDescription;    // empty when it has no effect
};

/// How one kind of card writes the figures.
struct ItemStatStyle {
    float protectionFactor = 100;    // 10 on a store product's tile
    bool protectionPercent = false;  // "25%" rather than "25"
    /// The description window's way: the durability rounded up, the effect line "Effect: ..." of weapons and armour
    /// (which alone tells a helm's or an armour's other effect), and the intensity bars. Otherwise the durability
    /// stands as it is. Either way an item that does not wear shows
    /// "-" there.
    bool descriptionWindow = false;
};

/// The weapon, armour and general panels of an item card, as the designer lays them out. The shop's detail panel and
/// cards and the item description window hold one each, and fill it only through `Fill`.
struct ItemStatPanel {
    static void Describe(Type<ItemStatPanel>& type);

    /// Shows the one panel that the item's kind calls for and hides the other two; no item hides all three.
    void Fill(const Item* item, const ItemStatStyle& style) const;
    void HideAll() const;

    Ref<SceneObject> weaponContainer;
    Ref<Label> weaponRangeLabel;
    Ref<Label> weaponDamageLabel;
    Ref<Label> weaponSpeedLabel;
    Ref<Label> weaponDefenseLabel;
    Ref<Label> weaponCriticalLabel;
    Ref<Label> weaponDurabilityLabel;
    Ref<SceneObject> helmAndArmorContainer;
    Ref<Label> helmAndArmorProtectionLabel;
    Ref<Label> helmAndArmorEncumbranceLabel;
    Ref<Label> helmAndArmorDeflectionLabel;
    Ref<Label> helmAndArmorDurabilityLabel;
    Ref<SceneObject> generalContainer;
    Ref<Label> generalEffectDescriptionLabel;
    // Only the description window has these; each may be empty.
    Ref<Label> weaponEffectDescription;  // "Effect: ..." of weapons and armour
    Ref<UIIntensityBars> weaponRangeIntensityBars;
    Ref<UIIntensityBars> weaponDamageIntensityBars;
    Ref<UIIntensityBars> weaponSpeedIntensityBars;
    Ref<UIIntensityBars> weaponDefenseIntensityBars;
    Ref<UIIntensityBars> weaponCriticalIntensityBars;
    Ref<UIIntensityBars> helmAndArmorProtectionIntensityBars;
    Ref<UIIntensityBars> helmAndArmorEncumbranceIntensityBars;
    Ref<UIIntensityBars> helmAndArmorDeflectionIntensityBars;
};
