/*
 * Loads small scenes into a simulated world, drives the fight HUD through its manager, its window,
 * the hero or taps, and checks what the widgets then show. Time moves when a test runs the world,
 * so slides, fades and pop-ups are judged by running to a moment just before or after they are
 * due. The HUD fixtures build on the inventory's hero, and the window's public fields are read
 * directly to see labels, sprites and active flags. The small widgets are tried on bare objects
 * without a hero. The last tests take pictures of a full HUD at three screen shapes and skip
 * themselves when no folder is named.
 */
#include <set>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_box.h"
#include "engine/ui/widget.h"
#include "game/characters/combat/weapon_base.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/ki_powers/ki_powers_manager.h"
#include "game/core/game_state.h"
#include "game/items/inventory_fixture.h"
#include "game/items/player_sheet_manager.h"
#include "game/persistence/persistence_manager.h"
#include "game/services/rewards/reminder_texts.h"
#include "game/ui/framework/hud/hud_icons.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/hud/hud_pop_ups.h"
#include "game/ui/framework/hud/small_hud_widgets.h"
#include "game/ui/framework/hud/ui_hud_window.h"
#include "game/ui/framework/notify_manager.h"
#include "game/ui/framework/small_widgets.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_slidable_button.h"
#include "support/hud_registry.h"
#include "support/hud_shots.h"

namespace {

constexpr std::string_view CHARM = "C_Charm_Ressurect";

/// The inventory's hero in a level with its window registry, the HUD window and the HUD manager, made after him as
/// a level makes them; and a storage chest beside him.
class HudTest : public InventoryTest {
protected:
    void SetUp() override {
        // The scene text is put together here once, so a derived fixture must have filled
        // extraObjects by now, which means in its constructor. A later change to the string adds
        // nothing to the level.
        Load(fmt::format(R"({}
            <Object name="Chest" position="5 0 1"><Backpack/></Object>
            <Object name="Crate" position="0 1 0"/>{})",
                         HUD_REGISTRY, extraObjects));
        // Both pointers are borrowed from the loaded scene, so they can be taken only after Load.
        // The tests own neither.
        hud = HudManager::instance.Get();
        window = hud->Window().Get();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests use
        // window without checking it again.
        ASSERT_TRUE(window);
    }

    /// The live copies of a template under the window, made since the start.
    std::vector<Ref<SceneObject>> Made(std::string_view templateName) const {
        // The search goes one level deep under two parents, the window itself and its money
        // container, so a copy nested deeper is not found. The result keeps the order of the
        // children, on which tests that index it rely.
        std::vector<Ref<SceneObject>> found;
        std::vector<Ref<SceneObject>> children = window->GetObject().Children();
        for (const Ref<SceneObject>& child : window->moneyEarnedContainer->GetObject().Children()) {
            children.push_back(child);
        }
        for (const Ref<SceneObject>& child : children) {
            // Inactive children are passed over, so a switched-off object of the same name does
            // not add to the count.
            if (child->name == templateName && child->IsActive()) found.push_back(child);
        }
        return found;
    }
    std::string CharmLabel() const { return window->labelCharm->text; }
    // Counts direct children of the combat container that carry the icon component, whether active
    // or not. A confirmed icon therefore still counts until its object is removed.
    int ParryIcons() const {
        int icons = 0;
        for (const Ref<SceneObject>& child : window->containerCombat->GetObject().Children()) {
            icons += child->GetComponent<UIParryIcon>() ? 1 : 0;
        }
        return icons;
    }

    std::string extraObjects;  // that a fixture adds to the scene
    HudManager* hud = nullptr;
    Ui::UIHudWindow* window = nullptr;
};

TEST_F(HudTest, TheCharmCountFollowsTheStackAndSurvivesItsLeavingDuringThePanelsSlide) {
    EXPECT_EQ(CharmLabel(), "0");

    // A charm joins the hero: the panel slides in first, then the count shows with its "+".
    const Ref<Item> charm = Pack(CHARM);
    // The run is longer than the panel's slide, as the label is written after it. A check straight
    // after packing would still read the old count.
    world.RunFor(0.6s);
    EXPECT_EQ(CharmLabel(), std::to_string(charm->itemData->quantity));

    // Packing a second: the stack grows; wait for the panel to leave, so that the next run waits for its slide.
    backpack->Pack(Make(CHARM));
    world.RunFor(0.6s);
    // The quantity is read from the first charm again, because the second one joins that stack
    // instead of standing as its own item.
    const int stack = charm->itemData->quantity;
    EXPECT_EQ(CharmLabel(), std::to_string(stack));
    // Closing this gate for 3.2 s gets the panel off the screen. Were it still standing, the next
    // update would have no slide to wait for and the case below would not arise.
    hud->canShowResourcesUi = false;
    world.RunFor(3.2s);
    hud->canShowResourcesUi = true;

    // Another charm is packed, and while the panel slides in the stack goes into the chest and the chest closes. The
    // first run wakes without a stack to read and ends; the second has shown the true count.
    const Ref<Item> more = Make(CHARM);
    backpack->Pack(more);
    // Three frames are enough to start the update but far fewer than the slide takes, so the stack
    // leaves while the update still waits.
    world.RunFrames(3);
    // The newly packed charm has joined this stack, so moving the one item takes away the whole
    // number and the true count becomes 0.
    backpack->Unpack(charm);
    ComponentAt<Backpack>("Chest").Pack(charm);
    // Asks for a second update while the first is still waiting. This one starts with the charm
    // already gone from the backpack.
    hud->UpdatePlayerCharm();
    world.RunFor(0.7s);
    EXPECT_EQ(CharmLabel(), "0");
}

TEST_F(HudTest, AFloatingTextStandsOverAThingThatIsNoCharacter) {
    // A breakable platform or a crowd member has no head: the text starts over the object's own point.
    const Camera& eye = *Camera::Main();
    // The world and the UI have different cameras, so their world positions cannot be compared.
    // Viewport points can: the same point in both means the same place on the screen.
    const Vec3 viewport = eye.WorldToViewportPoint(ObjectAt("Crate").GetTransform().Position());
    // The offset of 0 adds no height, so the text must start exactly on the crate's projected
    // point, within the tolerance of 0.001 below.
    hud->CreateFloatingText(ObjectAt("Crate"), "12", HudManager::FloatingTextType::Parry, 0, false);
    const std::vector<Ref<SceneObject>> texts = Made("FloatingText");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->GetComponent<Label>()->text, "12");
    const Vec3 placed = Ui::UIManager::instance->uiCamera->WorldToViewportPoint(texts[0]->GetTransform().Position());
    EXPECT_NEAR(placed.x, viewport.x, 1e-3f);
    EXPECT_NEAR(placed.y, viewport.y, 1e-3f);

    // It shows at nearly full strength on its first frame, for a parry is read in the moment it is made; it then
    // rises, holds, fades and removes itself.
    world.RunFrames(1);
    // One frame has passed, so a text that faded in slowly from nothing would fail here.
    EXPECT_GT(texts[0]->GetComponent<Label>()->color.a, 0.8f);
    world.RunFor(0.4s);
    // The first viewport point is turned back into a UI world height, to compare it with the
    // height after the rise. It was taken before any frame ran, so it is the true start.
    EXPECT_GT(texts[0]->GetTransform().Position().y, Ui::UIManager::instance->uiCamera->ViewportToWorldPoint(placed).y);
    world.RunFor(1.6s);
    // The reference turns false once the object is destroyed, here about 2 s after the text was
    // made. A text that was merely invisible would still fail.
    EXPECT_FALSE(texts[0]);
}

TEST_F(HudTest, TextsThatComeAtOnceOverOneThingStandOneAboveTheOther) {
    const Camera& ui = *Ui::UIManager::instance->uiCamera;
    // The crate does not move, so one reading of its point serves all the rounds.
    const Vec3 head = Camera::Main()->WorldToViewportPoint(ObjectAt("Crate").GetTransform().Position());
    // Several rounds, as a damage text drifts its own random way. The drifts come from one stream for the whole
    // process, so which rounds would show an overlap depends on the tests run before this one in it.
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        // A failed guard, its damage, the combo and a level's news over one head, and one more as the first fade.
        hud->CreateFloatingText(ObjectAt("Crate"), "Defense Failed!", HudManager::FloatingTextType::NONE, 0, false);
        hud->CreateFloatingText(ObjectAt("Crate"), "Counter Attack!\n12", HudManager::FloatingTextType::DamegeText, 0,
                                false);
        hud->CreateFloatingText(ObjectAt("Crate"), "2 hits", HudManager::FloatingTextType::Parry, 0.08f, false);
        hud->CreateFloatingText(ObjectAt("Crate"), "+1 Ki", HudManager::FloatingTextType::NONE, 0, false);
        // The copies come in the order they were made, so index 2 is the combo text, which the
        // height check further down needs.
        const std::vector<Ref<SceneObject>> texts = Made("FloatingText");
        ASSERT_EQ(texts.size(), 4u);
        // Compares every pair once: for four texts that is six pairs. An empty intersection of the
        // world rectangles means that neither text covers the other.
        const auto apart = [&] {
            for (std::size_t i = 0; i < texts.size(); ++i) {
                for (std::size_t j = i + 1; j < texts.size(); ++j) {
                    const Rect overlap = texts[i]->GetComponent<Label>()->WorldRect().Intersection(
                        texts[j]->GetComponent<Label>()->WorldRect());
                    EXPECT_TRUE(overlap.IsEmpty())
                        << texts[i]->GetComponent<Label>()->text << " covers " << texts[j]->GetComponent<Label>()->text;
                }
            }
        };
        // Checked twice, on the first frame for the starting places and half a second later, when
        // the rise and the random drift have moved the texts.
        world.RunFrames(1);
        apart();
        world.RunFor(0.5s);
        apart();

        // The combo text still stands twice its offset over the head, or higher.
        EXPECT_GT(ui.WorldToViewportPoint(texts[2]->GetTransform().Position()).y, head.y + 0.16f);
        // Lets this round's texts end before the next begins. A leftover would be counted among
        // the next four, so the check after it is fatal.
        world.RunFor(2s);
        ASSERT_TRUE(Made("FloatingText").empty());
    }
}

TEST_F(HudTest, TheStrikeCounterShowsOneCentredDigitTwoDigitsOrNinetyNine) {
    // Read before the first count is shown, because a single digit moves this sprite to the centre
    // and the designed place would be lost.
    const Vec3 designed = window->firstCaracter->GetTransform().LocalPosition();
    struct Case {
        int count;
        const char* first;
        const char* second;  // none when hidden
        bool centred;
    };
    // The order matters: 7 centres the first digit, so 42 also proves that it goes back to its
    // designed place. 42 splits into 4 and 2, while 150 is over the two-digit limit and shows as
    // 99.
    for (const Case& each : {Case{7, "digit_7", nullptr, true}, Case{42, "digit_4", "digit_2", false},
                             Case{150, "digit_9", "digit_9", false}}) {
        SCOPED_TRACE(each.count);
        hud->ShowStrikeCounter(each.count);
        EXPECT_EQ(window->firstCaracter->spriteName, each.first);
        // For 7 the second digit must be switched off, not left showing a digit from an earlier
        // count.
        EXPECT_EQ(window->secondCaracter->GetObject().IsActive(), each.second != nullptr);
        if (each.second) EXPECT_EQ(window->secondCaracter->spriteName, each.second);
        EXPECT_TRUE(IsNear(window->firstCaracter->GetTransform().LocalPosition(), each.centred ? Vec3(0) : designed));
        EXPECT_EQ(window->strikeCounterBackground->Alpha(), 1);
    }

    // Praise only at the counts of the table.
    hud->ShowStrikeCounterText(5);
    EXPECT_EQ(window->strikeCounterTextLabel->text, "Good!");
    // Six has no praise of its own, so the label keeps what five wrote rather than being emptied.
    hud->ShowStrikeCounterText(6);
    EXPECT_EQ(window->strikeCounterTextLabel->text, "Good!");

    hud->HideStrikeCounter();
    // Hiding is a fade and not a switch, so the alpha is read after a second and compared with a
    // small limit instead of zero.
    world.RunFor(1s);
    EXPECT_LT(window->strikeCounterBackground->Alpha(), 0.01f);
}

TEST_F(HudTest, AnEnemyHasOneParryIconThatTakesOneTap) {
    SceneObject& enemy = ObjectAt("Crate");
    Ref<SceneObject> clicked;
    int clicks = 0;
    // Keeps the owner as well as the number of calls, to show that the window hands over the enemy
    // and not the icon that was tapped.
    window->OnOutsideParryIconClick = [&](Ref<SceneObject> owner) {
        clicked = owner;
        ++clicks;
    };
    hud->CreateParryIcon(enemy, enemy.GetTransform(), true);
    // The second request for the same enemy must find the icon that stands already and add none.
    hud->CreateParryIcon(enemy, enemy.GetTransform(), true);
    EXPECT_EQ(ParryIcons(), 1);

    Ref<SceneObject> first;
    for (const Ref<SceneObject>& child : window->containerCombat->GetObject().Children()) {
        if (child->GetComponent<UIParryIcon>()) first = child;
    }
    // Calls the handler directly, past the touch box. That is why two calls count as two clicks
    // although a finger could tap just once.
    window->ParryIconOnClick(first);
    window->ParryIconOnClick(first);
    EXPECT_EQ(clicks, 2);  // the window does as asked; the collider is what refuses a second tap
    EXPECT_FALSE(first->GetComponent<TouchBox>()->IsEnabled());
    EXPECT_EQ(clicked.Get(), &enemy);

    // Confirmed, it stays a second beside a new one for the same enemy.
    hud->ConfirmParryIcon(enemy);
    hud->CreateParryIcon(enemy, enemy.GetTransform(), true);
    world.RunFrames();
    EXPECT_EQ(ParryIcons(), 2);
    EXPECT_TRUE(first->GetComponent<UIParryIcon>()->confirmedUiObject->IsActive());
    // The confirmed sign lasts a second, so after 1.1 s only the new icon is left. Destroying by
    // enemy then removes that one.
    world.RunFor(1.1s);
    EXPECT_EQ(ParryIcons(), 1);
    hud->DestroyParryIconOf(enemy);
    world.RunFrames();
    EXPECT_EQ(ParryIcons(), 0);
}

TEST_F(HudTest, AParryIconConfirmedWithoutATapTakesNoTapInItsLastMoment) {
    SceneObject& enemy = ObjectAt("Crate");
    hud->CreateParryIcon(enemy, enemy.GetTransform(), true);
    Ref<SceneObject> icon;
    for (const Ref<SceneObject>& child : window->containerCombat->GetObject().Children()) {
        if (child->GetComponent<UIParryIcon>()) icon = child;
    }
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->GetComponent<TouchBox>()->IsEnabled());
    // As a parry by the guard key confirms it: the sign stays a moment, no longer its enemy's.
    hud->ConfirmParryIcon(enemy);
    world.RunFrames();
    EXPECT_EQ(ParryIcons(), 1);
    // The icon is still there and counted, but its touch box is off, so a late tap cannot parry a
    // second time.
    EXPECT_FALSE(icon->GetComponent<TouchBox>()->IsEnabled());
}

/// The HUD with a bandit near the hero, whom the scene's scheduler of attacks knows.
class HudFightTest : public HudTest {
protected:
    // The constructor runs before SetUp, which is what gets these objects into the loaded scene.
    // The head pivot is a path relative to the bandit, so the child must keep the name Head.
    HudFightTest() {
        extraObjects = R"(
            <Object name="AI">
              <AIManager initialTactic="DEFAULT"><tacticsStack><Tactic tacticName="DEFAULT" x1SingleAttack="1"/></tacticsStack></AIManager>
            </Object>
            <Object name="Bandit" tag="Enemy" position="3 0 3">
              <EnemyComponent addPlayerAsHostile="true" useUiParryIcon="true" headPivot="./Head"/>
              <Object name="Head" position="0 1.7 0"/>
            </Object>)";
    }
};

TEST_F(HudFightTest, TheHerosFallTakesDownTheParryIconOfTheBlowHeWasWarnedOf) {
    EnemyComponent& bandit = ComponentAt<EnemyComponent>("Bandit");
    // The icon is not asked for by the test: the change of the bandit's attack state has to bring
    // it up through the HUD.
    bandit.ChangeAttackState(CharacterComponent::AttackState::CAN_RECEIVE_PARRY);
    world.RunFrames();
    ASSERT_EQ(ParryIcons(), 1);
    // One point more than the hero has left, so the blow is deadly whatever his health is at this
    // level: with 100 left it deals 101.
    hero->DealDamage(hero->health + 1, {}, false);
    world.RunFrames();
    EXPECT_EQ(ParryIcons(), 0);
}

// In combat with two sound blades the top right offers the other one, and a tap draws it. Leaving combat by a button
// is a scripted lesson's choice: let, the button shows beside it and a tap lets go of the foe.
TEST_F(HudFightTest, TheCombatButtonsChangeTheBladeAndLeaveCombat) {
    // Two blades are worn, in slots 0 and 1, since the change button needs another one to offer.
    const Ref<WeaponBase> katana = Wear("W_Katana", 0)->GetComponent<WeaponBase>();
    const Ref<WeaponBase> yari = Wear("W_Yari", 1)->GetComponent<WeaponBase>();
    const SceneObject& changeWeapon = *window->buttonChangeWeapon;
    const SceneObject& exitCombat = *window->buttonExiteCombat;
    // Taps go through the input at the middle of the button's touch box on the screen, so they
    // test the placement and the touch handling as well as the handler behind them.
    const auto tap = [&](const SceneObject& button) {
        input.Tap(button.GetComponent<TouchBox>()->ScreenRect().Center());
    };

    hero->SetLockTarget(ComponentAt<EnemyComponent>("Bandit"));
    // Entering combat takes some time after the lock, so the test waits for the combat stance for
    // up to 2 s and stops here if it never comes.
    ASSERT_TRUE(world.RunUntil([&] { return hero->characterController->IsInCombatAnimation(); }, 2s));
    EXPECT_TRUE(changeWeapon.IsActiveInHierarchy());
    EXPECT_FALSE(exitCombat.IsActiveInHierarchy());  // the content leaves it off
    const Ref<WeaponBase> before = hero->GetCurrentMeleeWeapon();
    // Either blade may be drawn first. The check is fatal because the comparison after the tap
    // takes anything that is not the katana to be the yari.
    ASSERT_TRUE(before == katana || before == yari);
    tap(changeWeapon);
    EXPECT_EQ(hero->GetCurrentMeleeWeapon(), before == katana ? yari : katana);
    // With two blades the second tap leads back to the first one.
    tap(changeWeapon);
    EXPECT_EQ(hero->GetCurrentMeleeWeapon(), before);

    // The gate is opened before the refresh, so that the refresh finds it open and shows the
    // button.
    hud->canShowExitCombatButton = true;
    hud->RefreshCombatHud();
    ASSERT_TRUE(exitCombat.IsActiveInHierarchy());
    tap(exitCombat);
    // One tap has to undo the whole state: the lock, the combat mode and both buttons, with no
    // refresh asked for by the test.
    EXPECT_FALSE(hero->HasLockTarget());
    EXPECT_FALSE(hero->InCombatMode());
    EXPECT_FALSE(exitCombat.IsActiveInHierarchy());
    EXPECT_FALSE(changeWeapon.IsActiveInHierarchy());
}

TEST_F(HudTest, MoneyGainedInAQuickRunShowsOnePopUpWithTheSum) {
    hero->AddMon(5);
    world.RunFor(0.5s);
    hero->AddMon(7);
    // Now 1.4 s after the first gain and 0.9 s after the second, and no pop-up may have appeared
    // yet. By 2.1 s there must be one with 5 + 7 = 12.
    world.RunFor(0.9s);
    EXPECT_TRUE(Made("Earned").empty());
    world.RunFor(0.7s);
    const std::vector<Ref<SceneObject>> popUps = Made("Earned");
    ASSERT_EQ(popUps.size(), 1u);
    EXPECT_EQ(popUps[0]->GetComponent<Label>()->text, "+12");
    // The purse label shows the hero's whole money with grouped digits, while the pop-up shows
    // just what was gained.
    EXPECT_EQ(window->labelMoney->text, FormatGrouped(hero->GetMon()));
    world.RunFor(1.5s);
    EXPECT_TRUE(Made("Earned").empty());
}

TEST_F(HudTest, AShownAgainWindowHearsEachGainOnceAndAClosedOneNone) {
    hud->CloseHudWindow();  // a shop opens
    // Gained while the window is closed. It must neither show a pop-up later nor be added to the
    // next sum, which would then read +8.
    hero->AddMon(5);
    world.RunFor(2s);
    hud->ShowHudWindow();  // and closes
    // Showing a window that is already open must not make it listen twice. A doubled listener
    // would give two pop-ups or a sum of +6 for the gain of 3.
    hud->ShowHudWindow();
    EXPECT_TRUE(Made("Earned").empty());
    hero->AddMon(3);
    world.RunFor(1.6s);
    const std::vector<Ref<SceneObject>> popUps = Made("Earned");
    ASSERT_EQ(popUps.size(), 1u);
    EXPECT_EQ(popUps[0]->GetComponent<Label>()->text, "+3");
}

TEST_F(HudTest, TheKiSelectorShowsTheReadiedPowersAndATapInvokesOne) {
    Instantiate(LoadTemplate("managers/combat_registries"));
    world.RunFrames();
    // A reference to the manager's own slots, so writing here changes the player's sheet itself.
    // The HUD follows at the next refresh.
    PlayerSheetManager::KiPowerSlots& slots = PlayerSheetManager::instance->equipedKiPowerIds;
    // With every slot empty the whole selector is hidden, not merely its options.
    slots.fill(KiPowers::KiPowerId::None);
    hud->RefreshCombatHud();
    EXPECT_FALSE(window->kiPowersContainer->IsActive());

    slots[2] = KiPowers::KiPowerId::TigerSlice;
    hud->RefreshCombatHud();
    EXPECT_TRUE(window->kiPowersContainer->IsActive());
    Ui::UISlidableButton& selector = *window->kipowersSlidableButton;
    // The slot number is also the option number: the power in slot 2 turns on option 2 and leaves
    // the others off.
    for (int option = 0; option < selector.OptionsQuantity(); ++option)
        EXPECT_EQ(selector.options[option]->IsOn(), option == 2) << option;
    EXPECT_EQ(selector.options[2]->sprite->spriteName,
              KiPowers::KiPowersManager::instance->GetActiveSpriteName(KiPowers::KiPowerId::TigerSlice));

    // A tap on the readied power invokes it, at its Ki cost.
    hero->myKiPowersDictionary[KiPowers::KiPowerId::TigerSlice] = 1;
    // The maximum is raised before the current Ki, so that 200 fits under it. Any cost then shows
    // as a value below 200.
    hero->totalKi = 200;
    hero->ki = 200;
    selector.ClickSelection2();
    world.RunFrames(2);
    EXPECT_LT(hero->ki, 200);
}

TEST_F(HudTest, TheHudCatchesUpWithTheSaveThatALevelReadsAfterItsFirstFill) {
    Instantiate(LoadTemplate("managers/combat_registries"));
    world.RunFrames();
    PlayerSheetManager::KiPowerSlots& slots = PlayerSheetManager::instance->equipedKiPowerIds;
    slots.fill(KiPowers::KiPowerId::None);
    slots[0] = KiPowers::KiPowerId::WarShout;
    PersistenceManager::instance->SaveStateData();
    // The slots are emptied after saving, so the sheet and the save differ and loading has
    // something to bring back.
    slots.fill(KiPowers::KiPowerId::None);
    hud->RefreshCombatHud();
    ASSERT_FALSE(window->kiPowersContainer->IsActive());

    // No refresh is called after the load. The HUD must take up the loaded powers by itself.
    PersistenceManager::instance->LoadStateData();
    EXPECT_EQ(slots[0], KiPowers::KiPowerId::WarShout);
    EXPECT_TRUE(window->kiPowersContainer->IsActive());
    EXPECT_TRUE(window->kipowersSlidableButton->options[0]->IsOn());
}

TEST_F(HudTest, AReachedLevelBannerShowsEachDescriptionAsAFloatingTextOverTheHero) {
    // The banner is put together by hand, and both labels are set before show is called, since it
    // has these two to write to.
    const Ref<SceneObject> banner = SceneObject::Create("Reached", window->GetObject());
    banner->AddComponent<Widget>();
    UIReachedLevelController& reached = *banner->AddComponent<UIReachedLevelController>();
    reached.title = SceneObject::Create("Title", *banner)->AddComponent<Label>();
    reached.description = SceneObject::Create("Description", *banner)->AddComponent<Label>();
    world.RunFrames();
    reached.show("Level 3", std::vector<std::string>{"+10 health", "+5 Ki"});
    std::vector<std::string> shown;
    // Looks once a second, which is often enough to meet each text while it stands. A text met in
    // two looks is noted once, so the list gives the order of first appearance.
    for (int second = 0; second < 3; ++second) {
        world.RunFor(1s);
        for (const Ref<SceneObject>& text : Made("FloatingText")) {
            const std::string said = text->GetComponent<Label>()->text;
            if (std::ranges::find(shown, said) == shown.end()) shown.push_back(said);
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"+10 health", "+5 Ki"}));
    world.RunFor(0.2s);
    // About 3.2 s after it was shown, the banner has removed itself along with its labels.
    EXPECT_FALSE(banner);
}

TEST_F(HudTest, HealthGainedShowsOnceASecondInWholePoints) {
    const auto texts = [&] {
        std::vector<std::string> found;
        for (const Ref<SceneObject>& text : Made("FloatingText")) found.push_back(text->GetComponent<Label>()->text);
        return found;
    };
    world.RunFor(1s);  // to the start of a tick
    // Three gains of 0.3 make 0.9 within the second, which is less than one whole point, so
    // nothing is shown.
    for (int i = 0; i < 3; ++i) hero->AddHealth(0.3f);
    world.RunFor(1s);
    EXPECT_TRUE(texts().empty());
    hero->AddHealth(2.7f);
    // The loss falls in the same second and must not be set against the gain. The result is +2,
    // the whole part of 2.7: the 0.9 from before is not carried over either, or 3.6 would give +3.
    hero->AddHealth(-5);
    world.RunFor(1s);
    EXPECT_EQ(texts(), std::vector<std::string>{"+2"});
}

TEST_F(HudTest, ALevelUpDuringTheNoticeKeepsItForItsOwnTime) {
    hero->UpLevel();
    EXPECT_TRUE(window->levelUpContainer->IsActive());
    world.RunFor(1s);
    // Comes while the first notice is still up. The notice must then stand 1.2 s after this second
    // level and be gone by 1.6 s after it, and the label must already name the new level.
    hero->UpLevel();
    EXPECT_EQ(window->levelLabel->text, std::to_string(hero->level));
    world.RunFor(1.2s);
    EXPECT_TRUE(window->levelUpContainer->IsActive());
    world.RunFor(0.4s);
    EXPECT_FALSE(window->levelUpContainer->IsActive());
}

TEST_F(HudTest, AVendorButtonShowsOnlyWhenItsGateAndItsRequestAreBothOn) {
    // Any object will do as the button here, as nothing but its active flag is read.
    window->smithButton = ObjectAt("Crate");
    hud->SetCanShowSmithButton(false);
    // The request is refused for now but remembered: opening the gate below shows the button
    // without a second request.
    hud->SetSmithButtonActive(true);  // the vendors component asks for it
    EXPECT_FALSE(window->smithButton->IsActive());
    hud->SetCanShowSmithButton(true);  // a scripted step lets it show again
    EXPECT_TRUE(window->smithButton->IsActive());
    hud->SetSmithButtonActive(false);
    EXPECT_FALSE(window->smithButton->IsActive());
}

TEST_F(HudTest, TheTimedRewardButtonShowsOnlyOutsideTheScoredLevelsAndTheDojo) {
    Instantiate(LoadTemplate("managers/statistics"));
    using State = GameState::STATE;
    // The shown state comes last, after three hidden ones, so it also proves that the button
    // returns and was not simply off throughout.
    for (const auto& [state, shown] : {std::pair{State::Level_A_ZudCastle, false}, std::pair{State::Level_001, false},
                                       std::pair{State::Zud_Dojo, false}, std::pair{State::Menu, true}}) {
        SCOPED_TRACE(EnumName(state));
        Service<GameState>().state = state;
        // The state is written straight into the service, and showing the window again is what
        // makes the HUD read it.
        hud->ShowHudWindow();
        EXPECT_EQ(window->timedRewardContainer->IsActive(), shown);
    }
}

TEST_F(HudTest, EachButtonOfTheCastlesRowCallsItsOwnVendor) {
    std::vector<std::string> called;
    // The name is captured by value because the callback outlives this call. The list is captured
    // by reference, so all seven callbacks write to the same one.
    const auto note = [&](std::string name) { return Callback<void()>([&called, name] { called.push_back(name); }); };
    hud->OnSmithButtonClick = note("Smith");
    hud->OnMerchantButtonClick = note("Merchant");
    hud->OnCookButtonClick = note("Cook");
    hud->OnPriestButtonClick = note("Priest");
    hud->OnKnaveButtonClick = note("Knave");
    hud->OnIAPVendorButtonClick = note("Store");
    hud->OnWorldMapButtonClick = note("Map");
    // The row has a switch of its own besides those of its buttons, so both are turned on before
    // the taps.
    hud->SetVendorsButtonsActive(true);
    for (void (HudManager::*show)(bool) :
         {&HudManager::SetSmithButtonActive, &HudManager::SetMerchantButtonActive, &HudManager::SetCookButtonActive,
          &HudManager::SetPriestButtonActive, &HudManager::SetKnaveButtonActive, &HudManager::SetIAPVendorButtonActive,
          &HudManager::SetWorldMapButtonActive})
        (hud->*show)(true);
    // The buttons get two frames after being switched on before their screen rectangles are read
    // for the taps.
    world.RunFrames(2);
    const SceneObject& row = *window->GetObject().FindDescendant("Vendors");
    const std::vector<std::string> buttons = {"Smith", "Merchant", "Cook", "Priest", "Knave", "Store", "Map"};
    for (const std::string& button : buttons)
        input.Tap(row.FindChild(button)->GetComponent<TouchBox>()->ScreenRect().Center());
    // Comparing the whole list shows more than that each button works: a swapped, missing or
    // doubled call would change the order or the length.
    EXPECT_EQ(called, buttons);
}

TEST_F(HudTest, TheOfferButtonItsPopUpAndTheFrameRateShowWhenAsked) {
    window->offerPopup = ObjectAt("Crate");
    // On first, then off, so both directions are seen and the crate ends hidden.
    for (const bool shown : {true, false}) {
        hud->SetActiveOfferPopupButton(shown);
        hud->SetActiveOfferWindow(shown);
        EXPECT_EQ(window->buttonOfferPopup->IsActive(), shown);
        EXPECT_EQ(window->offerPopup->IsActive(), shown);
    }
    ASSERT_FALSE(window->fps->IsActive());
    // The same call switches the display on and off again, so a caller has to know the present
    // state to get the one it wants.
    hud->ShowHudFps();
    EXPECT_TRUE(window->fps->IsActive());
    hud->ShowHudFps();
    EXPECT_FALSE(window->fps->IsActive());
}

// The testers' entry points: the four direct ready-item buttons name themselves, and each reminder test sends one
// text of its own list at random and logs which.
TEST_F(HudTest, TheTestersButtonsNameTheirItemAndSendAReminderOfTheirList) {
    const std::array clicks = {&Ui::UIHudWindow::OnReadyItemIndex_0_Click, &Ui::UIHudWindow::OnReadyItemIndex_1_Click,
                               &Ui::UIHudWindow::OnReadyItemIndex_2_Click, &Ui::UIHudWindow::OnReadyItemIndex_3_Click};
    for (int index = 0; index < 4; ++index) {
        (window->*clicks[index])();
        // The logged sentence is compared letter for letter, with the index at its end, so a
        // handler wired to the wrong slot is caught.
        EXPECT_EQ(log.lines.back(), fmt::format("Você clicou no Item {}", index));
    }

    struct Case {
        void (*send)();
        std::span<const std::string_view> texts;
    };
    for (const Case& each : {Case{&Ui::UIHudWindow::SendNotificationTest1, ReminderTexts::COME_BACK},
                             Case{&Ui::UIHudWindow::SendNotificationTest2, ReminderTexts::SUPPLY},
                             Case{&Ui::UIHudWindow::SendNotificationTest3, ReminderTexts::DAILY_REWARD},
                             Case{&Ui::UIHudWindow::SendNotificationTest4, ReminderTexts::DAILY_TASK}}) {
        std::set<std::string> sent;
        // The choice is random, so one send proves little. If a list held three texts drawn
        // evenly, 40 sends would miss one of them about once in four million runs.
        for (int time = 0; time < 40; ++time) {
            each.send();
            ASSERT_GE(log.lines.size(), 2u);
            // A send logs the index first and the text after it, so they are the last two lines.
            // Both references point into the log, which the next send extends, so they are used up
            // within this turn and the set keeps a copy.
            const std::string& index = log.lines[log.lines.size() - 2];
            const std::string& text = log.lines.back();
            ASSERT_EQ(text, each.texts[std::stoul(index)]);
            sent.insert(text);
        }
        EXPECT_GT(sent.size(), 2u) << each.texts[0];
    }
}

TEST_F(HudTest, AnActiveEffectEmptiesItsOverlayAndLeavesTheRowAtItsEnd) {
    hud->CreateUiKipowerEffectActivated("icon_guard", 10);
    Ref<Ui::UIActiveEffect> effect;
    // The new effect stands in the row beside its template. The check for active objects is what
    // tells the copy from a template that is switched off.
    for (const Ref<SceneObject>& child : window->uiActiveEffectTemplate->Parent()->Children()) {
        if (child->IsActive() && child->GetComponent<Ui::UIActiveEffect>())
            effect = child->GetComponent<Ui::UIActiveEffect>();
    }
    ASSERT_TRUE(effect);
    world.RunFor(5s);
    // Half of the 10 s has passed, so the overlay is half full. The tolerance of 0.02 allows for
    // 0.2 s of stepping.
    EXPECT_NEAR(effect->cooldownSprite->fillAmount, 0.5f, 0.02f);
    world.RunFor(5.1s);
    // At 10.1 s in all, the effect is destroyed and not just hidden, as the reference has turned
    // false.
    EXPECT_FALSE(effect);
}

/// The small widgets on bare objects.
class SmallHudWidgetsTest : public WorldTest {};

TEST_F(SmallHudWidgetsTest, TheFrameRateLabelCountsScaledFramesAndColoursThem) {
    world.LoadObjects(R"(<Object name="UI" template="ui/theme/root">
        <Object name="Fps"><Label/><UIHudFps updateInterval="0.5"/></Object></Object>)");
    const Label& label = ComponentAt<Label>("UI/Fps");
    struct Case {
        float timeScale;
        const char* text;
        Color color;
    };
    // The rate is measured in scaled time: 60 frames a second at a scale of 0.4 read as 24, and at
    // 0.1 as 6. The three cases fall into the green, yellow and red bands.
    for (const Case& each :
         {Case{1, "60.00 FPS", Color(0, 1, 0, 1)}, Case{0.4f, "24.00 FPS", Color(1, 0.92f, 0.016f, 1)},
          Case{0.1f, "6.00 FPS", Color(1, 0, 0, 1)}}) {
        SCOPED_TRACE(each.text);
        Time::SetScale(each.timeScale);
        // More than two update intervals of 0.5 s, so that a reading which mixes the old scale
        // with the new one has been replaced by the time the label is checked.
        world.RunFor(1.1s);
        EXPECT_EQ(label.text, each.text);
        EXPECT_EQ(label.color, each.color);
    }
    // The scale is set on Time and not on this test's objects. Without this line the last case's
    // 0.1 would stay in force.
    Time::SetScale(1);
}

TEST_F(SmallHudWidgetsTest, TheIntensityBarsFillInThirds) {
    world.LoadObjects(R"(<Object name="UI" template="ui/theme/root">
        <Object name="Bars">
          <UIIntensityBars intensitybar1="./One" intensitybar2="./Two" intensitybar3="./Three"/>
          <Object name="One"><Sprite atlas="theme" spriteName="white"/><ProgressBar foreground="."/></Object>
          <Object name="Two"><Sprite atlas="theme" spriteName="white"/><ProgressBar foreground="."/></Object>
          <Object name="Three"><Sprite atlas="theme" spriteName="white"/><ProgressBar foreground="."/></Object>
        </Object></Object>)");
    world.RunFrames();
    const UIIntensityBars& bars = ComponentAt<UIIntensityBars>("UI/Bars");
    struct Case {
        float value;
        float one, two, three;  // negative: hidden
    };
    // Each bar holds ten points. 15 fills the first and leaves 5 of 10 for the second, which gives
    // 0.5, and the third has nothing and is hidden. 35 is over the total of 30 and stays at three
    // full bars. At -3 the first bar remains visible but empty.
    for (const Case& each : {Case{15, 1, 0.5f, -1}, Case{35, 1, 1, 1}, Case{-3, 0, -1, -1}, Case{7, 0.7f, -1, -1}}) {
        SCOPED_TRACE(each.value);
        bars.SetIntensityBarValue(each.value);
        for (const auto& [bar, expected] :
             {std::pair{bars.intensitybar1, each.one}, std::pair{bars.intensitybar2, each.two},
              std::pair{bars.intensitybar3, each.three}}) {
            EXPECT_EQ(bar->GetObject().IsActive(), expected >= 0);
            // The fill is compared only for a bar that should be seen, since a hidden one has no
            // expected value.
            if (expected >= 0) EXPECT_NEAR(bar->Value(), expected, 1e-4f);
        }
    }
}

/// With KAVRELON_HUD_SHOTS naming a folder, they leave pictures there of a fight's HUD at 4:3, 16:9 and 21:9.
class HudPictures : public InventoryTest {
protected:
    void Take(std::string_view name, int width, int height) {
        // The skip returns from this method alone. The tests below do nothing after calling it, so
        // no scene is loaded when pictures are not wanted.
        if (!HudShots::Wanted()) GTEST_SKIP() << "KAVRELON_HUD_SHOTS names no folder";
        HudShots shots(world, fmt::format("Hud-{}", name), width, height);
        Load(R"(
            <Object template="places/garden"/>
            <Object name="UI" template="ui/registry">
              <UIManager>
                <listOfWindowsAsTemplates><Window id="UIHudWindow" theWindowObject="@ui/windows/hud"/>
                  <Window id="UINotifyWindow" theWindowObject="@ui/windows/notify"/></listOfWindowsAsTemplates>
              </UIManager>
            </Object>
            <Object template="ui/hud/controls"/>
            <Object name="HUD"><HudManager/><NotifyManager/></Object>
            <Object name="Left" template="characters/figure_swordsman" position="1 0 4.5" rotation="0 160 0"/>
            <Object name="Right" template="characters/figure_spearman" position="5.5 0 4" rotation="0 220 0"/>)");
        HudManager& hud = *HudManager::instance;
        Ui::UIHudWindow& window = *hud.Window();
        // From here the window is mostly filled directly, past the manager's conditions, so the
        // parts show without a real fight, worn items or readied powers.
        window.ActiveKiPowers(true);
        for (int slot = 0; slot < 3; ++slot) {
            window.kipowersSlidableButton->SetupOption(slot,
                                                       std::array{"icon_sword", "icon_guard", "icon_dodge"}[slot]);
            window.kipowersSlidableButton->TurnOnOption(slot);
        }
        window.ActiveReadyItems(true);
        // Two ready items are set up, so the picture also shows how the button looks when not
        // every option is in use, if it has more.
        for (int slot = 0; slot < 2; ++slot) {
            window.fixedReadyItemsButton->SetupOption(slot, std::array{"icon_hand", "icon_check"}[slot]);
            window.fixedReadyItemsButton->TurnOnOption(slot);
        }
        window.SetActiveExitCombatButton(true);
        window.SetActiveChangeWeaponButton(true);
        window.SetActiveResourcesUi(true);
        window.UpdateMoney(1250);
        window.UpdateCharm(2);
        hud.ShowStrikeCounter(12);
        hud.ShowStrikeCounterText(10);
        SceneObject& left = ObjectAt("Left");
        SceneObject& right = ObjectAt("Right");
        // The icon follows the figure's head bone, while the floating texts below are given the
        // figure itself.
        hud.CreateParryIcon(left, ObjectAt("Left/Body/Hips/Chest/Head").GetTransform(), true);
        hud.CreateFloatingText(right, "Rear Attack!\n24", HudManager::FloatingTextType::DamegeText, 0.02f, false);
        hud.CreateFloatingText(hero->GetObject(), "Parry!", Color(0.55f, 0.8f, 1, 1),
                               HudManager::FloatingTextType::Parry, 0, false);
        hud.CreateCombateSprite(right, HudManager::CombatSpriteType::Critical);
        window.CreateKipowerUiActiveEffect("icon_guard", 10);
        NotifyManager::instance->ShowSimplePushNotification("Not enough Ki!", SimpleNotificationStartPosition::Right);
        world.RunFor(0.45s);
        // Started later than the rest, so that at the shot the money pop-up is 0.2 s old while the
        // floating texts are 0.65 s old and still well within their life.
        window.ShowMoneyEarned(40);
        world.RunFor(0.2s);
        shots.Shoot("fight");

        // Then a level-up under the letterbox of a cinematic, with the block prompt over the hero.
        hud.canShowBlockIcon = true;
        hud.ShowBlockIcon(ObjectAt("Hero/Body/Hips/Chest").GetTransform());
        hud.ShowCinematicBars();
        hero->UpLevel();
        // Long enough for the bars to come in, yet short enough that the level-up notice is still
        // up.
        world.RunFor(0.6s);
        shots.Shoot("cinematic");
    }
};

TEST_F(HudPictures, Narrow) {
    // The height is 720 in all three tests and the width alone gives the shape: 960 / 720 is 4:3.
    Take("4x3", 960, 720);
}

TEST_F(HudPictures, Wide) {
    Take("16x9", 1280, 720);
}

TEST_F(HudPictures, Widest) {
    // 1680 / 720 is 7:3, which is the same shape as 21:9.
    Take("21x9", 1680, 720);
}

}  // namespace
