#include "game/input_camera/effects/kavrel_trail.h"

#include "engine/render/renderer.h"
#include "game/characters/combat/weapon_graphic_controller.h"
#include "support/world_test.h"

namespace {

class KavrelTrailTest : public WorldTest {
protected:
    KavrelTrailTest() {
        const Ref<SceneObject> object = SceneObject::Create("Blade");
        renderer = object->AddComponent<MeshRenderer>();
        trail = object->AddComponent<KavrelTrail>();
        trail->time = 0.5f;
        trail->height = 1;
        trail->startColor = {1, 0, 0, 1};
        trail->endColor = {0, 0, 1, 0};
        world.RunFrames(1);
    }

    void MoveBy(Vec3 offset) {
        trail->GetTransform().Translate(offset);
        world.RunFrames(1);
    }

    const Mesh& TrailMesh() const { return renderer->mesh; }

    Ref<MeshRenderer> renderer;
    Ref<KavrelTrail> trail;
};

TEST_F(KavrelTrailTest, TheRibbonGrowsBehindAMovingBladeAndFadesAwayWhenItStops) {
    EXPECT_EQ(trail->Sections().size(), 1u);
    EXPECT_EQ(TrailMesh().TriangleCount(), 0);
    MoveBy({0.05f, 0, 0});  // less than the least distance
    EXPECT_EQ(trail->Sections().size(), 1u);
    MoveBy({0.5f, 0, 0});
    ASSERT_EQ(trail->Sections().size(), 2u);
    EXPECT_EQ(TrailMesh().TriangleCount(), 2);
    EXPECT_EQ(TrailMesh().indices, (std::vector<uint32_t>{0, 1, 2, 2, 1, 3}));
    MoveBy({0.5f, 0, 0});
    ASSERT_EQ(TrailMesh().vertices.size(), 6u);
    // In the blade's own space: the newest at its origin, in the start colour, the ribbon upwards.
    EXPECT_TRUE(IsNear(TrailMesh().vertices[0].position, {0, 0, 0}));
    EXPECT_TRUE(IsNear(TrailMesh().vertices[1].position, {0, 1, 0}));
    EXPECT_TRUE(IsNear(TrailMesh().vertices[4].position, {-1.05f, 0, 0}));
    EXPECT_EQ(TrailMesh().vertices[0].color, trail->startColor);
    EXPECT_EQ(TrailMesh().vertices[0].uv, (Vec2{0, 0}));
    EXPECT_EQ(TrailMesh().vertices[1].uv, (Vec2{0, 1}));
    EXPECT_GT(TrailMesh().vertices[4].uv.x, 0);
    EXPECT_LT(TrailMesh().vertices[4].color.a, 1);

    world.RunFor(0.6s);
    EXPECT_EQ(trail->Sections().size(), 1u);  // the still blade keeps only its newest
    EXPECT_EQ(TrailMesh().TriangleCount(), 0);
}

TEST_F(KavrelTrailTest, ASmoothTrailBendsItsMidpointTowardTheTurn) {
    trail->useSmoothTrail = true;
    MoveBy({1, 0, 0});
    MoveBy({1, 0, 0});
    const int before = static_cast<int>(trail->Sections().size());
    MoveBy({0, 0, 1});
    ASSERT_EQ(static_cast<int>(trail->Sections().size()), before + 2);
    const Vec3 middle = trail->Sections()[1].point;
    // Between (2, 0, 0) and (2, 0, 1), pushed along the old direction less the new one.
    EXPECT_TRUE(IsNear(middle, Vec3{2, 0, 0.5f} + Vec3{1, 0, -1} * 0.15f));
}

TEST_F(KavrelTrailTest, ASwiftSweepLeavesNoMoreRibbonThanItsLengthFadingToNothingAtItsEnd) {
    // The point of a spear, sweeping 4 m within the ribbon's half second.
    trail->maxLength = 1.5f;
    for (int frame = 0; frame < 5; ++frame) MoveBy({0.8f, 0, 0});
    const std::vector<KavrelTrail::TrailSection>& sections = trail->Sections();
    float length = 0;
    for (size_t i = 1; i < sections.size(); ++i) length += Distance(sections[i - 1].point, sections[i].point);
    EXPECT_NEAR(length, 1.5f, 1e-4f);
    EXPECT_TRUE(IsNear(sections.back().point, trail->GetTransform().Position() - Vec3{1.5f, 0, 0}));
    // The newest is in the start colour, the end gone, though it is young.
    EXPECT_EQ(TrailMesh().vertices.front().color, trail->startColor);
    EXPECT_NEAR(TrailMesh().vertices.back().color.a, 0, 1e-4f);

    // Without a length, the whole sweep stays until it is old.
    trail->maxLength = 0;
    MoveBy({0.8f, 0, 0});
    MoveBy({0.8f, 0, 0});
    EXPECT_TRUE(IsNear(sections.back().point, trail->GetTransform().Position() - Vec3{1.5f + 1.6f, 0, 0}));
}

TEST_F(KavrelTrailTest, TheWeaponShowsItsTrailForAnAttackAndFadesItOut) {
    // The fields are there before the graphic is created, as in a scene.
    const Ref<SceneObject> weapon = SceneObject::Create("Katana");
    weapon->SetActive(false);
    trail->GetObject().SetParent(weapon);
    const Ref<WeaponGraphicController> graphic = weapon->AddComponent<WeaponGraphicController>();
    graphic->trail = trail;
    graphic->trailFadeTime = 0.5f;
    weapon->SetActive(true);
    EXPECT_EQ(trail->startColor.a, 0);
    world.RunFrames(1);

    graphic->OnFxStart();
    EXPECT_TRUE(trail->GetObject().IsActive());
    EXPECT_EQ(trail->startColor.a, 1);
    graphic->OnFxEnd();
    world.RunFor(0.3s);
    EXPECT_GT(trail->startColor.a, 0);
    EXPECT_LT(trail->startColor.a, 1);
    world.RunFor(0.5s);
    EXPECT_FALSE(trail->GetObject().IsActive());
    EXPECT_EQ(trail->startColor.a, 0);
    graphic->OnFxStart();
    EXPECT_EQ(trail->startColor, (Color{1, 0, 0, 1}));
}

TEST_F(KavrelTrailTest, TheDriveLineTakesItsObjectsDepthScale) {
    const Ref<MeshRenderer> line = Make<MeshRenderer>("Line");
    const Ref<DriveTrailFX> drive = Make<DriveTrailFX>("Drive");
    drive->Line = line;
    drive->GetTransform().SetLocalScale({1, 1, 2.5f});
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(line->GetMaterial().GetFloat("_ScalePoint"), 2.5f);
}

}  // namespace
