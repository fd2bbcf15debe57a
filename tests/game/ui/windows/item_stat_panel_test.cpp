/*
 * Checks the two steps that bring an item's figures onto a card. ItemStatFigures::Of reads the
 * item's records and gives a kind with scaled numbers, and ItemStatPanel::Fill writes these to
 * labels, containers and bars in the style of the card. Items and panels are built by hand, so a
 * record that is left out is a case of its own. The panel tests fill one panel several times, so
 * that anything left from the fill before would be seen.
 */
#include "game/ui/windows/item_stat_panel.h"

#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"
#include "game/items/item.h"
#include "game/ui/framework/hud/small_hud_widgets.h"
#include "support/world_test.h"

namespace {

using Kind = ItemStatFigures::Kind;
using Type = ItemData::TypeEnum;

// The factor scales the protection figure, and the percent flag adds the sign behind it. The
// description flag brings the effect line and the intensity bars, and has the durability rounded.
constexpr ItemStatStyle SHOP_DETAIL{.protectionFactor = 100, .protectionPercent = true};
constexpr ItemStatStyle SHOP_CARD{.protectionFactor = 100};
constexpr ItemStatStyle DESCRIPTION{.protectionFactor = 100, .protectionPercent = true, .descriptionWindow = true};

/// Items made by hand, with only the records that a case needs.
class ItemStatPanelTest : public WorldTest {
protected:
    // Gives the item its basic data alone. Weapon, effect and wear are added by the helpers below
    // where a case wants them.
    static Ref<Item> MakeItem(Type type) {
        const Ref<SceneObject> object = SceneObject::Create("Item");
        const Ref<ItemData> data = object->AddComponent<ItemData>();
        data->id = "TestItem";
        data->type = type;
        const Ref<Item> item = object->AddComponent<Item>();
        item->itemData = data;
        return item;
    }
    // Takes the raw values of the record, not the figures on the card. All five are floats, so a
    // changed order would compile without a word.
    static Ref<Item> MakeWeapon(float range, float damage, float speed, float defense, float critical) {
        const Ref<Item> item = MakeItem(Type::Weapon);
        item->weaponData = item->GetObject().AddComponent<WeaponData>();
        item->weaponData->range = range;
        item->weaponData->damage = damage;
        item->weaponData->speed = speed;
        item->weaponData->defense = defense;
        item->weaponData->critical = critical;
        return item;
    }
    // The arguments are texts, as the effect record keeps them. For armour the figures have to be
    // read from them as numbers.
    static void GiveEffect(Item& item, std::string id, std::string arg0 = {}, std::string arg1 = {},
                           std::string arg2 = {}, std::string description = {}) {
        item.effectData = item.GetObject().AddComponent<EffectData>();
        item.effectData->effectId = std::move(id);
        item.effectData->arg0 = std::move(arg0);
        item.effectData->arg1 = std::move(arg1);
        item.effectData->arg2 = std::move(arg2);
        item.effectData->effectDescription = std::move(description);
    }
    static Ref<Item> MakeArmor(std::string arg0, std::string arg1, std::string arg2, Type type = Type::Armor) {
        const Ref<Item> item = MakeItem(type);
        // The effect's id is what makes the figures those of armour: protection from the first
        // argument, encumbrance from the second and deflection from the third.
        GiveEffect(*item, "Armor", std::move(arg0), std::move(arg1), std::move(arg2));
        return item;
    }
    static void Wears(Item& item, float total) {
        item.attritionData = item.GetObject().AddComponent<AttritionData>();
        // Total and current are set alike, so the item starts unworn.
        item.attritionData->durability = total;
        item.attritionData->SetCurrentDurability(total);
    }

    static Ref<Label> MakeLabel(const Ref<SceneObject>& parent) {
        const Ref<SceneObject> object = SceneObject::Create("Label");
        object->SetParent(parent);
        return object->AddComponent<Label>();
    }
    /// Every panel, label and bar that the description window has.
    ItemStatPanel MakePanel() {
        ItemStatPanel panel;
        panel.weaponContainer = SceneObject::Create("Weapon");
        panel.helmAndArmorContainer = SceneObject::Create("Armor");
        panel.generalContainer = SceneObject::Create("General");
        // Goes through pointers to the panel's own fields, so that each field receives a label of
        // its own under the weapon container.
        for (Ref<Label>* label :
             {&panel.weaponRangeLabel, &panel.weaponDamageLabel, &panel.weaponSpeedLabel, &panel.weaponDefenseLabel,
              &panel.weaponCriticalLabel, &panel.weaponDurabilityLabel}) {
            *label = MakeLabel(panel.weaponContainer);
        }
        for (Ref<Label>* label : {&panel.helmAndArmorProtectionLabel, &panel.helmAndArmorEncumbranceLabel,
                                  &panel.helmAndArmorDeflectionLabel, &panel.helmAndArmorDurabilityLabel}) {
            *label = MakeLabel(panel.helmAndArmorContainer);
        }
        panel.generalEffectDescriptionLabel = MakeLabel(panel.generalContainer);
        // This label has a parent outside the three containers, so it can be read and shown
        // whichever of them is active.
        panel.weaponEffectDescription = MakeLabel(SceneObject::Create("Effect"));
        panel.weaponDamageIntensityBars = MakeBars();
        panel.helmAndArmorProtectionIntensityBars = MakeBars();
        return panel;
    }
    static Ref<UIIntensityBars> MakeBars() {
        const Ref<UIIntensityBars> bars = SceneObject::Create("Bars")->AddComponent<UIIntensityBars>();
        for (Ref<ProgressBar>* bar : {&bars->intensitybar1, &bars->intensitybar2, &bars->intensitybar3}) {
            // Each bar sits on an object of its own, because a fill can switch off one bar and
            // leave the others on.
            const Ref<SceneObject> object = SceneObject::Create("Bar");
            object->SetParent(bars->GetObject());
            *bar = object->AddComponent<ProgressBar>();
            (*bar)->foreground = object->AddComponent<Sprite>();
        }
        return bars;
    }
    static std::vector<bool> Shown(const ItemStatPanel& panel) {
        // The order is weapon, armour, general. The expected lists below rely on it.
        return {panel.weaponContainer->IsActive(), panel.helmAndArmorContainer->IsActive(),
                panel.generalContainer->IsActive()};
    }
};

// The raw values of a weapon, then the figures expected in the same order.
struct WeaponCase {
    float range, damage, speed, defense, critical;
    float expected[5];
};

TEST_F(ItemStatPanelTest, AWeaponsFiguresAreScaledAndRoundedInSinglePrecision) {
    // A damage of 1 gives 5, while 1.3 and 3.3, whose fivefold is about 6.5 and 16.5, must give 6
    // and 16. Such values near a half are where another precision or way of rounding would show.
    // The range does not grow in proportion: 0.6 gives 3, but 9 gives only 12.
    for (const auto& [range, damage, speed, defense, critical, expected] : std::vector<WeaponCase>{
             {9, 1.3f, 0.9f, 0.5f, 0.4f, {12, 6, 5, 2, 2}},
             {9, 3.3f, 1.1f, 0.5f, 0.4f, {12, 16, 6, 2, 2}},
             {0.6f, 1, 1, 1, 1.5f, {3, 5, 5, 5, 5}},
         }) {
        const ItemStatFigures figures = ItemStatFigures::Of(*MakeWeapon(range, damage, speed, defense, critical), 100);
        EXPECT_EQ(figures.kind, Kind::Weapon);
        // Must keep the order of the expected figures, as the loop compares them by index and
        // without tolerance.
        const float got[] = {figures.range, figures.damage, figures.speed, figures.defense, figures.critical};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(got[i], expected[i]) << "figure " << i << " of damage " << damage;
    }
}

// The three arguments of the effect and the factor of the card, then the figures expected from
// them.
struct ArmorCase {
    std::string arg0, arg1, arg2;
    float factor;
    float protection, encumbrance, deflection;
};

TEST_F(ItemStatPanelTest, AnArmoursFiguresComeFromItsArmorEffectInSinglePrecision) {
    // Protection is the part of the first argument above 1, times the factor and rounded up: 1.25
    // gives 25 at a factor of 100, and at 10 it gives 2.5 and so 3. Encumbrance is the part of the
    // second argument missing to 1, times 20: 0.75 gives 5. It is not rounded, which is why 0.95
    // gives a little more than 1.
    for (const auto& [arg0, arg1, arg2, factor, protection, encumbrance, deflection] : std::vector<ArmorCase>{
             {"1.3", "0.5", "5", 100, 30, 10, 2},
             {"1.25", "0.75", "5", 100, 25, 5, 2},
             {"1.2", "0.95", "5", 100, 21, 1.0000002f, 2},  // just above 20, so it rounds up
             {"1.25", "0.75", "5", 10, 3, 5, 2},            // a store product's tile
         }) {
        const ItemStatFigures figures = ItemStatFigures::Of(*MakeArmor(arg0, arg1, arg2), factor);
        EXPECT_EQ(figures.kind, Kind::Armor) << arg0;
        EXPECT_EQ(figures.protection, protection) << arg0 << " at " << factor;
        EXPECT_EQ(figures.encumbrance, encumbrance) << arg1;
        EXPECT_EQ(figures.deflection, deflection) << arg2;
    }
}

TEST_F(ItemStatPanelTest, TheKindFollowsTheTypeAndTheEffect) {
    const Ref<Item> helmOfAnotherEffect = MakeItem(Type::Helm);
    GiveEffect(*helmOfAnotherEffect, "Toughness", "1.1", "", "", "Harder to stagger.");
    const Ref<Item> food = MakeItem(Type::Consumable);
    GiveEffect(*food, "Heal", "30", "", "", "Heals 30.");
    const Ref<Item> weaponWithoutRecord = MakeItem(Type::Weapon);

    // Shown as any other item of that effect, not left with the panel of the card before.
    EXPECT_EQ(ItemStatFigures::Of(*helmOfAnotherEffect, 100).kind, Kind::General);
    EXPECT_EQ(ItemStatFigures::Of(*helmOfAnotherEffect, 100).effectDescription, "Harder to stagger.");
    // The type alone is not enough. Armour without an effect, like a weapon without its record,
    // has no figures to show.
    EXPECT_EQ(ItemStatFigures::Of(*MakeItem(Type::Armor), 100).kind, Kind::None);
    // A helm with the armour effect counts as armour, so the two types differ in name only here.
    EXPECT_EQ(ItemStatFigures::Of(*MakeArmor("1.1", "1", "2", Type::Helm), 100).kind, Kind::Armor);
    EXPECT_EQ(ItemStatFigures::Of(*food, 100).kind, Kind::General);
    EXPECT_EQ(ItemStatFigures::Of(*MakeItem(Type::Treasure), 100).kind, Kind::None);
    EXPECT_EQ(ItemStatFigures::Of(*weaponWithoutRecord, 100).kind, Kind::None);
}

TEST_F(ItemStatPanelTest, ArmourArgumentsThatAreNotNumbersShowNoFiguresAndAreReported) {
    // Each row spoils another argument: a comma for the point, an empty text and a word. One bad
    // argument is enough to drop all three figures, and each item is reported once, which makes
    // three in all.
    for (const auto& [arg0, arg1, arg2] :
         std::vector<std::array<std::string, 3>>{{"1,3", "0.5", "5"}, {"1.3", "", "5"}, {"1.3", "0.5", "five"}}) {
        const Ref<Item> armor = MakeArmor(arg0, arg1, arg2);
        EXPECT_EQ(ItemStatFigures::Of(*armor, 100).kind, Kind::None) << arg0 << " " << arg1 << " " << arg2;
    }
    EXPECT_EQ(log.CountOf("are not numbers"), 3);
}

TEST_F(ItemStatPanelTest, EachCardWritesTheFiguresItsWay) {
    const ItemStatPanel panel = MakePanel();
    const Ref<Item> armor = MakeArmor("1.3", "0.5", "5");
    armor->effectData->effectDescription = "Lacquered plates.";
    // The half makes the styles differ: the description window rounds it to 3001, and the shop's
    // detail writes 3000.5.
    Wears(*armor, 3000.5f);

    panel.Fill(armor.Get(), DESCRIPTION);
    EXPECT_EQ(Shown(panel), (std::vector{false, true, false}));
    EXPECT_EQ(panel.helmAndArmorProtectionLabel->text, "30%");
    EXPECT_EQ(panel.helmAndArmorEncumbranceLabel->text, "10");
    EXPECT_EQ(panel.helmAndArmorDurabilityLabel->text, "3001");
    EXPECT_EQ(panel.weaponEffectDescription->text, "Effect: Lacquered plates.");
    // A bar holds 10, so a protection of 30 fills all three.
    EXPECT_FLOAT_EQ(panel.helmAndArmorProtectionIntensityBars->intensitybar3->Value(), 1);  // 30, all three

    panel.Fill(armor.Get(), SHOP_DETAIL);
    EXPECT_EQ(panel.helmAndArmorProtectionLabel->text, "30%");
    EXPECT_EQ(panel.helmAndArmorDurabilityLabel->text, "3000.5");
    panel.Fill(armor.Get(), SHOP_CARD);
    EXPECT_EQ(panel.helmAndArmorProtectionLabel->text, "30");

    // A weapon that does not wear shows a dash, on every card, rather than the last card's durability.
    const Ref<Item> stars = MakeWeapon(4, 0.5f, 2, 0, 1);
    // The same weapon as the one above but for its wear. Filled in turn into one panel, a
    // durability left standing would read 200 where the dash belongs.
    const Ref<Item> sword = MakeWeapon(4, 0.5f, 2, 0, 1);
    Wears(*sword, 200);
    for (const ItemStatStyle& style : {DESCRIPTION, SHOP_DETAIL}) {
        panel.Fill(sword.Get(), style);
        EXPECT_EQ(panel.weaponDurabilityLabel->text, "200");
        panel.Fill(stars.Get(), style);
        EXPECT_EQ(panel.weaponDurabilityLabel->text, "-");
    }
    EXPECT_EQ(Shown(panel), (std::vector{true, false, false}));
    // The card shows the scaled figures and not the raw values: a range of 4 reads 8, and a
    // critical of 1 reads 3.
    EXPECT_EQ(panel.weaponRangeLabel->text, "8");
    EXPECT_EQ(panel.weaponCriticalLabel->text, "3");
}

TEST_F(ItemStatPanelTest, OnlyTheDescriptionWindowWritesTheEffectLineAndTheBars) {
    const ItemStatPanel panel = MakePanel();
    const Ref<Item> sword = MakeWeapon(9, 3.3f, 1, 1, 1);
    GiveEffect(*sword, "Damage", "1.1", "", "", "Bites deeper.");
    const Ref<Item> food = MakeItem(Type::Consumable);
    GiveEffect(*food, "Heal", "30", "", "", "Heals 30.");

    // The shop's style comes first, on a panel not filled before, so the empty line and the bar at
    // 0 show that this style writes neither.
    panel.Fill(sword.Get(), SHOP_DETAIL);
    EXPECT_EQ(panel.weaponEffectDescription->text, "");
    EXPECT_FLOAT_EQ(panel.weaponDamageIntensityBars->intensitybar1->Value(), 0);

    panel.Fill(sword.Get(), DESCRIPTION);
    EXPECT_EQ(panel.weaponEffectDescription->text, "Effect: Bites deeper.");
    EXPECT_FLOAT_EQ(panel.weaponDamageIntensityBars->intensitybar1->Value(), 1);
    // The damage of 3.3 gives a figure of 16: the first bar is full, the second has 6 of its 10,
    // and the third is switched off as nothing is left for it.
    EXPECT_FLOAT_EQ(panel.weaponDamageIntensityBars->intensitybar2->Value(), 0.6f);
    EXPECT_FALSE(panel.weaponDamageIntensityBars->intensitybar3->GetObject().IsActive());

    // Other items tell their effect in the general panel, and the effect line goes.
    panel.Fill(food.Get(), DESCRIPTION);
    EXPECT_EQ(Shown(panel), (std::vector{false, false, true}));
    EXPECT_EQ(panel.generalEffectDescriptionLabel->text, "Heals 30.");
    // The sword's line was in this label a moment ago, so the fill has to clear it and not merely
    // leave it alone.
    EXPECT_EQ(panel.weaponEffectDescription->text, "");

    // A helm of another effect has its effect line in the description window, and on a shop's card and detail,
    // which have none, the general panel.
    const Ref<Item> helm = MakeItem(Type::Helm);
    GiveEffect(*helm, "Toughness", "1.1", "", "", "Blows hurt less.");
    // The figures are the same for all three styles, of the general kind. The style decides
    // whether the text goes to the effect line or to the general panel, so it never stands in
    // both.
    panel.Fill(helm.Get(), DESCRIPTION);
    EXPECT_EQ(Shown(panel), (std::vector{false, false, false}));
    EXPECT_EQ(panel.weaponEffectDescription->text, "Effect: Blows hurt less.");
    for (const ItemStatStyle& style : {SHOP_DETAIL, SHOP_CARD}) {
        panel.Fill(helm.Get(), style);
        EXPECT_EQ(Shown(panel), (std::vector{false, false, true}));
        EXPECT_EQ(panel.generalEffectDescriptionLabel->text, "Blows hurt less.");
    }

    // No item is a valid argument and switches off all three containers, the general one included,
    // which the fill before had left on.
    panel.Fill(nullptr, DESCRIPTION);
    EXPECT_EQ(Shown(panel), (std::vector{false, false, false}));
}

}  // namespace
