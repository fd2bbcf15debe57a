#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "playthrough/aioi_road.h"
#include "playthrough/bamboo_road.h"

namespace {

/// After every frame, how far the hero and each standing enemy are inside each other, against the room that their
/// agents keep. A fallen figure's agent is switched off, and the living may stand on him.
class Closeness : public Component {
public:
    static constexpr float TOLERANCE = 0.03f;  // m

    int overlaps = 0;   // frames
    float deepest = 0;  // m
    std::string deepestWhen;

private:
    static std::string StateOf(AbstractCharacterController& body) {
        std::string state;
        const auto add = [&](bool is, std::string_view name) {
            if (is) state += fmt::format(" {}", name);
        };
        add(body.IsAttacking(), "attacking");
        add(body.IsDodging(), "dodging");
        add(body.IsTakingHit(), "hit");
        add(body.IsStunned(), "stunned");
        add(body.IsParrying(), "parrying");
        add(body.IsDefending(), "guarding");
        add(body.IsInSpecialAttack(), "special");
        add(body.IsInAutoMove(), "walking");
        add(body.animator->applyRootMotion, "root motion");
        add(!body.navMeshAgent->IsEnabled(), "agent off");
        add(!body.navMeshAgent->drivesPosition, "position undriven");
        return state;
    }

    void OnLateFrame() override {
        const Ref<PlayerController> hero = PlayerController::instance;
        if (!hero || PlayerComponent::instance->IsDead()) return;
        bool overlap = false;
        for (const Ref<EnemyComponent>& enemy : Scenes::FindAll<EnemyComponent>()) {
            if (enemy->IsDead()) continue;
            const float depth = hero->navMeshAgent->radius + enemy->GetComponent<NavAgent>()->radius -
                                Distance(Flat(hero->GetTransform().Position()), Flat(enemy->GetTransform().Position()));
            if (depth <= TOLERANCE) continue;
            overlap = true;
            if (depth <= deepest) continue;
            deepest = depth;
            AbstractCharacterController& body = *enemy->GetComponent<CharacterBaseController>();
            deepestWhen = fmt::format("{:.2f} m at {:.2f} s; the hero:{}; {}:{}", depth, Time::Now(), StateOf(*hero),
                                      enemy->GetObject().name, StateOf(body));
        }
        overlaps += overlap;
    }
};

/// Real fights, by a player's hands, watched for the hero and a foe standing inside each other.
class CloseCombatPlaythrough : public AioiRoad, public BambooRoad {
protected:
    Ref<Closeness> Watch() { return Hero().GetObject().AddComponent<Closeness>(); }
};

TEST_F(CloseCombatPlaythrough, TheStragglersOfTheBambooRoadAndTheHeroKeepApart) {
    Launch("--scene Level_A_Intro --seed 7");
    WaitForScene("Level_A_Intro");
    const Ref<Closeness> watch = Watch();
    // The staged lessons with both stragglers, and the last two in earnest.
    WalkIntoTheOpening();
    LockOnAndCut();
    GuardAndCutDown();
    ParryDodgeAndCutDown();
    WatchTheGateOpen();
    PrayAndFightTheLastTwo();
    EXPECT_EQ(watch->overlaps, 0) << watch->deepestWhen;
}

TEST_F(CloseCombatPlaythrough, TheFiveOfTheAioiCampAndTheHeroKeepApart) {
    Launch("--scene Level_001 --seed 7");
    WaitForScene("Level_001");
    Wait(1s);
    PrayAtTheRoadShrine();
    const Ref<Closeness> watch = Watch();
    FightTheCamp();
    EXPECT_EQ(watch->overlaps, 0) << watch->deepestWhen;
}

}  // namespace
