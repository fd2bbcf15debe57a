/*
 * Checks each weapon model against a table of how far it reaches around the fist, then on request
 * takes pictures of the models. The measuring test reads the mesh bounds straight from the
 * template, so nothing is spawned for it. The picture test builds its own small scene, first with
 * the weapons alone before a screen, then with figures holding them. It checks nothing itself and
 * is skipped unless an environment variable names a folder. Its steps share one camera and one
 * running x position, so their order matters.
 */
#include <cstdlib>

#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "support/bare_figure.h"
#include "support/world_test.h"

namespace {

/// How a hand holds each weapon: along which axis it lies, and how far it reaches behind and before the fist.
const struct Weapon {
    // Template path, which is also what the trace prints when a check fails.
    const char* look;
    // Must be a positive unit axis: the dot product with the lower corner of the bounds then gives
    // the end behind the fist, and with the upper corner the end before it.
    Vec3 axis;
    float behind, before;  // metres, within a tenth
    float otherHand;       // behind the fist, at the figure's ShortGrip or LongGrip; 0 for none
    float width = 0.1f;    // at most, across the fist
} WEAPONS[] = {
    {"characters/figure_sword", WORLD_FORWARD, 0.21f, 1, 0.13f},
    {"weapons/katana_akane", WORLD_FORWARD, 0.23f, 1.06f, 0.13f},
    {"weapons/katana_tsukikage", WORLD_FORWARD, 0.22f, 1.02f, 0.13f},
    {"weapons/wakizashi", WORLD_FORWARD, 0.14f, 0.62f, 0},
    {"weapons/nodachi", WORLD_FORWARD, 0.4f, 1.52f, 0.3f},
    {"weapons/yari", WORLD_FORWARD, 0.94f, 1.82f, 0.3f},
    {"weapons/naginata", WORLD_FORWARD, 0.73f, 1.62f, 0.3f},
    {"weapons/yumi", WORLD_UP, 0.8f, 1.47f, 0},
    {"weapons/arrow", WORLD_FORWARD, 0, 1.02f, 0},
    {"weapons/kunai", WORLD_FORWARD, 0.11f, 0.2f, 0},
    {"weapons/shuriken", WORLD_FORWARD, 0.1f, 0.1f, 0, 0.21f},
};

class WeaponModelTest : public WorldTest {
protected:
    // Reads the component of the template itself, so the bounds are in the model's own space with
    // the fist at the origin.
    static Ref<Model> ModelOf(std::string_view look) { return LoadTemplate(look).GetComponent<Model>(); }
};

TEST_F(WeaponModelTest, EachLiesInTheHandAsTheFiguresHoldThemAndCostsLittle) {
    for (const Weapon& weapon : WEAPONS) {
        SCOPED_TRACE(weapon.look);
        const Ref<Model> model = ModelOf(weapon.look);
        ASSERT_TRUE(model);
        const Bounds bounds = model->GetMesh().LocalBounds();
        // The part behind the fist has negative coordinates, hence the minus. For the yari the
        // lower z may lie between -1.04 and -0.84.
        EXPECT_NEAR(-glm::dot(bounds.min, weapon.axis), weapon.behind, 0.1f);
        EXPECT_NEAR(glm::dot(bounds.max, weapon.axis), weapon.before, 0.1f);
        EXPECT_LT(bounds.max.x - bounds.min.x, weapon.width);
        // Stricter than the tolerance above: a nodachi reaching 0.31 behind passes there, but here
        // it needs more than 0.33. This reads z whatever the axis is, so a weapon with a second
        // grip has to lie along z.
        if (weapon.otherHand > 0) EXPECT_GT(-bounds.min.z, weapon.otherHand + 0.03f) << "no hilt for the other hand";
        EXPECT_LT(model->GetMesh().TriangleCount(), 400);
    }
}

/// With KAVRELON_TOUR naming a folder, it leaves pictures there of the weapons alone and in the figures' hands.
TEST_F(WeaponModelTest, Pictures) {
    const char* folder = std::getenv("KAVRELON_TOUR");
    if (!folder) GTEST_SKIP() << "KAVRELON_TOUR names no folder";
    world.LoadObjects(R"(<Object template="props/environment"/>
        <Object layer="Ground"><Model><Ground size="30 30" cell="2" color="#647F45" patchColor="#97A455" border="60" borderHeight="6"/></Model></Object>
        <Object name="Screen" position="0 1.4 1.2"><Model><Box size="6 2.6 0.1" color="paper" glow="0.3"/></Model></Object>
        <Object name="Eye" tag="MainCamera" position="0 1.3 -2.6"><Camera fieldOfView="40"/></Object>)");

    // Alone, each lying along x, edge down, before a paper screen; the bow and the quiver stand.
    std::vector<Ref<SceneObject>> alone;
    // Serves as a counter for the row, not as a position: it grows by 1 for each blade, and each
    // blade hangs 0.22 lower than the last, at heights 2.3, 2.08, 1.86, 1.64 and 1.42.
    float x = -2.4f;
    for (const char* look : {"weapons/katana_akane", "weapons/katana_tsukikage", "characters/figure_sword",
                             "weapons/wakizashi", "weapons/nodachi"}) {
        alone.push_back(Instantiate(LoadTemplate(look), Vec3{-1.4f, 2.3f - (x + 2.4f) * 0.22f, 1}, Euler({0, 90, 0})));
        x += 1;
    }
    alone.push_back(Instantiate(LoadTemplate("weapons/yari"), Vec3{-1.45f, 1.1f, 1}, Euler({0, 90, 0})));
    alone.push_back(Instantiate(LoadTemplate("weapons/naginata"), Vec3{-1.25f, 0.85f, 1}, Euler({0, 90, 0})));
    alone.push_back(Instantiate(LoadTemplate("weapons/yumi"), Vec3{1.2f, 1.25f, 1}, Euler({0, -90, 0})));
    alone.push_back(Instantiate(LoadTemplate("weapons/quiver"), Vec3{1.9f, 0.35f, 1}, Euler({0, 180, 0})));
    alone.push_back(Instantiate(LoadTemplate("weapons/arrow"), Vec3{0.9f, 0.3f, 1}, Euler({0, 90, 0})));
    alone.push_back(Instantiate(LoadTemplate("weapons/kunai"), Vec3{0.4f, 0.75f, 1}, Euler({0, 90, 0})));
    alone.push_back(Instantiate(LoadTemplate("weapons/shuriken"), Vec3{0.7f, 0.55f, 1}, Euler({-80, 0, 0})));
    world.RunFrames(2);
    world.RequestScreenshot(fmt::format("{}/WeaponModels-alone.png", folder));
    world.RunFrames();

    // Moves the one camera, asks for a picture and runs a frame before returning, so that the next
    // call cannot move the camera ahead of the picture.
    const auto closeUp = [&](const char* name, Vec3 eye, Vec3 at) {
        Transform& camera = ObjectAt("Eye").GetTransform();
        camera.SetPosition(eye);
        camera.SetRotation(LookRotation(at - eye));
        world.RequestScreenshot(fmt::format("{}/WeaponModels-{}.png", folder, name));
        world.RunFrames();
    };
    closeUp("swords", {-0.6f, 1.9f, -0.4f}, {-0.6f, 1.9f, 1});
    closeUp("small", {0.8f, 0.6f, 0.3f}, {0.8f, 0.6f, 1});
    closeUp("bow", {1.5f, 0.9f, -1.2f}, {1.5f, 0.9f, 1});

    // In the figures' hands, in the guard of a fight; the archer at ease with bow and quiver.
    ObjectAt("Screen").SetActive(false);
    // The references were kept for this: the weapons would otherwise still hang between the camera
    // and the figures, which stand at z = 6.
    for (const Ref<SceneObject>& weapon : alone) Destroy(weapon);
    const struct {
        const char* figure;
        const char* weapon;
    } armed[] = {{"characters/figure_hero", "weapons/katana_akane"}, {"characters/figure_bandit", "weapons/nodachi"},
                 {"characters/figure_villager", "weapons/yari"},     {"characters/figure_hero", "weapons/naginata"},
                 {"characters/figure_bandit", "weapons/wakizashi"},  {"characters/figure_villager", "weapons/kunai"}};
    // The six figures stand at x = -5, -3, -1, 1, 3 and 5, which leaves 7 for the archer.
    float place = -5;
    for (const auto& [figure, weapon] : armed) {
        const Ref<Animator> animator = SpawnBareFigure(figure);
        animator->GetTransform().SetPosition({place, 0, 6});
        // A yaw of 180 would face the camera squarely; 200 turns the figure a little aside.
        animator->GetTransform().SetRotation(Euler({0, 200, 0}));
        animator->SetBool("InCombat", true);
        Instantiate(LoadTemplate(weapon), animator->GetObject().FindDescendant("RightHand"));
        place += 2;
    }
    const Ref<Animator> archer = SpawnBareFigure("characters/figure_hero");
    archer->GetTransform().SetPosition({place, 0, 6});
    archer->GetTransform().SetRotation(Euler({0, 160, 0}));
    Instantiate(LoadTemplate("weapons/yumi"), archer->GetObject().FindDescendant("LeftHand"));
    const Ref<SceneObject> quiver =
        Instantiate(LoadTemplate("weapons/quiver"), archer->GetObject().FindDescendant("Back"));
    quiver->GetTransform().SetLocalPosition({0.1f, -0.5f, -0.04f});
    quiver->GetTransform().SetLocalRotation(Euler({0, 0, -18}));
    // Gives the animators time to reach their stance before the first picture.
    world.RunFor(1.5s);
    closeUp("figures", {0, 1.7f, -3.5f}, {0, 1, 6});
    closeUp("figures_left", {-4, 1.4f, 3}, {-4, 1.1f, 6});
    closeUp("figures_right", {4, 1.4f, 3}, {4, 1.1f, 6});
    // Relies on place still being the archer's x, so it must not be advanced after the loop. The
    // eye is at z = 8, behind the archer's back.
    closeUp("archer_back", {place + 1.5f, 1.5f, 8}, {place, 1.1f, 6});
}

}  // namespace
