#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/transform.h"
#include "game/ui/framework/hud_manager.h"
#include "game/ui/framework/ui_hud_window.h"
#include "support/world_test.h"

namespace {

/// The testers' yard keeps to a level's drawing budget, with its panel open over it.
TEST(SandboxTest, EveryViewOfTheYardKeepsToTheBudget) {
    TestWorld world;
    world.LoadScene("Sandbox_Level_1");
    world.RunFrames(2);
    HudManager::instance->Window()->ButtonHackOnClick();
    world.RunFrames();
    RenderSystem& render = world.Get<RenderSystem>();
    Transform& camera = Camera::Main()->GetTransform();
    DrawStatistics most;
    for (const Vec3 stand : {Vec3{0, 0, -18}, Vec3{0, 0, -8}, Vec3{0, 0, 6}}) {
        for (int heading = 0; heading < 360; heading += 45) {
            const Vec3 ahead = Euler(0, static_cast<float>(heading), 0) * WORLD_FORWARD;
            camera.SetPosition(stand - ahead * 7.0f + Vec3{0, 4.5f, 0});
            camera.LookAt(stand + Vec3{0, 1.5f, 0});
            world.PrepareToDraw();
            render.Draw();
            render.Draw();  // past the frame that redraws the sun's shadows
            const DrawStatistics drawn = render.Statistics();
            EXPECT_LE(drawn.drawCalls, 150) << "from " << stand.z << " facing " << heading;
            EXPECT_LE(drawn.triangles, 30'000) << "from " << stand.z << " facing " << heading;
            most = {std::max(most.drawCalls, drawn.drawCalls), std::max(most.triangles, drawn.triangles)};
        }
    }
    std::cout << "[ yard ] the most of 24 views: " << most.drawCalls << " draw calls, " << most.triangles
              << " triangles\n";
}

}  // namespace
