/*
 * Checks the steps that decide which inputs work during a cinematic, and the step that waits until
 * the hero locks onto a given bandit. Simple setters are run from a table and read back from the
 * listener or the bandit. The waits are tested with real taps, projected through a fixed camera
 * onto the bandits' tap colliders. A wait lends the player permission to lock on and takes it back
 * when it ends, so the tests follow both the lock and the listener's canLockEnemyInCinematic flag.
 */
#include "game/scripting/steps/input_steps.h"

#include "engine/render/camera.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/input_camera/hero_field.h"
#include "game/input_camera/input/touch_move_listener.h"
#include "game/scripting/steps_test.h"

namespace {

/// A bandit whose tap collider finds him as its parent.
std::string TappableBandit(std::string_view name, std::string_view position) {
    // The sphere's centre lies 1 above the bandit's position, the same height TapOn aims at; if
    // one is moved, the other has to follow.
    return BanditFigure({.name = name, .position = position, .children = R"(
        <Object name="Tap" tag="Enemy" layer="ClickableInvisible">
          <SphereCollider radius="0.8" center="0 1 0"/><TapReceiver characterComponent=".."/>
        </Object>)"});
}

/// The hero with his touch input under a fixed camera, two bandits before him that a tap can lock onto, and the steps
/// a test gives.
class InputStepsTest : public StepsTest {
protected:
    // Half a second passes before the components are fetched. The references are fetched anew on
    // each load, since a test may load the scene more than once.
    void Load(std::string_view steps) {
        world.LoadObjects(fmt::format(R"({}{}
            <Object name="Eye" tag="MainCamera" position="0 9 -12" rotation="35 0 0"><Camera/></Object>
            <Object template="managers/touch_input"/>{}{}{})",
                                      HERO_FIELD, HERO, TappableBandit("Bandit", "2 0 5"),
                                      TappableBandit("Other", "-2 0 5"), steps));
        world.RunFor(0.5s);
        listener = TouchMoveListener::instance.Get();
        hero = ComponentAt<PlayerComponent>("Hero");
        bandit = ComponentAt<EnemyComponent>("Bandit");
        other = ComponentAt<EnemyComponent>("Other");
    }

    void TapOn(const CharacterComponent& character) {
        // The point is projected to the screen and its depth dropped. The tap then gets half a
        // second to take effect before the test reads the lock.
        input.Tap(Vec2(Camera::Main()->WorldToScreenPoint(character.GetTransform().Position() + Vec3{0, 1, 0})));
        world.RunFor(0.5s);
    }

    TouchMoveListener* listener = nullptr;
    Ref<PlayerComponent> hero;
    Ref<EnemyComponent> bandit;
    Ref<EnemyComponent> other;
};

TEST_F(InputStepsTest, EachSetterWritesItsFlagWhichStaysAsWrittenAcrossCinematics) {
    // One row per step kind: the attribute that carries the value, any further attribute naming
    // its target, and a way to read the flag back. The attribute and the flag it writes can differ
    // in name, as the dodge row shows.
    struct Setter {
        std::string_view kind;
        std::string_view field;
        std::string_view target;
        std::function<bool()> read;
    };
    const std::vector<Setter> setters{
        {"CanPlayerResponseAllInputsGameAction", "canPlayerRespondeAllInputsOnCinematic", "",
         [this] { return listener->canPlayerRespondeAllInputsOnCinematic; }},
        {"CanPlayerResponseBlockInputGameAction", "canResponseBlockInputInCinematic", "",
         [this] { return listener->canResponseBlockInputInCinematic; }},
        {"CanPlayerResponseDodgeInputGameAction", "canPlayerResponseDodgeInput", "",
         [this] { return listener->canResponseDodgeInputInCinematic; }},
        {"CanPlayerResponseParryInputGameAction", "canResponseParryInputInCinematic", "",
         [this] { return listener->canResponseParryInputInCinematic; }},
        {"CanDodgeOverParryGameAction", "canDodgeOverParry", R"(enemyComponent="/Bandit")",
         [this] { return bandit->canDodgeOverParry; }},
        {"CanDetectEnemyOnCinematicGameAction", "canDetectEnemyOnCinematic", R"(characterComponent="/Bandit")",
         [this] { return bandit->canDetectEnemyOnCinematic; }},
        {"ParryAllAttacksGameAction", "parryAllAttacks", R"(characterComponent="/Bandit")",
         [this] { return bandit->parryAllAttacksOnCinematic; }},
        {"UseParryIconGameAction", "useUiParryIcon", R"(characterComponent="/Bandit")",
         [this] { return bandit->GetUseUiParryIcon(); }},
    };
    std::string steps;
    for (const Setter& each : setters) {
        // Makes two steps per row, named by kind and value, such as
        // "ParryAllAttacksGameActiontrue".
        for (const bool value : {true, false}) {
            steps += fmt::format(R"(<Object name="{0}{2}"><GameAction/><{0} {1}="{2}" {3}/></Object>)", each.kind,
                                 each.field, value, each.target);
        }
    }
    Load(steps);
    GameManager::instance->StartCinematic();
    for (const Setter& each : setters) {
        // True is written first and false after it, so a setter that did nothing would fail one of
        // the two checks whatever the flag held before.
        for (const bool value : {true, false}) {
            const std::string step = fmt::format("{}{}", each.kind, value);
            Activate(step);
            EXPECT_EQ(DoneCount(step), 1) << step;
            EXPECT_EQ(each.read(), value) << step;
        }
    }

    // The gate reads the permission in every cinematic until a step writes it off.
    Activate("CanPlayerResponseBlockInputGameActiontrue");
    // The loop left this flag false, and the step just activated set it again. The gate also needs
    // a running cinematic: it closes at the stop and opens at the next start without another step.
    EXPECT_TRUE(listener->CanResponseBlockInputInCinematic());
    GameManager::instance->StopCinematic();
    EXPECT_FALSE(listener->CanResponseBlockInputInCinematic());
    GameManager::instance->StartCinematic();
    EXPECT_TRUE(listener->CanResponseBlockInputInCinematic());
}

constexpr std::string_view WAITS = R"(
    <Object name="WaitBandit"><GameAction/><WaitLockEnemyGameAction characterComponent="/Bandit"/></Object>
    <Object name="WaitOther"><GameAction/><WaitLockEnemyGameAction characterComponent="/Other"/></Object>)";

TEST_F(InputStepsTest, AWaitForALockLetsThePlayerLockOnInACinematicAndEndsOnTheAwaitedOne) {
    Load(WAITS);
    GameManager::instance->StartCinematic();
    // With no wait active, the tap reaches the bandit but must not lock. This is the baseline for
    // the taps below.
    TapOn(*bandit);
    EXPECT_FALSE(hero->HasLockTarget()) << "no locking in a cinematic";

    Activate("WaitBandit");
    EXPECT_TRUE(listener->canLockEnemyInCinematic);
    // The permission covers locking in general, so the hero does lock onto the other bandit, but
    // the wait continues because he is not the awaited one.
    TapOn(*other);
    EXPECT_TRUE(hero->HasLockTargetOf(other));
    EXPECT_EQ(DoneCount("WaitBandit"), 0);
    TapOn(*bandit);
    EXPECT_TRUE(hero->HasLockTargetOf(bandit));
    EXPECT_EQ(DoneCount("WaitBandit"), 1);
    EXPECT_FALSE(listener->canLockEnemyInCinematic);

    // The permission went with the wait, so this tap changes neither the lock nor the count.
    TapOn(*other);
    EXPECT_TRUE(hero->HasLockTargetOf(bandit));
    EXPECT_EQ(DoneCount("WaitBandit"), 1);

    // A tap on the one he is locked onto already locks nothing: the wait goes on until he locks away and back.
    Activate("WaitBandit");
    TapOn(*bandit);
    EXPECT_EQ(DoneCount("WaitBandit"), 1);
    TapOn(*other);
    TapOn(*bandit);
    EXPECT_EQ(DoneCount("WaitBandit"), 2);
}

TEST_F(InputStepsTest, ASecondWaitStartedAsTheFirstEndsKeepsItsPermissionAndItsEar) {
    Load(WAITS);
    GameManager::instance->StartCinematic();
    const Ref<GameAction> second = ComponentAt<GameAction>("WaitOther");
    Activate("WaitBandit");
    // The second wait starts inside the first one's done report. The first must therefore have
    // given up its permission and its listening before it reports; done afterwards, that would
    // take away what the second has just set up.
    ComponentAt<GameAction>("WaitBandit").OnDone.Add([second](Ref<GameAction>) { second->Activate(); });
    TapOn(*bandit);
    EXPECT_EQ(DoneCount("WaitBandit"), 1);
    EXPECT_TRUE(second->IsActivated());
    EXPECT_TRUE(listener->canLockEnemyInCinematic);
    TapOn(*other);
    EXPECT_FALSE(second->IsActivated());
    EXPECT_TRUE(hero->HasLockTargetOf(other));
    EXPECT_FALSE(listener->canLockEnemyInCinematic);
}

TEST_F(InputStepsTest, AWaitForALockEndsOnceAndTakesThePermissionBackWhenTheAwaitedOneFallsOrIsGone) {
    for (const bool destroyed : {false, true}) {
        // Both rounds use the same step names, so what was counted in the first must be dropped
        // before the scene is loaded again.
        ForgetSteps();
        Load(WAITS);
        GameManager::instance->StartCinematic();
        const Ref<GameAction> step = ComponentAt<GameAction>("WaitBandit");
        Activate("WaitBandit");
        if (destroyed) {
            Destroy(bandit->GetObject());
        } else {
            // One point more than his health makes sure that a single blow fells him.
            bandit->DealDamage(bandit->health + 1, {}, false);
        }
        // A few frames let the step notice that its target has fallen or is gone.
        world.RunFrames(3);
        EXPECT_EQ(DoneCount("WaitBandit"), 1) << destroyed;
        EXPECT_FALSE(step->IsActivated()) << destroyed;
        EXPECT_FALSE(listener->canLockEnemyInCinematic) << destroyed;

        // Nothing of it is left listening.
        TapOn(*other);
        // Without the permission, a tap on the bandit who is still standing locks nothing.
        EXPECT_FALSE(hero->HasLockTarget()) << destroyed;
        // Now the test grants the permission itself, so that a lock really happens. The count
        // staying at 1 then shows that the ended wait no longer hears it.
        listener->canLockEnemyInCinematic = true;
        TapOn(*other);
        EXPECT_TRUE(hero->HasLockTargetOf(other)) << destroyed;
        EXPECT_EQ(DoneCount("WaitBandit"), 1) << destroyed;
    }
}

}  // namespace
