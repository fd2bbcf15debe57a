/*
 * Plays the hero through the on-screen stick, the keyboard, a pad and the screen buttons, and
 * checks that he walks or acts as the screen suggests. Positions on the glass are worked out from
 * layout units, so the tests hold at different screen sizes. SetUp loads a level with the stick
 * chosen, and the button test loads its own level with a bandit over it.
 */
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_root.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/input_camera/hero_field.h"
#include "game/input_camera/input/input_manager.h"
#include "support/world_test.h"

namespace {

/// The stick and the buttons on the screen, the walking keys and a pad, with the stick chosen.
class ScreenControlsTest : public WorldTest {
protected:
    void SetUp() override {
        // Stored before the level loads, because the input manager takes the choice from the
        // preferences when it starts.
        Preferences::SetInt("VirtualInput", 1);
        world.LoadObjects(fmt::format(R"({}{}
            <Object name="Eye" tag="MainCamera" position="0 9 -12" rotation="35 0 0"><Camera/></Object>
            <Object template="managers/touch_input"/>)",
                                      HERO_FIELD, HERO));
        world.RunFor(0.5s);
        hero = &ComponentAt<PlayerController>("Hero");
    }

    Vec3 Position() const { return hero->GetTransform().Position(); }
    /// How far he went, level, while `act` ran.
    Vec3 Moved(const std::function<void()>& act) {
        // Compares his place before and after, and drops y so that a change of height cannot tilt
        // the direction.
        const Vec3 from = Position();
        act();
        const Vec3 moved = Position() - from;
        return {moved.x, 0, moved.z};
    }

    PlayerController* hero = nullptr;
};

TEST_F(ScreenControlsTest, EveryStickWalksHimTheWayTheScreenSuggests) {
    // Without the stick in use the drag below would be a plain touch on the field, and the walk
    // would prove nothing about the stick.
    ASSERT_TRUE(hero->JoystickMode());
    ASSERT_TRUE(ObjectAt("TouchInput/Controls/VirtualInput").IsActiveInHierarchy());
    // The on-screen stick sits 150 layout pixels from the lower left; the layout is 720 high.
    const float scale = Screen::Height() / UiRoot::LAYOUT_HEIGHT;
    // On a screen 1080 high the scale is 1.5, so the stick sits at (225, 225) and the drag is 90
    // pixels up.
    const Vec2 stick{150 * scale, 150 * scale};
    const Vec3 up = Moved([&] { input.Drag(stick, stick + Vec2{0, 60 * scale}, 1.5s); });
    // A dot product above 0.9 allows about 25 degrees off the wanted way.
    EXPECT_GT(Dot(Normalized(up), {0, 0, 1}), 0.9f) << up.x << " " << up.z;

    const Vec3 right = Moved([&] { input.Hold(Key::D, 1s); });
    EXPECT_GT(Dot(Normalized(right), {1, 0, 0}), 0.9f) << right.x << " " << right.z;

    const Vec3 back = Moved([&] {
        input.SetLeftStick({0, -1});
        world.RunFor(1s);
        // The pad has no timed hold here, so the stick is put back to the centre by hand.
        input.SetLeftStick({});
        world.RunFrames(2);
    });
    EXPECT_GT(Dot(Normalized(back), {0, 0, -1}), 0.9f) << back.x << " " << back.z;
}

TEST_F(ScreenControlsTest, TheButtonsReachTheHeroWhileHeLives) {
    world.LoadObjects(fmt::format(R"({}{}
        <Object name="Eye" tag="MainCamera" position="0 9 -12" rotation="35 0 0"><Camera/></Object>
        <Object template="managers/touch_input"/>
        <Object name="Bandit" tag="Enemy" layer="Character" position="3 0 3" template="characters/figure_bandit">
          <NavAgent radius="0.35"/><CapsuleCollider radius="0.35" height="1.8" center="0 0.9 0"/>
          <EnemyComponent totalHealth="100" health="100" totalKi="100" ki="100" addPlayerAsHostile="true"/>
          <CharacterBaseController considerDistanceToCamera="false"/><CharacterAudioController/>
        </Object>)",
                                  HERO_FIELD, HERO));
    world.RunFor(0.5s);
    // The level is a new one, so the pointer that SetUp stored must be looked up again.
    hero = &ComponentAt<PlayerController>("Hero");
    const float scale = Screen::Height() / UiRoot::LAYOUT_HEIGHT;
    // Offsets count from the lower right corner in layout pixels. At 1920 by 1080, {-118, 118}
    // lands on (1743, 177).
    const auto button = [&](Vec2 offset) { return Vec2{Screen::Width() + offset.x * scale, offset.y * scale}; };

    input.Tap(button({-118, 118}));
    world.RunFor(0.5s);
    EXPECT_TRUE(hero->getPlayerComponent()->HasLockTarget());

    input.FingerDown(0, button({-268, 96}));
    world.RunFor(0.3s);
    EXPECT_TRUE(hero->IsDefending());
    input.FingerUp(0, button({-268, 96}));
    world.RunFor(0.3s);
    EXPECT_FALSE(hero->IsDefending());

    // Health below zero stands for a dead hero; the same press that raised the guard above must
    // now do nothing.
    hero->getPlayerComponent()->SetHealth(-1);
    input.FingerDown(0, button({-268, 96}));
    world.RunFor(0.3s);
    EXPECT_FALSE(hero->IsDefending());
    input.FingerUp(0, button({-268, 96}));
}

}  // namespace
