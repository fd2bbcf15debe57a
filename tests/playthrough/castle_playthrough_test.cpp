#include <set>

#include "engine/animation/animator.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/characters/combat/long_range_projectile.h"
#include "game/characters/controllers/anim_hashes.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/input_camera/camera/object_hide_component.h"
#include "game/input_camera/input/input_manager.h"
#include "game/input_camera/input/tap_target_indicator.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/item_data.h"
#include "game/items/item_records.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/level_objects/smart_objects/smart_objects_interactor.h"
#include "game/ui/framework/hud/ui_hud_extended_dialogue_component.h"
#include "game/ui/windows/shop/ui_shop_window.h"
#include "playthrough/playthrough.h"

namespace {

class CastlePlaythrough : public Playthrough {
protected:
    static PlayerController& Hero() { return *PlayerController::instance; }
    static Vec3 HeroAt() { return Hero().GetTransform().Position(); }
    static Vec2 HeroOnScreen() { return PlaceOf(HeroAt() + Vec3(0, 0.9f, 0)); }

    /// The ground's direction that a finger's way on the screen means, as the camera shows it.
    static Vec3 OnGround(Vec2 screenWay) {
        const Transform& camera = Camera::Main()->GetTransform();
        const Vec3 right = Normalized(Vec3(camera.Right().x, 0, camera.Right().z));
        const Vec3 forward = Normalized(Vec3(camera.Forward().x, 0, camera.Forward().z));
        return Normalized(right * screenWay.x + forward * screenWay.y);
    }
    /// How far he went along the way the screen suggests, and how far off it.
    static std::pair<float, float> Went(Vec3 from, Vec3 way) {
        Vec3 moved = HeroAt() - from;
        moved.y = 0;
        const float along = Dot(moved, way);
        return {along, Length(moved - way * along)};
    }

    /// Each slot of his backpack and equipment: id, quantity and wear, or "-" for an empty one.
    static std::string Inventory() {
        const auto describe = [](const std::vector<Ref<Item>>& slots) {
            std::string text;
            for (const Ref<Item>& item : slots) {
                if (!item) {
                    text += "- ";
                    continue;
                }
                text += fmt::format("{}x{}", item->itemData->id, item->itemData->quantity);
                if (item->attritionData) text += fmt::format("@{}", item->attritionData->GetCurrentDurability());
                text += " ";
            }
            return text;
        };
        return describe(Hero().GetComponent<Backpack>()->slots) + "| " +
               describe(Hero().GetComponent<EquipmentManager>()->slots);
    }

    /// Runs until the hero stands within reach of a point.
    void WalkUntilAt(Vec3 point, float reach = 0.6f) {
        WaitUntil(fmt::format("he stands at ({} {})", point.x, point.z), [&] {
            return Length(Vec3(HeroAt().x - point.x, 0, HeroAt().z - point.z)) < reach && Hero().IsStopped();
        });
    }

    /// The swing, guard or dodge that a gesture starts, from its first frame to its last.
    void WaitThrough(std::string_view what, const std::function<bool()>& isOn) {
        WaitUntil(fmt::format("he starts to {}", what), isOn, 1s);
        WaitUntil(fmt::format("he ends his {}", what), [&] { return !isOn(); }, 3s);
    }
};

TEST_F(CastlePlaythrough, OumeShowsHimRoundTheFirstTimeHeComesHomeAndNeverAgain) {
    Launch("--scene Level_A_ZudCastle");
    WaitForScene("Level_A_ZudCastle");
    const auto says = [](std::string_view words) {
        const std::vector<Ref<UIHudExtendedDialogueComponent>> panels =
            Scenes::FindAll<UIHudExtendedDialogueComponent>();
        const Ref<Label> label = panels.empty() ? nullptr : panels[0]->extendedDialogueTextLabel;
        return label && label->text.find(words) != std::string::npos && Shows(label->text);
    };
    const auto cameraAt = [] { return Camera::Main()->GetTransform().Position(); };
    const auto shot = [](std::string_view name) {
        return Scenes::FindObject("Welcome")->FindChild(fmt::format("Shots/{}", name))->GetTransform().Position();
    };

    // She greets him in the framed panel, with her bust and her name, and he stands still for it. The camera glides
    // to the two of them, over the stalls before the keep, across to the forge and down to the gate as she tells of
    // each, and a tap moves her words on; then he answers her.
    const Vec3 cameraBefore = cameraAt();
    WaitUntil("the welcome begins", [] { return InAScene(); }, 3s);
    const Vec3 standing = HeroAt();
    for (const auto& [words, where] :
         {std::pair{"Welcome home", "Meeting"}, std::pair{"the vendors set up their stalls", "Market"},
          std::pair{"Genzo keeps his forge", "Forge"}, std::pair{"out through the gate", "Gate"}}) {
        WaitUntil(fmt::format("she says \"{}\"", words), [&] { return says(words); });
        WaitUntil(fmt::format("the camera glides to the {}", where),
                  [&] { return Distance(cameraAt(), shot(where)) < 0.5f; });
        Screenshot(where);
        EXPECT_TRUE(Shows("Oume"));
        input->Tap(Screen::Size() * Vec2(0.5f, 0.6f));
    }
    EXPECT_LT(Distance(Flat(HeroAt()), Flat(standing)), 0.3f);
    TapThroughTheScene();

    // Then he is the player's again, with the camera behind him as before. He turns round to the gate, where she
    // stands, and a tap on her walks him up to her: she talks of the map and the stalls.
    EXPECT_LT(Distance(cameraAt(), cameraBefore), 1.5f);
    EXPECT_FALSE(Scenes::FindObject("Welcome")) << "the welcome is over for good";
    TurnRoundToTheGate();
    Tap(Scenes::FindObject("Oume")->GetTransform().Position() + Vec3(0, 1, 0));
    WaitUntil("she talks of the map", [&] { return says("The valley is on my map"); }, 20s);
    Screenshot("oume");
    const auto talkOver = [] {
        return !Scenes::FindObject("Oume")->GetComponent<SmartObjects::SmartObject>()->IsInteracting();
    };
    for (int tap = 0; tap < 8 && !talkOver(); ++tap) {
        input->Tap(Screen::Size() * Vec2(0.5f, 0.6f));  // a tap anywhere goes on
        Wait(0.6s);
    }
    WaitUntil("he is done with Oume", talkOver);

    // The save keeps her welcome, and the castle starts without it from then on.
    Relaunch("--scene Level_A_ZudCastle");
    WaitForScene("Level_A_ZudCastle");
    Wait(4s);
    EXPECT_FALSE(InAScene());
    EXPECT_FALSE(says("Welcome home"));
    EXPECT_FALSE(Scenes::FindObject("Welcome")) << "the welcome is over for good";
    Screenshot("home again");
}

TEST_F(CastlePlaythrough, HeWalksWhereTappedJumpsTheChannelAndFencesABanditByAWallThatFades) {
    EnterTheCastle();
    Screenshot("arrived");
    ASSERT_FALSE(Hero().JoystickMode());

    // Over the channel to where the tap's marker stands: the way jumps the burnt bridge.
    const Vec3 across{0, 0, 1.5f};
    Tap(across);
    Wait(0.2s);
    const std::vector<Ref<TapTargetIndicator>> markers = Scenes::FindAll<TapTargetIndicator>();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_TRUE(markers[0]->GetObject().IsActiveInHierarchy());
    const Vec3 marked = markers[0]->GetTransform().Position();
    EXPECT_LT(Distance(marked, across), 1.2f) << marked.x << " " << marked.z;
    Screenshot("tapped");
    float highest = 0;
    WaitUntil("he leaps", [&] {
        highest = std::max(highest, HeroAt().y);
        return HeroAt().z > -3.5f;
    });
    Screenshot("leap");
    WaitUntil("he stands across the channel", [&] {
        highest = std::max(highest, HeroAt().y);
        return Length(Vec3(HeroAt().x - marked.x, 0, HeroAt().z - marked.z)) < 0.6f && Hero().IsStopped();
    });
    // The quays stand 0.12 above the court; a leap rises near a metre.
    EXPECT_GT(highest, 0.6f);
    Wait(1s);

    // A finger held to his left steers him that way.
    const Vec3 from = HeroAt();
    const Vec3 left = OnGround({-1, 0});
    const Vec2 finger = HeroOnScreen() + Vec2(-300, -60);
    input->FingerDown(0, finger);
    Wait(1s);
    Screenshot("steered");
    input->FingerUp(0, finger);
    Wait(0.5s);
    const auto [along, off] = Went(from, left);
    EXPECT_GT(along, 2) << "off by " << off;
    EXPECT_LT(off, along * 0.6f);

    // He goes up to the bandit, locks on to him with a tap, and draws.
    const Vec3 near{-4.5f, 0, 7};
    Tap(near);
    WalkUntilAt(near, 1);
    const Ref<EnemyComponent> bandit = Scenes::FindAll<EnemyComponent>().at(0);
    Tap(bandit->GetTransform().Position() + Vec3(0, 1, 0));
    WaitUntil("he locks on", [&] { return Hero().getPlayerComponent()->HasLockTargetOf(bandit); }, 2s);
    WaitUntil("he draws", [&] { return Hero().getPlayerComponent()->IsCurrentMeleeWeaponWielded(); }, 3s);
    Wait(1s);
    Screenshot("locked on");

    // Eight swings, one for each way a finger can swipe across him, and each a cut of its own.
    Animator& animator = *Hero().GetComponent<Animator>();
    std::set<int> cuts;
    for (int way = 0; way < 8; ++way) {
        const float angle = glm::radians(45.0f * way);
        input->Swipe(HeroOnScreen() - Vec2(std::cos(angle), std::sin(angle)) * 90.0f,
                     Vec2(std::cos(angle), std::sin(angle)) * 180.0f);
        WaitThrough(fmt::format("swing {}", way), [&] {
            if (Hero().IsAttacking()) cuts.insert(animator.GetInteger(AnimHashes::AttackDirection));
            return Hero().IsAttacking();
        });
        if (way == 2) Screenshot("swing");
    }
    EXPECT_EQ(cuts.size(), 8u);

    // He guards while a finger rests on him, and dodges at a double tap.
    const Vec2 onHim = HeroOnScreen();
    input->FingerDown(0, onHim);
    WaitUntil("he guards", [] { return Hero().IsDefending(); }, 2s);
    Screenshot("guard");
    input->FingerUp(0, onHim);
    WaitUntil("he lowers his guard", [] { return !Hero().IsDefending(); }, 2s);
    input->DoubleTap(HeroOnScreen() + Vec2(-200, 0));
    WaitThrough("dodge", [] { return Hero().IsDodging(); });

    // And leaves the fight: the sword goes back.
    input->Press(Key::C);
    WaitUntil("he sheathes", [] { return !Hero().getPlayerComponent()->IsCurrentMeleeWeaponWielded(); }, 3s);
    EXPECT_FALSE(Hero().getPlayerComponent()->HasLockTarget());
    Wait(1s);
    Screenshot("sheathed");

    // By the wall, he turns on the bandit again and leaves him be: the camera settles behind him, beyond the wall,
    // and looks through it.
    const Vec3 byTheWall{-12, 0, 20};
    Tap(byTheWall);
    WalkUntilAt(byTheWall);
    const Ref<ObjectHideComponent> wall = Scenes::FindAll<ObjectHideComponent>().at(0);
    EXPECT_FALSE(wall->isClear);
    input->Press(Key::Q);
    WaitUntil("he locks on again", [&] { return Hero().getPlayerComponent()->HasLockTargetOf(bandit); }, 2s);
    Wait(1s);
    input->Press(Key::C);
    Wait(2.5s);
    EXPECT_TRUE(wall->isClear);
    EXPECT_FLOAT_EQ(wall->GetComponent<Renderer>()->GetMaterial().GetColor().a, 0.3f);
    Screenshot("through the wall");

    // Back into the court, and the wall is whole again.
    Tap(HeroAt() + Vec3(0, 0, -5));
    WaitUntil("he is back in the court", [&] { return HeroAt().z < 16; });
    Wait(1s);
    EXPECT_FALSE(wall->isClear);
    EXPECT_FLOAT_EQ(wall->GetComponent<Renderer>()->GetMaterial().GetColor().a, 1);
}

TEST_F(CastlePlaythrough, DraggingBackFromHimDrawsTheBowAndTheArrowSticks) {
    EnterTheCastle();
    const std::string before = Inventory();
    const Vec2 onHim = HeroOnScreen();
    input->FingerDown(0, onHim);
    for (int step = 1; step <= 10; ++step) {
        Wait(0.08s);
        input->FingerMove(0, onHim - Vec2(0, 24.0f * step));
    }
    WaitUntil("the bow is drawn", [] { return Hero().IsLongRangeWeaponReady(); }, 3s);
    Screenshot("drawn");
    input->FingerUp(0, onHim - Vec2(0, 240));
    Ref<LongRangeProjectile> arrow;
    WaitUntil(
        "an arrow flies",
        [&] {
            for (const Ref<LongRangeProjectile>& projectile : Scenes::FindAll<LongRangeProjectile>()) {
                if (projectile->ableToHit) arrow = projectile;
            }
            return static_cast<bool>(arrow);
        },
        2s);
    const Vec3 launched = arrow->GetTransform().Position();
    Wait(0.15s);
    Screenshot("flying");
    WaitUntil("the arrow sticks", [&] { return !arrow->ableToHit; }, 5s);
    const Vec3 stuck = arrow->GetTransform().Position();
    EXPECT_GT(Distance(stuck, launched), 5);
    Wait(1s);
    EXPECT_EQ(arrow->GetTransform().Position(), stuck);
    EXPECT_NE(Inventory(), before);
    Screenshot("stuck");
}

TEST_F(CastlePlaythrough, TheJoystickTheKeysAndAPadDriveHimTheWayTheScreenSuggests) {
    // He chose the stick in an earlier run; the level itself offers no window to choose it in yet.
    EnterTheCastle();
    Preferences::SetInt(InputManager::VIRTUAL_INPUT_PREF_KEY, 1);
    Relaunch("--scene Level_A_ZudCastle");
    WaitForScene("Level_A_ZudCastle");
    Wait(1.5s);
    ASSERT_TRUE(Hero().JoystickMode());
    Screenshot("joystick");

    const auto drive = [&](std::string_view how, Vec2 screenWay, const std::function<void()>& act) {
        const Vec3 from = HeroAt();
        const Vec3 way = OnGround(screenWay);
        act();
        const auto [along, off] = Went(from, way);
        EXPECT_GT(along, 1) << how;
        EXPECT_LT(off, along * 0.4f) << how;
        Wait(1.5s);
    };
    const Vec2 stick = PlaceOf("Joystick");
    drive("the stick", {0, 1}, [&] { input->Drag(stick, stick + Vec2(0, 80), 0.6s); });
    drive("D", {1, 0}, [&] { input->Hold(Key::D, 0.6s); });
    drive("S", {0, -1}, [&] { input->Hold(Key::S, 0.6s); });
    drive("the pad", {-1, 0}, [&] {
        input->SetLeftStick({-1, 0});
        Wait(0.6s);
        input->SetLeftStick({});
        world->RunFrames(2);
    });
    Screenshot("driven");
}

TEST_F(CastlePlaythrough, ReloadedHeHasTheSameItemsSlotsAndWear) {
    EnterTheCastle();
    const std::string kit = Inventory();
    // A new game's glaive is second-hand: three quarters of its 240.
    EXPECT_TRUE(kit.starts_with("W_Naginatax1@180 W_Shurikenx12@1000 ")) << kit;
    Relaunch("--scene Level_A_ZudCastle");
    WaitForScene("Level_A_ZudCastle");
    Wait(1s);
    EXPECT_EQ(Inventory(), kit);
}

TEST_F(CastlePlaythrough, HeHearsHeijiOutInThePanelAndOshinTwiceInBubblesThenTheHudRowTakesHimToTheSmith) {
    EnterTheCastle();
    const auto talkOver = [](std::string_view who) {
        return !Scenes::FindObject(who)->GetComponent<SmartObjects::SmartObject>()->IsInteracting();
    };
    const auto head = [](std::string_view who) {
        return Scenes::FindObject(who)->GetTransform().Position() + Vec3(0, 1, 0);
    };

    // Old Heiji by the gate: the framed panel, a tap for each line, and the hero's own words on the other side.
    Tap(head("Heiji"));
    WaitForText("Heiji");
    Screenshot("heiji");
    for (const char* line : {"Is there nothing the healers can do?", "spend your mon well"}) {
        input->Tap(Screen::Size() * Vec2(0.5f, 0.6f));  // a tap anywhere goes on
        WaitUntil(fmt::format("the panel goes on to \"{}\"", line), [line] {
            const Ref<Label> words = Scenes::FindAll<UIHudExtendedDialogueComponent>().at(0)->extendedDialogueTextLabel;
            return words && words->text.find(line) != std::string::npos;
        });
    }
    input->Tap(Screen::Size() * Vec2(0.5f, 0.6f));
    WaitUntil("he is done with Heiji", [&] { return talkOver("Heiji"); });

    // Oshin at the well, across the channel: bubbles over both of them, and other words the second time.
    const auto talkToOshin = [&] {
        Tap(head("Oshin"));
        WaitUntil("he comes to Oshin", [&] { return !talkOver("Oshin"); }, 30s);
    };
    talkToOshin();
    WaitForText("Renzo! You came back to us.");
    Screenshot("oshin");
    WaitForText("Is everyone safe?");
    WaitUntil("she has said it all", [&] { return talkOver("Oshin"); });
    // A few steps back, where she shows beside him again.
    const Vec3 aside = HeroAt() + OnGround({1, -0.3f}) * 2.5f;
    Tap(aside);
    WalkUntilAt(aside, 1);
    talkToOshin();
    WaitForText("The well is sweet again, at least. Bring the lantern home.");
    WaitUntil("she has said it all again", [&] { return talkOver("Oshin"); });

    // The row puts him before the smith, whose shop shows his portrait, his title and a new hero's purse.
    Tap("Vendors/Smith");
    WaitForText("Village smith");
    const Ref<Ui::UIShopWindow> shop = Scenes::FindAll<Ui::UIShopWindow>().at(0);
    EXPECT_EQ(shop->shopkeeperBust->spriteName, "portrait_smith");
    EXPECT_TRUE(Shows("250"));
    Screenshot("smith");
    Tap("Shop/Frame/Header/Close");
    WaitUntil("the shop closes", [&] { return !shop->GetObject().IsActive(); });
}

}  // namespace
