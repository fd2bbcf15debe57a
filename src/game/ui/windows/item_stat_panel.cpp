/*
 * Turns an item into display figures and writes them to a panel with a container each for weapons,
 * armour and general effects. ItemStatFigures::Of picks the kind and does the arithmetic without
 * touching any widget; Fill shows the container of that kind and writes its labels. The style
 * passed to Fill sets the protection factor, the percent sign and the extras of the description
 * window: the effect line, the intensity bars and the rounded durability.
 */
#include "game/ui/windows/item_stat_panel.h"

#include <cmath>

#include "engine/ui/label.h"
#include "game/items/item.h"
#include "game/ui/framework/hud/small_hud_widgets.h"

namespace {

// Compared exactly with the effect's id to tell whether a helm or armour gets armour figures.
constexpr std::string_view ARMOR_EFFECT = "Armor";
constexpr std::string_view EFFECT_PREFIX = "Effect: ";

// This and the two helpers below skip a widget that is not set, so a layout can leave out the
// labels, containers or bars it has no room for.
void SetText(const Ref<Label>& label, std::string text) {
    if (label) label->text = std::move(text);
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetBars(const Ref<UIIntensityBars>& bars, float figure) {
    if (bars) bars->SetIntensityBarValue(figure);
}

bool IsArmorType(ItemData::TypeEnum type) {
    return type == ItemData::TypeEnum::Armor || type == ItemData::TypeEnum::Helm;
}

}  // namespace

// The item must have its itemData; the effect, attrition and weapon data may be absent. The
// description and durability are filled before the type is looked at, so they are present even
// when a branch below returns early.
ItemStatFigures ItemStatFigures::Of(const Item& item, float protectionFactor) {
    ItemStatFigures figures;
    if (item.effectData) figures.effectDescription = item.effectData->effectDescription;
    if (item.attritionData) figures.durability = item.attritionData->durability;
    const ItemData::TypeEnum type = item.itemData->type;

    if (type == ItemData::TypeEnum::Weapon) {
        // A weapon without weapon data keeps the default kind and gets no figures.
        if (!item.weaponData) return figures;
        const WeaponData& weapon = *item.weaponData;
        figures.kind = Kind::Weapon;
        // The root is taken before scaling, so a stored range four times as large doubles the
        // figure, rounding aside. Speed and critical are rounded up and the others down: a scaled
        // 7.2 becomes 8 as speed but 7 as damage.
        figures.range = std::floor(std::sqrt(weapon.range) * RANGER_MULTIPLIER);
        figures.damage = std::floor(weapon.damage * DAMEGE_MULTIPLIER);
        figures.speed = std::ceil(weapon.speed * SPEED_MULTIPLIER);
        figures.defense = std::floor(weapon.defense * DEFENSE_MULTIPLIER);
        figures.critical = std::ceil(weapon.critical * CRITICAL_MULTIPLIER);
        return figures;
    }

    if (IsArmorType(type)) {
        // One of another effect is shown as any other item is: by its effect's description.
        if (!item.effectData || item.effectData->effectId != ARMOR_EFFECT) {
            if (item.effectData) figures.kind = Kind::General;
            return figures;
        }
        const EffectData& effect = *item.effectData;
        // The effect's arguments are text: the first is protection, the second encumbrance, the
        // third deflection. All three have to parse; if one fails, the item is logged and gets no
        // armour figures, rather than a card with one number missing.
        const std::optional<float> protection = ParseFloat(effect.arg0);
        const std::optional<float> encumbrance = ParseFloat(effect.arg1);
        const std::optional<float> deflection = ParseFloat(effect.arg2);
        if (!protection || !encumbrance || !deflection) {
            Log::Warning(
                "[ItemStatPanel] {}: the arguments of its Armor effect are not numbers: \"{}\", \"{}\", \"{}\"",
                item.itemData->id, effect.arg0, effect.arg1, effect.arg2);
            return figures;
        }
        figures.kind = Kind::Armor;
        // The base is taken off before the factor applies, so the factor scales only the part
        // above the base. The result is rounded up.
        figures.protection = std::ceil((*protection - PROTECTION_BASE) * protectionFactor);
        // Here the argument is subtracted from the base, the reverse of protection. The result is
        // not rounded, so a fraction reaches the label.
        figures.encumbrance = (ENCUMBRANCE_BASE - *encumbrance) / ENCUMBRANCE_DIVIDER;
        figures.deflection = std::floor(*deflection / DEFLECTION_DIVISOR);
        return figures;
    }

    // Any other type of item is shown by its effect, and without one it keeps the default kind.
    if (item.effectData) figures.kind = Kind::General;
    return figures;
}

// No field is marked as required, which fits the null checks in the helpers above.
void ItemStatPanel::Describe(Type<ItemStatPanel>& type) {
    type.Field("weaponContainer", &ItemStatPanel::weaponContainer);
    type.Field("weaponRangeLabel", &ItemStatPanel::weaponRangeLabel);
    type.Field("weaponDamageLabel", &ItemStatPanel::weaponDamageLabel);
    type.Field("weaponSpeedLabel", &ItemStatPanel::weaponSpeedLabel);
    type.Field("weaponDefenseLabel", &ItemStatPanel::weaponDefenseLabel);
    type.Field("weaponCriticalLabel", &ItemStatPanel::weaponCriticalLabel);
    type.Field("weaponDurabilityLabel", &ItemStatPanel::weaponDurabilityLabel);
    type.Field("helmAndArmorContainer", &ItemStatPanel::helmAndArmorContainer);
    type.Field("helmAndArmorProtectionLabel", &ItemStatPanel::helmAndArmorProtectionLabel);
    type.Field("helmAndArmorEncumbranceLabel", &ItemStatPanel::helmAndArmorEncumbranceLabel);
    type.Field("helmAndArmorDeflectionLabel", &ItemStatPanel::helmAndArmorDeflectionLabel);
    type.Field("helmAndArmorDurabilityLabel", &ItemStatPanel::helmAndArmorDurabilityLabel);
    type.Field("generalContainer", &ItemStatPanel::generalContainer);
    type.Field("generalEffectDescriptionLabel", &ItemStatPanel::generalEffectDescriptionLabel);
    type.Field("weaponEffectDescription", &ItemStatPanel::weaponEffectDescription);
    type.Field("weaponRangeIntensityBars", &ItemStatPanel::weaponRangeIntensityBars);
    type.Field("weaponDamageIntensityBars", &ItemStatPanel::weaponDamageIntensityBars);
    type.Field("weaponSpeedIntensityBars", &ItemStatPanel::weaponSpeedIntensityBars);
    type.Field("weaponDefenseIntensityBars", &ItemStatPanel::weaponDefenseIntensityBars);
    type.Field("weaponCriticalIntensityBars", &ItemStatPanel::weaponCriticalIntensityBars);
    type.Field("helmAndArmorProtectionIntensityBars", &ItemStatPanel::helmAndArmorProtectionIntensityBars);
    type.Field("helmAndArmorEncumbranceIntensityBars", &ItemStatPanel::helmAndArmorEncumbranceIntensityBars);
    type.Field("helmAndArmorDeflectionIntensityBars", &ItemStatPanel::helmAndArmorDeflectionIntensityBars);
}

// Hides only the containers; the labels inside keep their text until a later Fill writes them.
void ItemStatPanel::HideAll() const {
    SetShown(weaponContainer, false);
    SetShown(helmAndArmorContainer, false);
    SetShown(generalContainer, false);
}

// A null item clears the panel by hiding its containers. Otherwise the kind is settled first,
// since the containers, the texts and the bars all follow from it.
void ItemStatPanel::Fill(const Item* item, const ItemStatStyle& style) const {
    if (!item) {
        HideAll();
        return;
    }
    using Kind = ItemStatFigures::Kind;
    ItemStatFigures figures = ItemStatFigures::Of(*item, style.protectionFactor);
    // The description window tells the other effect of a helm or an armour on its effect line, not twice.
    if (style.descriptionWindow && IsArmorType(item->itemData->type) && figures.kind == Kind::General) {
        figures.kind = Kind::None;
    }
    // The three tests exclude each other, so at most one container is visible, and the one used
    // for the item before is hidden.
    SetShown(weaponContainer, figures.kind == Kind::Weapon);
    SetShown(helmAndArmorContainer, figures.kind == Kind::Armor);
    SetShown(generalContainer, figures.kind == Kind::General);

    // A weapon or an armour that does not wear shows a dash rather than the figure of the card before.
    const auto durability = [&] {
        if (!figures.durability) return std::string("-");
        // The description window rounds up, so 41.3 is formatted as 42; elsewhere the figure is
        // passed as it is.
        return FormatFloat(style.descriptionWindow ? std::ceil(*figures.durability) : *figures.durability);
    };
    // The line is written for every item in this window, with an empty text where it doesn't
    // apply, so that the effect of the item shown before doesn't linger. A sword described as
    // "Burns" reads "Effect: Burns".
    if (style.descriptionWindow) {
        const ItemData::TypeEnum type = item->itemData->type;
        const bool hasEffectLine =
            (type == ItemData::TypeEnum::Weapon || IsArmorType(type)) && !figures.effectDescription.empty();
        SetText(weaponEffectDescription,
                hasEffectLine ? fmt::format("{}{}", EFFECT_PREFIX, figures.effectDescription) : std::string());
    }

    // Only the labels of the visible container are written.
    switch (figures.kind) {
        case Kind::Weapon:
            SetText(weaponRangeLabel, FormatFloat(figures.range));
            SetText(weaponDamageLabel, FormatFloat(figures.damage));
            SetText(weaponSpeedLabel, FormatFloat(figures.speed));
            SetText(weaponDefenseLabel, FormatFloat(figures.defense));
            SetText(weaponCriticalLabel, FormatFloat(figures.critical));
            SetText(weaponDurabilityLabel, durability());
            // The bars take the same rounded figures as the labels, so the two agree.
            if (style.descriptionWindow) {
                SetBars(weaponRangeIntensityBars, figures.range);
                SetBars(weaponDamageIntensityBars, figures.damage);
                SetBars(weaponSpeedIntensityBars, figures.speed);
                SetBars(weaponDefenseIntensityBars, figures.defense);
                SetBars(weaponCriticalIntensityBars, figures.critical);
            }
            break;
        case Kind::Armor:
            // The percent sign belongs to the label alone; the bars below get the bare number.
            SetText(helmAndArmorProtectionLabel,
                    FormatFloat(figures.protection) + (style.protectionPercent ? "%" : ""));
            SetText(helmAndArmorEncumbranceLabel, FormatFloat(figures.encumbrance));
            SetText(helmAndArmorDeflectionLabel, FormatFloat(figures.deflection));
            SetText(helmAndArmorDurabilityLabel, durability());
            if (style.descriptionWindow) {
                SetBars(helmAndArmorProtectionIntensityBars, figures.protection);
                SetBars(helmAndArmorEncumbranceIntensityBars, figures.encumbrance);
                SetBars(helmAndArmorDeflectionIntensityBars, figures.deflection);
            }
            break;
        // The description stands here without the "Effect: " prefix.
        case Kind::General: SetText(generalEffectDescriptionLabel, figures.effectDescription); break;
        case Kind::None: break;
    }
}
