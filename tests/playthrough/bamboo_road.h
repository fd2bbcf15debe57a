#pragma once

#include "game/core/game_manager.h"
#include "game/level_objects/routes/arrow_checkpoints.h"
#include "game/ui/framework/tutorial/gesture_components.h"
#include "playthrough/road_fight.h"

/// The Bamboo Road, the level between the opening and the castle, played as a new player plays it: by what its side
/// panels and hands ask. Each stage begins where the one before it ends.
class BambooRoad : public virtual RoadFight {
protected:
    static bool InCinematic() { return GameManager::GetGameplayState() == GameplayState::CINEMATIC; }
    static Ref<EnemyComponent> Straggler(std::string_view name) {
        return Scenes::FindObject(name)->GetComponent<EnemyComponent>();
    }
    /// Whether a hand of that kind is on the screen.
    template <class Hand>
    static bool HandShows() {
        return std::ranges::any_of(Scenes::FindAll<Hand>(), [](const Ref<Hand>& hand) { return hand->isOnScreen; });
    }
    void WaitForPanel(std::string_view words, Duration limit = 20s) {
        WaitForText(words, limit);
        Wait(0.5s);
        Screenshot(words);
    }
    /// The next page of the side panel, by its button.
    void TurnThePanel() { Tap("Text/Next"); }

    /// Taps the ground on the way that the arrow at his feet points, again and again until the condition holds.
    void FollowTheArrowUntil(std::string_view what, const std::function<bool()>& condition) {
        for (int step = 0; step < 30 && !condition(); ++step) {
            const Ref<ArrowCheckpoint> checkpoint = ArrowController::instance->CurrentArrowCheckpoint();
            if (!checkpoint) throw std::runtime_error("the arrow points nowhere");
            const Vec3 way = Flat(checkpoint->arrowPointReference->Position() - HeroAt());
            if (const std::optional<Vec3> target = TapsTowards(HeroAt() + way * std::min(1.0f, 10 / Length(way)))) {
                TapToWalk(*target);
            }
            if (world->RunUntil(condition, 2s)) return;
        }
        WaitUntil(what, condition, 1s);
    }

    /// The first steps with the walking panel, paged through, up the road into the opening scene; answers when he
    /// is free again.
    void WalkIntoTheOpening() {
        WaitForPanel("Tap the ground to walk there");
        TurnThePanel();
        WaitForPanel("W A S D");
        TurnThePanel();
        WalkUpTheRoadUntil("the opening begins", InCinematic);
        WaitForText("Smoke over Zud");
        Screenshot("the opening");
        WaitUntil("he is free again", [] { return !InCinematic(); }, 30s);
    }

    /// Behind the old man to the first clearing, where its straggler comes at him; he locks on and cuts twice.
    void LockOnAndCut() {
        WalkUpTheRoadUntil("the first straggler's scene begins", InCinematic);
        const Ref<EnemyComponent> genzo = Straggler("StragglerA");
        WaitForPanel("Your purse, boy!");
        WaitForPanel("Tap the bandit");
        EXPECT_TRUE(Sheet().lockHealthAtMinValue);
        WaitUntil("the hand shows", [] { return HandShows<LockGestureComponent>(); });
        TapOn(genzo);
        WaitUntil("he locks on", [&] { return Sheet().HasLockTargetOf(genzo); }, 2s);
        WaitForPanel("Swipe across the screen");
        SwipeAcross();
        WaitUntil("he cuts", [] { return Hero().IsAttacking(); }, 2s);
        WaitForPanel("Eight ways to cut");
        SwipeAcross();
        WaitUntil("he cuts again", [] { return Hero().IsAttacking(); }, 2s);
        Screenshot("a cut");
    }

    /// The guard: the first blow he lets land, and the straggler swings again, until one is guarded; then in earnest,
    /// until the straggler falls.
    void GuardAndCutDown() {
        const Ref<EnemyComponent> genzo = Straggler("StragglerA");
        WaitForPanel("Keep your finger on Renzo");
        WaitUntil("the straggler swings", [&] { return Body(genzo).IsAttacking(); }, 10s);
        WaitUntil("the blow is over", [&] { return !Body(genzo).IsAttacking(); }, 5s);
        // The floor holds him up however often he is hit in the lesson.
        EXPECT_GE(Sheet().health, 40);
        WaitUntil("the straggler swings again", [&] { return Body(genzo).IsAttacking(); }, 10s);
        WaitUntil("the blow is over", [&] { return !Body(genzo).IsAttacking(); }, 5s);
        const Vec2 onHim = *HoldOnHim();
        input->FingerDown(0, onHim);
        WaitUntil("he guards", [] { return Hero().IsDefending(); }, 2s);
        WaitUntil("the straggler swings", [&] { return Body(genzo).IsAttacking(); }, 10s);
        Screenshot("guarded");
        WaitUntil("the blow is over", [&] { return !Body(genzo).IsAttacking(); }, 5s);
        input->FingerUp(0, onHim);
        WaitForText("Cut him down!", 15s);
        WaitUntil("he is free again", [] { return !InCinematic(); }, 5s);
        EXPECT_FALSE(Sheet().lockHealthAtMinValue);
        FightOff({genzo}, 60s);
        if (!genzo->IsDead()) throw std::runtime_error("the first straggler still stands");
        Screenshot("the first straggler down");
    }

    /// On by the arrow to the second clearing: its straggler swings until he is parried as his sign flashes, and
    /// again until a blow finds nobody there; then he is cut down too.
    void ParryDodgeAndCutDown() {
        WaitUntil("he leaves his stance", [] { return !Sheet().HasLockTarget(); }, 5s);
        WaitUntil("the arrow shows", [] { return ArrowController::instance->IsShowingArrow(); }, 5s);
        Screenshot("the arrow");
        FollowTheArrowUntil("the second straggler's scene begins", InCinematic);
        const Ref<EnemyComponent> tetsu = Straggler("StragglerB");
        WaitForPanel("try a real blade");
        WaitForPanel("When the sign flashes over him");
        for (int blow = 0; blow < 4 && !Shows("Strike at once after a parry"); ++blow) {
            WaitUntil("his sign flashes", [&] { return ParrySignOf(tetsu).has_value(); }, 10s);
            Screenshot("the sign");
            input->Tap(*ParrySignOf(tetsu));
            (void)world->RunUntil([] { return Shows("Strike at once after a parry"); }, 4s);
        }
        WaitForPanel("Strike at once after a parry");
        WaitForPanel("Tap twice quickly");
        for (int blow = 0; blow < 4 && !Shows("Dodge the blows too heavy"); ++blow) {
            // As the blade comes down, a leap to one side.
            WaitUntil("his blade comes down", [&] { return tetsu->CanReceivePerfectParry(); }, 10s);
            input->DoubleTap(PlaceOf(*AsideFrom(tetsu)));
            (void)world->RunUntil([] { return Shows("Dodge the blows too heavy"); }, 4s);
        }
        WaitForPanel("Dodge the blows too heavy");
        WaitUntil("he is free again", [] { return !InCinematic(); }, 15s);
        FightOff({tetsu}, 60s);
        if (!tetsu->IsDead()) throw std::runtime_error("the second straggler still stands");
        Screenshot("the second straggler down");
    }

    /// The old man slides the gate open, and Renzo walks through.
    void WatchTheGateOpen() {
        const Ref<SceneObject> blocker = Scenes::FindObject("Blocker");
        WaitForText("The castle road lies beyond", 30s);
        Screenshot("the gate opens");
        WaitUntil("the gate is open", [&] { return !blocker->IsActiveInHierarchy(); }, 10s);
        Wait(1s);
        Screenshot("through the gate");
        WaitUntil("he is free again", [] { return !InCinematic(); }, 20s);
        Screenshot("inside the gate");
    }

    /// Through the gate, a prayer at the shrine there, and the last two stragglers fought off.
    void PrayAndFightTheLastTwo() {
        FollowTheArrowUntil("he comes up to the shrine", [] { return Shows("Tap the shrine to pray"); });
        WaitForPanel("Tap the shrine to pray");
        TurnThePanel();
        const Vec3 shrine = Scenes::FindObject("Shrine")->GetTransform().Position();
        WalkTowardsUntil(*Scenes::FindObject("Shrine"), "he nears the shrine",
                         [&] { return Distance(HeroAt(), shrine) < 4; });
        WaitUntil("the shrine is in view", [&] { return Hero().IsStopped() && Reachable(shrine + Vec3(0, 1.2f, 0)); });
        Tap(shrine + Vec3(0, 1.2f, 0));
        WaitForText("Checkpoint reached", 8s);
        Screenshot("praying");
        FollowTheArrowUntil("the last two step out", [] { return Enemies().size() >= 2; });
        FightOff(Enemies(), 120s);
        if (Sheet().IsDead()) throw std::runtime_error("the last two cut him down");
    }

    /// The road's end: he walks on through the shrine gate, the victory window counts what he won, and Continue
    /// takes him to the castle.
    void OnToTheCastle() {
        WaitForText("The castle is over the next hill", 20s);
        Screenshot("the road's end");
        WaitForTheStars();
        EXPECT_TRUE(Shows("Cut down the four stragglers"));
        ContinueFromTheVictory();
        WaitForScene("Level_A_ZudCastle", 30s);
        Wait(1.5s);
        Screenshot("castle");
    }

    /// From the first steps to the castle.
    void PlayTheBambooRoad() {
        WalkIntoTheOpening();
        LockOnAndCut();
        GuardAndCutDown();
        ParryDodgeAndCutDown();
        WatchTheGateOpen();
        PrayAndFightTheLastTwo();
        OnToTheCastle();
    }
};
