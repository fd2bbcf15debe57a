/*
 * Plays the hero's fall and his return through a rewarded advertisement. A prayer sets the
 * checkpoint first, then he falls in the camp, and the revival is judged by where he stands and
 * what health he has.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/controllers/anim_hashes.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "playthrough/playthrough.h"

namespace {

class AdContinuePlaythrough : public Playthrough {
protected:
    // Dereferences the singleton on each call, so it needs a loaded level with a hero in it.
    static PlayerController& Hero() { return *PlayerController::instance; }
    static Vec3 HeroAt() { return Hero().GetTransform().Position(); }
};

TEST_F(AdContinuePlaythrough, CutDownInTheCampHeWatchesTheAdAndComesBackAtTheShrine) {
    Launch("--scene Level_001");
    WaitForScene("Level_001");
    Wait(1s);
    // He prays at the road's shrine, below the camp.
    Hero().navMeshAgent->Warp({-4.5f, 0, -50});
    Wait(3s);
    Tap(Vec3{-10.5f, 1.2f, -44});
    // The tapped spot lies about 8.5 m from where he was put, so the limit has to cover his walk
    // there too.
    WaitUntil("he prays", [] { return Hero().GetComponent<Animator>()->GetBool(AnimHashes::Praying); }, 8s);
    WaitForText("Checkpoint reached", 1s);
    WaitUntil("the prayer ends", [] { return GameManager::GetGameplayState() == GameplayState::NORMAL; }, 6s);

    // Weak as a reed, he walks into the camp's men.
    PlayerComponent::instance->health = 1;
    Hero().navMeshAgent->Warp({-6, 0, -10});
    WaitUntil("he falls", [] { return PlayerComponent::instance->IsDead(); }, 120s);
    WaitForText("after a short film", 4s);
    Screenshot("fallen");

    Tap("Choices/Watch");
    WaitForText("Rewarded advertisement", 3s);
    Screenshot("advertisement");
    EXPECT_TRUE(Shows("nothing is fetched"));

    WaitUntil("he is back on his feet", [] { return !Hero().IsDying() && !Shows("after a short film"); }, 8s);
    Wait(2s);
    EXPECT_FALSE(Shows("Rewarded advertisement"));
    // The camp spot at z -10 is over 31 m away, so rising where he fell fails here.
    EXPECT_LT(Distance(HeroAt(), {-6.7f, 0, -41.4f}), 1.0f);
    // He fell from a health of 1, so this proves some was restored.
    EXPECT_GT(PlayerComponent::instance->health, 1);
    Screenshot("revived");
}

}  // namespace
