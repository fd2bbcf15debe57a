// The chain of FX checkpoints along the hero's way, and the nightmare overlay that it eases.

#include "game/level_objects/routes/fx_checkpoints.h"

#include "engine/render/material.h"
#include "engine/ui/picture.h"
#include "game/ui/framework/ui_manager.h"
#include "support/fighters_field.h"
#include "support/hud_shots.h"
#include "support/world_test.h"

namespace {

using State = FXCheckpoint::FXCheckpointState;

/// A volume 6 wide and 1 deep across the way at `z`, facing on along +z.
std::string Gate(std::string_view name, float z, float value, std::string_view layer = "ArrowCheckpoint") {
    return fmt::format(R"(
        <Object name="{}" layer="{}" position="0 0 {}">
          <BoxCollider isTrigger="true" size="6 3 1" center="0 1.5 0"/><FXCheckpoint finalFXValue="{}"/>
        </Object>)",
                       name, layer, z, value);
}

/// The hero at the origin, heading up +z towards the gates, in a level whose overlay starts at nothing.
class FXCheckpointsTest : public WorldTest {
protected:
    void Load(std::string_view gates, std::string_view chain = "./*", std::string_view managers = "managers/level") {
        world.LoadObjects(fmt::format(R"(
            <Object template="{}"/>{}{}
            <Object name="Chain"><FXCheckpointManager fxCheckpoints="{}"/>{}</Object>
            <Object name="Overlay"><FXCheckpointController/></Object>)",
                                      managers, FLAT_GROUND, HeroFigure(R"(totalHealth="100" health="100")"), chain,
                                      gates));
        world.RunFrames(2);
        manager = FXCheckpointManager::instance;
        controller = ObjectAt("Overlay").GetComponent<FXCheckpointController>();
    }

    Ref<FXCheckpoint> Member(std::string_view name) const { return ObjectAt(name).GetComponent<FXCheckpoint>(); }

    void MoveHeroTo(float z) {
        ObjectAt("Hero").GetTransform().SetPosition({0, 0, z});
        world.RunFrames(2);
    }

    /// What the overlay shows once it has eased there.
    float Settled() {
        world.RunFor(2s);
        return controller->CurrentFxValue();
    }

    static SceneObject& Veil() { return Ui::UIManager::instance->nightmareTexture->GetObject(); }
    static float Intensity() { return Ui::UIManager::instance->nightmareTexture->material->GetFloat("_Intensity"); }

    Ref<FXCheckpointManager> manager;
    Ref<FXCheckpointController> controller;
};

const std::string THREE_GATES = fmt::format("{}{}{}", Gate("G1", 10, 0.3f), Gate("G2", 20, 0.6f), Gate("G3", 30, 1));

TEST_F(FXCheckpointsTest, TheOverlayGrowsFromGateToGateAndHoldsOnceTheLastIsReached) {
    Load(fmt::format("{}{}{}", Gate("G1", 10, 0.3f), Gate("G2", 20, 0.6f), Gate("G3", 30, 1)));
    // The first gate has nothing behind it, so its value is the target at once, however far away the hero is.
    EXPECT_EQ(manager->CurrentFXCheckpoint(), Member("Chain/G1"));
    EXPECT_EQ(Member("Chain/G1")->State(), State::CURRENT_TARGET);
    EXPECT_EQ(Member("Chain/G2")->State(), State::OPEN);
    EXPECT_FLOAT_EQ(controller->TargetFxValue(), 0.3f);
    EXPECT_NEAR(Settled(), 0.3f, 1e-3f);
    EXPECT_TRUE(Veil().IsActive());
    EXPECT_NEAR(Intensity(), 0.3f, 1e-3f);

    // Between two gates the target follows the hero's share of the way from the one to the other's near face.
    MoveHeroTo(10);
    EXPECT_EQ(manager->CurrentFXCheckpoint(), Member("Chain/G2"));
    EXPECT_EQ(Member("Chain/G1")->State(), State::CLOSED);
    MoveHeroTo(15);
    EXPECT_NEAR(controller->TargetFxValue(), 0.3f + (1 - 4.5f / 10) * 0.3f, 1e-4f);
    MoveHeroTo(20);
    MoveHeroTo(25);
    EXPECT_NEAR(controller->TargetFxValue(), 0.6f + (1 - 4.5f / 10) * 0.4f, 1e-4f);
    const float held = controller->TargetFxValue();

    MoveHeroTo(30);
    EXPECT_TRUE(log.Has("[FXCheckpointManager] All FX checkpoint done."));
    EXPECT_FALSE(manager->CurrentFXCheckpoint());
    EXPECT_EQ(Member("Chain/G3")->State(), State::CLOSED);
    MoveHeroTo(60);
    EXPECT_NEAR(Settled(), held, 1e-3f);
    EXPECT_FLOAT_EQ(controller->TargetFxValue(), held);
}

TEST_F(FXCheckpointsTest, AGateReachedBeforeTheOneAheadClosesThatOneAndAimsBeyond) {
    Load(THREE_GATES);
    MoveHeroTo(20);
    EXPECT_EQ(manager->CurrentFXCheckpoint(), Member("Chain/G3"));
    EXPECT_EQ(Member("Chain/G1")->State(), State::CLOSED);
    EXPECT_EQ(Member("Chain/G2")->State(), State::OPEN);
}

TEST_F(FXCheckpointsTest, AJumpBackIsUndoneByLeavingTheGateThroughItsBackOnly) {
    Load(THREE_GATES);
    MoveHeroTo(20);
    manager->SetAsNewCheckpoint(Member("Chain/G2"));
    EXPECT_EQ(manager->CurrentFXCheckpoint(), Member("Chain/G2"));
    EXPECT_EQ(Member("Chain/G3")->State(), State::OPEN);
    MoveHeroTo(23);  // out through its front
    EXPECT_EQ(manager->CurrentFXCheckpoint(), Member("Chain/G2"));

    MoveHeroTo(20);  // in again: G3 is the target
    manager->SetAsNewCheckpoint(Member("Chain/G1"));
    EXPECT_EQ(Member("Chain/G3")->State(), State::OPEN);
    EXPECT_EQ(Member("Chain/G2")->State(), State::CLOSED);
    MoveHeroTo(17);  // out through its back: as good as reaching it
    EXPECT_EQ(manager->CurrentFXCheckpoint(), Member("Chain/G3"));
    EXPECT_EQ(Member("Chain/G1")->State(), State::CLOSED);
}

TEST_F(FXCheckpointsTest, TheOverlayHidesWhenItEasesToNothingAndShowsAgainAsItRises) {
    Load(fmt::format("{}{}", Gate("Dark", 10, 0), Gate("Deep", 20, 0.5f)));
    world.RunFor(1s);
    EXPECT_FALSE(Veil().IsActive());
    MoveHeroTo(10);
    MoveHeroTo(15);
    EXPECT_GT(Settled(), 0.2f);
    EXPECT_TRUE(Veil().IsActive());
    // Farther back than the gate behind, the share falls below 0 and takes the overlay below nothing.
    MoveHeroTo(-5);
    EXPECT_LT(controller->TargetFxValue(), 0);
    EXPECT_LT(Settled(), 0);
    EXPECT_FALSE(Veil().IsActive());
    MoveHeroTo(15);
    EXPECT_GT(Settled(), 0.2f);
    EXPECT_TRUE(Veil().IsActive());
}

TEST_F(FXCheckpointsTest, AChainOfOneEasesToItsValueAndStaysThere) {
    Load(Gate("Only", 10, 0.4f));
    MoveHeroTo(10);
    EXPECT_TRUE(log.Has("[FXCheckpointManager] All FX checkpoint done."));
    MoveHeroTo(-20);
    EXPECT_NEAR(Settled(), 0.4f, 1e-3f);
}

TEST_F(FXCheckpointsTest, FaultsOfTheChainAreLoggedAndChangeNothing) {
    const std::string stray = R"(<Object name="Stray"><BoxCollider isTrigger="true"/><FXCheckpoint/></Object>)";
    Load(fmt::format("{}{}", Gate("G1", 10, 0.3f, "Default"), stray), "./G1, ./G1", "managers/common");
    EXPECT_TRUE(log.Has("[FXCheckpoint] Layer on this FXCheckpoint needs to be set as ArrowCheckpoint. Setting it."));
    EXPECT_EQ(ObjectAt("Chain/G1").layer, 27);
    EXPECT_TRUE(log.Has("[FXCheckpointManager] Trying to add duplicate FXCheckpoint on Dictionary."));
    EXPECT_EQ(log.TakeErrors("[ArrowController] Could not get Nightmare Texture."), 1);

    const Ref<FXCheckpoint> current = manager->CurrentFXCheckpoint();
    manager->SetAsNewCheckpoint(Member("Chain/Stray"));
    EXPECT_EQ(log.TakeErrors("[FXCheckpointManager] Could not find FX checkpoint given."), 1);
    EXPECT_EQ(manager->CurrentFXCheckpoint(), current);
    EXPECT_EQ(manager->GetDistanceToPreviousCheckpoint(Member("Chain/Stray")), 0);
    EXPECT_EQ(log.TakeErrors("[FXCheckpointManager] Could not find FX checkpoint given on dictionary."), 1);
    EXPECT_FALSE(manager->GetFXCheckpoint(2));
    EXPECT_EQ(log.TakeErrors("[FXCheckpointManager] Invalid index given: 2"), 1);
    manager->fxCheckpoints.clear();
    EXPECT_FALSE(manager->GetFXCheckpoint(0));
    EXPECT_EQ(log.TakeErrors("[FXCheckpointManager] No FXCheckpoints assigned! Can't get current one."), 1);
}

// Pictures of the nightmare closing in over the dream's level, for a person to judge.
TEST(NightmarePictures, TheVeilAtItsStrengths) {
    if (!HudShots::Wanted()) GTEST_SKIP();
    LoggedLines log;
    TestWorld world;
    HudShots shots(world, "Nightmare", 1280, 720);
    world.LoadScene("Level_X1_Nightmare");
    world.RunFor(1.5s);
    shots.Shoot("off");
    const Ref<Picture> veil = Ui::UIManager::instance->nightmareTexture;
    veil->GetObject().SetActive(true);
    for (const float strength : {0.3f, 0.6f, 1.0f}) {
        veil->material->SetFloat("_Intensity", strength);
        shots.Shoot(fmt::format("{:.1f}", strength));
    }
}

}  // namespace
