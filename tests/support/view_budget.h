#pragma once

#include <algorithm>
#include <iostream>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "support/world_test.h"

/// The most that a sweep of views drew: in the frames between the sun's shadow redraws, and in those that redraw them.
struct ViewBudget {
    DrawStatistics most;
    DrawStatistics mostWithShadows;
    int views = 0;

    /// Prints the figures and records them with the test's results.
    void Report(std::string_view place) const {
        testing::Test::RecordProperty("mostDrawCalls", most.drawCalls);
        testing::Test::RecordProperty("mostTriangles", most.triangles);
        std::cout << "[ " << place << " ] the most of " << views << " views: " << most.drawCalls << " draw calls, "
                  << most.triangles << " triangles; with the sun's shadows redrawn " << mostWithShadows.drawCalls
                  << " and " << mostWithShadows.triangles << "\n";
    }
};

/// The way a walker takes from one place to another: each corner of its path, and points between them so that no
/// two lie more than `step` metres apart. A corner is walked past before the rest is asked for, so a path that the
/// mesh gives only in parts is still followed to its end.
inline std::vector<Vec3> PointsAlongTheWay(Vec3 from, Vec3 to, float step = 8) {
    NavAgent& scout = *SceneObject::Create("Scout")->AddComponent<NavAgent>();
    EXPECT_TRUE(scout.Warp(from));
    EXPECT_TRUE(scout.SetDestination(to));
    std::vector<Vec3> points;
    for (int i = 0; i < 400 && scout.HasPath(); ++i) {
        const Vec3 corner = scout.SteeringTarget();
        for (float done = step; done < Distance(from, corner); done += step) {
            points.push_back(from + Normalized(corner - from) * done);
        }
        points.push_back(corner);
        if (Distance(corner, scout.PathEnd()) < 0.1f) break;
        scout.Warp(corner + Normalized(corner - from) * 0.05f);
        scout.SetDestination(to);
        from = corner;
    }
    Destroy(scout.GetObject());
    return points;
}

/// Looks at each stand from behind a player's shoulder, 7 m back and 4.5 m up, in eight headings, with the fighters
/// (the hero first, the others 3 m around him) placed there, and expects each view to keep to a level's drawing
/// budget. The sun's shadows are redrawn only when the view has moved some way: the budget holds for the frames
/// between, and the frames that redraw them are counted apart.
inline ViewBudget SweepViews(TestWorld& world, const std::vector<Vec3>& stands,
                             const std::vector<Ref<SceneObject>>& fighters = {}) {
    RenderSystem& render = world.Get<RenderSystem>();
    Transform& camera = Camera::Main()->GetTransform();
    ViewBudget budget;
    for (const Vec3 stand : stands) {
        for (int i = 0; i < Count(fighters); ++i) {
            const Vec3 offset = i == 0 ? Vec3{} : Euler(0, 72.0f * static_cast<float>(i), 0) * Vec3{0, 0, 3};
            fighters[i]->GetTransform().SetPosition(stand + offset);
        }
        for (int heading = 0; heading < 360; heading += 45) {
            const Vec3 ahead = Euler(0, static_cast<float>(heading), 0) * WORLD_FORWARD;
            camera.SetPosition(stand - ahead * 7.0f + Vec3{0, 4.5f, 0});
            camera.LookAt(stand + Vec3{0, 1.5f, 0});
            world.PrepareToDraw();
            render.Draw();
            const DrawStatistics redrawn = render.Statistics();
            render.Draw();
            const DrawStatistics drawn = render.Statistics();
            EXPECT_LE(drawn.drawCalls, 150) << "from " << stand.x << " " << stand.z << " facing " << heading;
            EXPECT_LE(drawn.triangles, 30'000) << "from " << stand.x << " " << stand.z << " facing " << heading;
            budget.most = {std::max(budget.most.drawCalls, drawn.drawCalls),
                           std::max(budget.most.triangles, drawn.triangles)};
            budget.mostWithShadows = {std::max(budget.mostWithShadows.drawCalls, redrawn.drawCalls),
                                      std::max(budget.mostWithShadows.triangles, redrawn.triangles)};
            ++budget.views;
        }
    }
    return budget;
}
