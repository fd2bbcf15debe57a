/*
 * Checks the camera's arithmetic without drawing a picture: conversions between world, viewport,
 * screen and clip space, the least width of view, visibility and shaking. The tests load a camera
 * from object text, change its fields or let time pass, and ask again, so its answers must follow
 * its present state.
 */
#include "engine/render/camera.h"

#include "engine/render/camera_shaker.h"
#include "engine/render/model.h"
#include "support/world_test.h"

using CameraTest = WorldTest;

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndScreen) {
    world.LoadObjects(R"(<Object name="Eye" position="1 2 3" rotation="0 90 0" scale="0.01">
                           <Camera fieldOfView="90" orthographicSize="10" targetSize="200 100"/></Object>)");
    Camera& camera = ComponentAt<Camera>("Eye");
    // The eye at 1 2 3, turned 90 degrees, looks along +x with -z to its right. This point is thus
    // 10 ahead, 10 to the right and 5 up. At that depth the view reaches 10 up and, at 200 by 100,
    // 20 aside, so the viewport shows it at 0.5 + 10/40 = 0.75 and 0.5 + 5/20 = 0.75. The scale of
    // 0.01 must not count.
    const Vec3 upperRight{11, 7, -7};

    // A field of view of 90 degrees reaches as high at depth 10 as an orthographic size of 10, so
    // the same numbers hold for both projections.
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        EXPECT_TRUE(IsNear(camera.WorldToViewportPoint(upperRight), {0.75f, 0.75f, 10}));
        EXPECT_TRUE(IsNear(camera.ScreenToWorldPoint({150, 75, 10}), upperRight));
        EXPECT_LT(camera.WorldToScreenPoint({-5, 2, 3}).z, 0);

        const Ray ray = camera.ScreenPointToRay({150, 75});
        EXPECT_TRUE(IsNear(ray.PointAt(Distance(ray.origin, upperRight)), upperRight));
        const Vec4 clip = camera.WorldToClip() * Vec4(upperRight, 1);
        // Clip space runs from -1 to 1, so 0.75 of the viewport becomes 0.75 * 2 - 1 = 0.5.
        EXPECT_TRUE(IsNear({Vec2(clip) / clip.w, 0}, {0.5f, 0.5f, 0}));
    }
}

TEST_F(CameraTest, ANarrowScreenKeepsTheLeastWidthOfViewBySeeingHigher) {
    world.LoadObjects(R"(<Object name="Eye"><Camera fieldOfView="50" minHorizontalFieldOfView="79"/></Object>)");
    Camera& camera = ComponentAt<Camera>("Eye");
    const Vec3 aside{std::tan(39.5f * DEGREES_TO_RADIANS), 0, 1};  // on the edge of a view 79 degrees wide
    const Vec3 above{0, std::tan(25 * DEGREES_TO_RADIANS), 1};     // on the edge of one 50 degrees high

    // As wide as 16:9 or wider, the height of view is what is asked for, and the width exceeds the least.
    for (const Vec2 wide : {Vec2(1280, 720), Vec2(1680, 720)}) {
        camera.targetSize = wide;
        EXPECT_NEAR(camera.WorldToViewportPoint(above).y, 1, 1e-5f);
        EXPECT_LT(camera.WorldToViewportPoint(aside).x, 1);
    }
    // At 4:3 the height grows until the width is the least, and the picture agrees with the conversions.
    camera.targetSize = {1024, 768};
    EXPECT_NEAR(camera.WorldToViewportPoint(aside).x, 1, 1e-5f);
    // The half height grows from 0.466 to 0.824 / (4/3) = 0.618, which puts this point at about
    // 0.88.
    EXPECT_LT(camera.WorldToViewportPoint(above).y, 0.9f);
    const Vec4 clip = camera.WorldToClip() * Vec4(aside, 1);
    EXPECT_NEAR(clip.x / clip.w, 1, 1e-5f);
    EXPECT_TRUE(IsNear(camera.ViewportToWorldPoint({1, 0.5f, 1}), aside));
}

TEST_F(CameraTest, DecidesVisibilityWithoutDrawing) {
    // Masked stands exactly where Ahead does, so its layer alone can hide it.
    world.LoadObjects(R"(<Object name="Eye" tag="MainCamera"><Camera cullingMask="all, -UI"/></Object>
                         <Object name="Ahead" position="0 0 5"><Model><Box/></Model></Object>
                         <Object name="Behind" position="0 0 -5"><Model><Box/></Model></Object>
                         <Object name="Masked" position="0 0 5" layer="UI"><Model><Box/></Model></Object>)");
    EXPECT_TRUE(ComponentAt<Model>("Ahead").IsVisible());
    EXPECT_FALSE(ComponentAt<Model>("Behind").IsVisible());
    EXPECT_FALSE(ComponentAt<Model>("Masked").IsVisible());

    Camera::Main()->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
    EXPECT_FALSE(ComponentAt<Model>("Ahead").IsVisible());
}

TEST_F(CameraTest, AShakeMovesOnlyThePictureAndDiesAway) {
    world.LoadObjects(R"(<Object name="Eye"><Camera/><CameraShaker/></Object>)");
    const Camera& camera = ComponentAt<Camera>("Eye");
    const Mat4 atRest = camera.WorldToClip();

    CameraShaker::instance->Shake({.magnitude = 2, .fadeInTime = 0.05f, .fadeOutTime = 0.3f});
    // The two fades take 0.35 s together, so the shake is still going at 0.1 s and over at 0.4 s.
    world.RunFor(0.1s);
    EXPECT_NE(camera.WorldToClip(), atRest);
    // The transform stays untouched, so whatever reads the camera's position is not shaken along.
    EXPECT_EQ(camera.GetTransform().Matrix(), Mat4());
    world.RunFor(0.3s);
    EXPECT_EQ(camera.WorldToClip(), atRest);
}
