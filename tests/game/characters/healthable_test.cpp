/*
 * Pins down the arithmetic of the health and Ki pools by stepping exact numbers of frames, 60 to
 * the second. The fixture starts at 5 of 10 health and 100 of 100 Ki, and records the amounts
 * healed and the attackers reported. Tests compare the pools with these records and with the
 * counters of a small subclass. SetHealth and SetKi may leave a pool above its maximum until the
 * next frame, so the point at which frames run matters.
 */
#include "game/characters/healthable.h"

#include "support/world_test.h"

namespace {

/// Counts what the base tells its subclasses.
class Fighter : public Healthable {
public:
    int deaths = 0;
    int updates = 0;

private:
    // The base reaches these private overrides by virtual call; the tests read just the counters.
    void OnDeath() override { ++deaths; }
    void OnUpdate() override { ++updates; }
};

class HealthableTest : public WorldTest {
protected:
    // The members below are initialised before this body runs, so the fighter already exists when
    // the listeners are added.
    HealthableTest() {
        fighter->totalHealth = 10;
        fighter->health = 5;
        fighter->totalKi = 100;
        fighter->ki = 100;
        fighter->OnHealthAdded.Add(fighter, [this](float amount) { healed.push_back(amount); });
        fighter->OnDamageTaken.Add(fighter, [this](Ref<SceneObject> attacker) { attackers.push_back(attacker); });
    }

    Ref<Fighter> fighter = Make<Fighter>();
    std::vector<float> healed;
    std::vector<Ref<SceneObject>> attackers;
};

TEST_F(HealthableTest, RegeneratesOnceAFullPeriodHasPassed) {
    world.RunFrames(60);  // exactly 1 s: not yet
    EXPECT_FLOAT_EQ(fighter->GetHealth(), 5);
    // The timer has to exceed one second, so the tick of 0.1 falls on frame 61, and the next one
    // 61 frames later: 60 + 1 + 61 = 122 updates.
    world.RunFrames();
    EXPECT_FLOAT_EQ(fighter->GetHealth(), 5.1f);
    EXPECT_EQ(healed, std::vector<float>{0.1f});
    world.RunFrames(61);
    EXPECT_FLOAT_EQ(fighter->GetHealth(), 5.2f);
    EXPECT_EQ(fighter->updates, 122);

    // The last tick fills up, and reports what it was asked to add.
    fighter->health = 9.95f;
    healed.clear();
    world.RunFrames(61);
    // 9.95 + 0.1 stops at 10, so 0.05 is gained while the listener hears 0.1.
    EXPECT_FLOAT_EQ(fighter->GetHealth(), 10);
    EXPECT_EQ(healed, std::vector<float>{0.1f});
}

TEST_F(HealthableTest, KiTicksAloneWhileHealthIsFull) {
    fighter->health = 10;
    fighter->ki = 50;
    fighter->regenKi = 4;
    world.RunFrames(61);
    // One tick adds regenKi: 50 + 4. Full health gets no tick and sends no signal.
    EXPECT_FLOAT_EQ(fighter->GetKi(), 54);
    EXPECT_TRUE(healed.empty());

    // With both full the timer runs on, so the next loss is answered in the very next frame.
    fighter->ki = 100;
    world.RunFor(3s);
    fighter->SubtractHealth(1);
    world.RunFrames();
    // 10 - 1 + 0.1, after a single frame instead of a new full period.
    EXPECT_FLOAT_EQ(fighter->GetHealth(), 9.1f);
}

TEST_F(HealthableTest, AFrameClampsBothPoolsToTheirMaximum) {
    fighter->SetHealth(40);
    fighter->SetKi(400);
    // The setter stores 40 as given; the clamp to 10 is the work of the frame that follows.
    EXPECT_FLOAT_EQ(fighter->GetHealth(), 40);
    world.RunFrames();
    EXPECT_FLOAT_EQ(fighter->GetHealth(), 10);
    EXPECT_FLOAT_EQ(fighter->GetKi(), 100);
    EXPECT_FLOAT_EQ(fighter->GetHealthProportion(), 1);
}

TEST_F(HealthableTest, DamageKillsOnlyBelowZero) {
    const Ref<SceneObject> attacker = SceneObject::Create("Bandit");
    // A blow of zero is no blow: the fighter stays flawless and the listeners hear nothing.
    fighter->DealDamage(0, attacker, false);
    EXPECT_TRUE(fighter->isFlawless);
    EXPECT_TRUE(attackers.empty());

    // 5 - 5 is exactly 0, which still counts as alive; the next half point goes below zero and
    // kills.
    fighter->DealDamage(5, attacker, false);
    EXPECT_FLOAT_EQ(fighter->GetHealth(), 0);
    EXPECT_FALSE(fighter->IsDead());
    EXPECT_FALSE(fighter->isFlawless);
    EXPECT_EQ(fighter->deaths, 0);

    fighter->DealDamage(0.5f, {}, false);
    EXPECT_TRUE(fighter->IsDead());
    EXPECT_EQ(fighter->deaths, 1);
    // The blow of zero is missing from the list, while the one without an attacker is recorded as
    // an empty reference.
    EXPECT_EQ(attackers, (std::vector<Ref<SceneObject>>{attacker, {}}));

    // Nobody keeps the dead from dying again: callers ask first.
    fighter->DealDamage(1, {}, false);
    EXPECT_EQ(fighter->deaths, 2);
}

TEST_F(HealthableTest, NegativeDamageIsRefused) {
    fighter->DealDamage(-5, {}, false);
    // The refusal is logged once, and health, flawlessness and listeners remain untouched.
    EXPECT_EQ(log.TakeErrors("[Heathable] Damage cannot be negative!"), 1);
    EXPECT_FLOAT_EQ(fighter->GetHealth(), 5);
    EXPECT_TRUE(fighter->isFlawless);
    EXPECT_TRUE(attackers.empty());
}

TEST_F(HealthableTest, TheLockKeepsHealthAtItsFloor) {
    fighter->lockHealthAtMinValue = true;
    fighter->healthLockMinValue = 1;
    fighter->health = 3;
    // 3 - 10 is held at the floor of 1. The listeners still hear of the blow, but death does not
    // follow.
    fighter->DealDamage(10, {}, false);
    EXPECT_FLOAT_EQ(fighter->GetHealth(), 1);
    EXPECT_EQ(attackers.size(), 1u);
    EXPECT_EQ(fighter->deaths, 0);
    fighter->SubtractHealth(5);
    EXPECT_FLOAT_EQ(fighter->GetHealth(), 1);
    // A negative heal is held by the floor as well, so it is no way round the lock.
    fighter->AddHealth(-4);
    EXPECT_FLOAT_EQ(fighter->GetHealth(), 1);
}

TEST_F(HealthableTest, AListenerThatHealsSavesTheCharacter) {
    // Death is decided after the listeners have run: 5 - 50 leaves -45, this one sets 1, and
    // OnDeath is not called.
    fighter->OnDamageTaken.Add(fighter, [this](Ref<SceneObject>) { fighter->SetHealth(1); });
    fighter->DealDamage(50, {}, false);
    EXPECT_EQ(fighter->deaths, 0);
}

TEST_F(HealthableTest, KiIsSpentToZeroAndRecoveredByItsFactor) {
    fighter->ki = 20;
    fighter->SubtractKi(50);
    EXPECT_FLOAT_EQ(fighter->GetKi(), 0);
    fighter->kiRecoverFactor = 0.5f;
    // The factor halves the gain to 5; the call without it then adds the whole 10 for 15.
    fighter->AddKi(10);
    EXPECT_FLOAT_EQ(fighter->GetKi(), 5);
    fighter->AddKiWithoutRecoverFactor(10);
    EXPECT_FLOAT_EQ(fighter->GetKi(), 15);
    // Unlike SetKi, this stops at the maximum at once, with no frame run.
    fighter->AddKi(1000);
    EXPECT_FLOAT_EQ(fighter->GetKi(), 100);
}

TEST_F(HealthableTest, TheDeadAreNeitherHealedNorClampedButStillUpdated) {
    // Below zero the fighter is dead, so neither pool is touched for 3 s, not even the Ki far
    // above its maximum; the 180 updates go on.
    fighter->health = -1;
    fighter->ki = 500;
    world.RunFor(3s);
    EXPECT_FLOAT_EQ(fighter->GetHealth(), -1);
    EXPECT_FLOAT_EQ(fighter->GetKi(), 500);
    EXPECT_EQ(fighter->updates, 180);
    EXPECT_TRUE(healed.empty());
}

TEST_F(HealthableTest, FallingIntoADeathAreaKills) {
    // Even an UNLIMITED amount is a single death.
    fighter->DealDamage(UNLIMITED, {}, true);
    EXPECT_TRUE(fighter->IsDead());
    EXPECT_EQ(fighter->deaths, 1);
}

}  // namespace
