#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/transform.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/hud/ui_hud_window.h"
#include "support/view_budget.h"
#include "support/world_test.h"

namespace {

/// The testers' yard keeps to a level's drawing budget, with its panel open over it.
TEST(SandboxTest, EveryViewOfTheYardKeepsToTheBudget) {
    TestWorld world;
    world.LoadScene("Sandbox_Level_1");
    world.RunFrames(2);
    HudManager::instance->Window()->ButtonHackOnClick();
    world.RunFrames();
    SweepViews(world, {Vec3{0, 0, -18}, Vec3{0, 0, -8}, Vec3{0, 0, 6}}).Report("yard");
}

}  // namespace
