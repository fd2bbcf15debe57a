/*
 * Checks tweens by letting simulated time pass and comparing the animated value with the one
 * worked out from delay, duration, style and easing. The widget tests run with the game's time
 * stopped, so a tween advances there only if it ignores the time scale. The last test uses a plain
 * world without widgets, where an alpha tween acts on the materials of the renderers below it.
 */
#include "engine/render/renderer.h"
#include "engine/ui/tweens.h"
#include "engine/ui/widget_test_base.h"

namespace {

using TweenTest = WidgetTest;

TEST_F(TweenTest, WaitsTurnsRoundWhereItIsAndFinishesOnce) {
    Load(R"(<Object name="Fade"><Widget/><AlphaTween enabled="false" from="0" to="1" delay="0.5"/></Object>)");
    Tween& tween = Get<Tween>("Fade");
    const Widget& widget = Get<Widget>("Fade");
    int finishes = 0;
    // A finish that finds the tween still enabled adds 100, so a total of 1 proves both a single
    // call and a tween already switched off.
    tween.OnFinished.Add([&] { finishes += tween.IsEnabled() ? 100 : 1; });

    tween.PlayForward();
    world.RunFor(0.4s);
    EXPECT_EQ(widget.Alpha(), 0);
    // 1.1 s in all, less the 0.5 s delay, leaves 0.6 of a one-second fade.
    world.RunFor(0.7s);
    EXPECT_NEAR(widget.Alpha(), 0.6f, 0.02f);
    tween.PlayReverse();
    // The way back starts from 0.6 without a second delay: 0.2 s later the alpha is 0.4.
    world.RunFor(0.2s);
    EXPECT_NEAR(widget.Alpha(), 0.4f, 0.02f);
    world.RunFor(2s);
    EXPECT_EQ(widget.Alpha(), 0);
    EXPECT_EQ(finishes, 1);
}

TEST_F(TweenTest, EachKindMovesItsValueInItsStyleAndTime) {
    Load(R"(<Object name="A"><Widget size="10"/><Anchor/>
              <WidthTween from="0" to="100" duration="0"/>
              <HeightTween from="0" to="100" style="Loop"/>
              <ScaleTween from="1" to="2" style="PingPong"/>
              <AnchorOffsetTween to="40 0" ease="Overshoot"/>
              <ColorTween from="1 0 0" to="0 0 1" useGameTime="true"/></Object>
            <Object name="B"><PositionTween to="0 80 0" duration="2.5" ease="In"/>
              <RotationTween to="0 0 360" duration="5"/></Object>)");
    // With the frame that Load runs, 1.25 s have passed. Loop wraps to 0.25 and gives height 25;
    // PingPong is on its way back at 0.75 and gives scale 1.75; the colour waits for game time and
    // stays red.
    world.RunFrames(74);
    const Widget& widget = Get<Widget>("A");
    EXPECT_TRUE(IsNear({widget.Size(), 0}, {100, 25, 0}, 0.1f));
    EXPECT_EQ(widget.color, (Color{1, 0, 0}));
    EXPECT_TRUE(IsNear(widget.GetTransform().LocalScale(), Vec3(1.75f)));
    EXPECT_TRUE(IsNear(widget.GetTransform().LocalPosition(), {40, 0, 0}, 0.01f));
    // Halfway through 2.5 s, the In ease gives 0.5 squared, and a quarter of 80 is 20.
    EXPECT_TRUE(IsNear(Named("B").GetTransform().LocalPosition(), {0, 20, 0}));
    // 1.25 s of 5 s is a quarter turn, which points the right axis up.
    EXPECT_TRUE(IsNear(Named("B").GetTransform().Right(), WORLD_UP));
}

}  // namespace

TEST(WorldTweenTest, AnAlphaTweenWithoutAWidgetFadesEverythingDrawnBelowIt) {
    LoggedLines log;
    TestWorld world;
    world.LoadObjects(R"(
        <Object name="Effect">
          <AlphaTween enabled="false" from="0" to="1" duration="1"/>
          <SpriteRenderer material="unlit; _Color: gold 0"/>
          <Object name="Sparks" active="false"><ParticleEmitter material="additive" burst="4"/></Object>
        </Object>)");
    world.RunFrames();
    SceneObject& effect = *Scenes::Roots().back();
    const auto alphas = [&] {
        std::vector<float> each;
        for (const Ref<Renderer>& renderer : effect.GetComponentsInChildren<Renderer>(Search::IncludeInactive))
            each.push_back(renderer->GetMaterial().GetColor().a);
        return each;
    };
    effect.GetComponent<Tween>()->PlayForward();
    world.RunFor(0.5s);
    for (const float alpha : alphas()) EXPECT_NEAR(alpha, 0.5f, 0.03f);
    world.RunFor(1s);
    // The exact list also pins the count at two, so the inactive Sparks is included; the loop
    // above would pass on an empty list.
    EXPECT_EQ(alphas(), (std::vector<float>{1, 1}));
    // The colour itself stays.
    EXPECT_NEAR(effect.GetComponent<Renderer>()->GetMaterial().GetColor().r, Color::FromHex("C9A24A")->r, 1e-3f);
    effect.GetComponent<Tween>()->PlayReverse();
    world.RunFor(1.5s);
    EXPECT_EQ(alphas(), (std::vector<float>{0, 0}));
}
