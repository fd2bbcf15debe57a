/*
 * Checks which contact hooks are called, how often and in what order, and how bodies move under
 * forces, collisions and drag. A test loads a scene, puts a ContactLog on the objects it watches,
 * moves or throws something, runs the world and compares the lines from Take. As Take empties the
 * log, each comparison covers only what happened since the one before. Physics runs in fixed steps
 * of 0.02 s, from which the expected counts and speeds are worked out.
 */
#include <gmock/gmock.h>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes the start and end of each contact as a line with the other object's name; triggers say
// enter and exit, solid contacts bump and part. What goes on in between is only counted, as it
// comes with every step.
class ContactLog : public Component {
public:
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    // Runs inside the enter hooks, so a test can change or destroy things in the middle of a
    // physics step. The default does nothing, which lets Enter call it without a check.
    std::function<void(Collider&)> onEnter = [](Collider&) {};
    int stays = 0;

private:
    void OnTriggerEnter(Collider& other) override { Enter("enter ", other); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { lines.push_back("exit " + other.GetName()); }
    void OnCollisionEnter(const Collision& collision) override { Enter("bump ", collision.other); }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override { lines.push_back("part " + collision.other.GetName()); }

    void Enter(const std::string& what, Collider& other) {
        // The name is written down first, because onEnter may destroy the other object.
        lines.push_back(what + other.GetName());
        onEnter(other);
    }

    std::vector<std::string> lines;
};

class ContactTest : public WorldTest {
protected:
    void LoadOnGround(std::string_view objects) {
        world.LoadObjects(fmt::format(
            R"(<Object name="Ground" layer="Ground"><BoxCollider size="100 1 100" center="0 -0.5 0"/></Object>{})",
            objects));
    }
    static ContactLog& Watch(std::string_view path) { return *ObjectAt(path).AddComponent<ContactLog>(); }
    static Vec3 PositionOf(std::string_view path) { return ObjectAt(path).GetTransform().Position(); }
    void MoveTo(std::string_view path, Vec3 position) {
        ObjectAt(path).GetTransform().SetPosition(position);
        // The hooks come from physics steps and not from setting the position, so a few steps have
        // to pass before the log is read.
        world.RunFor(0.1s);
    }
};

TEST_F(ContactTest, TriggerGoesByTrueShapeAndIgnoresScenery) {
    // Turned by 45 degrees, the box of 4 reaches 2.83 along x and z, but its faces are only 2 from
    // the centre along the diagonals, where the ball comes in.
    LoadOnGround(R"(
        <Object name="Zone" rotation="0 45 0"><BoxCollider size="4" isTrigger="true"/></Object>
        <Object name="Ball" position="9 1 9"><SphereCollider/></Object>
        <Object name="Tap" position="9 1 9" layer="ClickableInvisible"><SphereCollider/></Object>)");
    ContactLog& zone = Watch("Zone");
    ContactLog& ball = Watch("Ball");

    // Tap is put inside the zone and must not appear in its log. The zone also cuts through the
    // ground, which is not reported either.
    MoveTo("Tap", {0, 1, -1});
    // At (2, 2) the ball's centre is 2.83 away, and less its radius of 0.5 that leaves 2.33,
    // outside the face at 2. At (1.7, 1.7) it is 2.40 - 0.5 = 1.90, which is inside.
    MoveTo("Ball", {2, 1, 2});  // within the bounds, outside the box
    EXPECT_THAT(zone.Take(), IsEmpty());
    MoveTo("Ball", {1.7f, 1, 1.7f});
    EXPECT_THAT(zone.Take(), ElementsAre("enter Ball"));
    zone.stays = 0;
    world.RunFor(1s);
    // One call for each step of 0.02 s makes 50 in a second; one more or less depends on where the
    // second begins.
    EXPECT_NEAR(zone.stays, 50, 1);
    MoveTo("Ball", {2, 1, 2});
    EXPECT_THAT(zone.Take(), ElementsAre("exit Ball"));
    // At a height of 0.5 the ball just touches the ground, at 1 it is clear again, which gives the
    // bump and the part at the end.
    MoveTo("Ball", {9, 0.5f, 9});
    MoveTo("Ball", {9, 1, 9});
    EXPECT_THAT(ball.Take(), ElementsAre("enter Zone", "exit Zone", "bump Ground", "part Ground"));
}

TEST_F(ContactTest, TriggerSwitchedOnOverAStandingFigureReportsItOnce) {
    LoadOnGround(R"(
        <Object name="Surface"><NavSurface/></Object>
        <Object name="Figure"><NavAgent/><CapsuleCollider center="0 1 0"/>
          <Object name="Sensor" position="0 2 0"><SphereCollider isTrigger="true"/></Object>
        </Object>
        <Object name="Blast" active="false"><SphereCollider radius="1" isTrigger="true"/></Object>)");
    ContactLog& blast = Watch("Blast");
    ContactLog& sensor = Watch("Figure/Sensor");
    // The second round shows that a trigger switched off and on again remembers nothing and
    // reports the figure anew.
    for (int round = 0; round < 2; ++round) {
        world.RunFor(0.2s);
        ObjectAt("Blast").SetActive(true);
        world.RunFor(0.2s);
        EXPECT_THAT(blast.Take(), ElementsAre("enter Figure"));
        // Switching off a collider inside the trigger ends the contact without an exit.
        ComponentAt<Collider>("Figure").SetEnabled(false);
        world.RunFor(0.2s);
        EXPECT_THAT(blast.Take(), IsEmpty());
        // The blast goes off before the figure's collider comes back; the other order would let
        // the two meet again in between.
        ObjectAt("Blast").SetActive(false);
        ComponentAt<Collider>("Figure").SetEnabled(true);
    }
    EXPECT_THAT(sensor.Take(), IsEmpty()) << "it has the figure's own mover";
}

TEST_F(ContactTest, EitherSideMayBeDestroyedInAHook) {
    using Action = void (*)(SceneObject&);
    // The second entry, Destroy, is the deferred one; the expected count below singles it out by
    // its index.
    const Action actions[] = {
        [](SceneObject& object) { DestroyNow(object); },
        [](SceneObject& object) { Destroy(object); },
        [](SceneObject& object) { DestroyNow(object.GetComponent<Collider>()); },
        [](SceneObject& object) { object.SetActive(false); },
    };
    for (Action action : actions) {
        for (bool endsItself : {false, true}) {
            LoadOnGround(R"(
                <Object name="Zone"><BoxCollider size="9" isTrigger="true"/></Object>
                <Object name="Rock{i}" repeat="2" position="0 0.5 0" step="1 0 0"><BoxCollider/><RigidBody/></Object>)");
            // Gives one of the rocks hooks of its own, so the contact is also reported to a side
            // that may be ending.
            Watch("Rock0");
            int enters = 0;
            Watch("Zone").onEnter = [&](Collider& other) {
                ++enters;
                action(endsItself ? ObjectAt("Zone") : other.GetObject());
            };
            world.RunFor(0.3s);
            // A deferred end leaves the zone standing for the rest of the step.
            EXPECT_EQ(enters, endsItself && action != actions[1] ? 1 : 2);
        }
    }
}

TEST_F(ContactTest, ThrownBodyLandsAndRests) {
    for (std::string_view shape : {R"(<BoxCollider size="0.4"/>)", R"(<SphereCollider radius="0.2" material="wood"/>)",
                                   R"(<Model><Box size="0.4"/></Model><MeshCollider convex="true"/>)"}) {
        SCOPED_TRACE(shape);
        LoadOnGround(fmt::format(R"(<Object name="Key" position="0 1 0"><RigidBody/>
            <Object name="Shape">{}</Object></Object>)",
                                 shape));
        // The collider sits on the child Shape and the body on Key, so the hooks have to reach the
        // object with the body.
        ContactLog& key = Watch("Key");
        auto& body = ComponentAt<RigidBody>("Key");
        body.AddForce({0, 300, 150});
        world.RunFor(0.5s);
        // Forward speed is 150 * 0.02 / 1 = 3 for a mass of 1. Had the force gone on, half a
        // second would have made it 25 times as much.
        EXPECT_NEAR(body.velocity.z, 3, 1e-3f) << "the force lasts one step";
        EXPECT_THAT(key.Take(), IsEmpty());

        world.RunFor(15s);
        // Exactly zero and not merely small: a body at rest is put to sleep, which is why its
        // position can be compared exactly below.
        EXPECT_EQ(body.velocity, Vec3{});
        const Vec3 rest = PositionOf("Key");
        EXPECT_NEAR(rest.y, 0.2f, 0.02f);
        EXPECT_GT(rest.z, 3.5f);
        // Only the first line is checked, since a bouncing body may part and bump several times.
        EXPECT_EQ(key.Take().at(0), "bump Ground");
        world.RunFor(1s);
        EXPECT_EQ(PositionOf("Key"), rest);
        EXPECT_THAT(key.Take(), IsEmpty());

        // Losing the ground must wake the sleeping body, or it would hang in the air.
        ObjectAt("Ground").SetActive(false);
        world.RunFor(1s);
        EXPECT_LT(PositionOf("Key").y, -3);
    }
}

TEST_F(ContactTest, FastArrowMeetsEverythingInOrderAndCanStickWhereItStruck) {
    LoadOnGround(R"(
        <Object name="Behind" position="0 1 10.5"><BoxCollider size="2 2 0.02"/></Object>
        <Object name="Screen" position="0 1 10"><Model><Box size="2 2 0.02"/></Model><MeshCollider/></Object>
        <Object name="Cord" position="0 1 9.5"><BoxCollider size="2 2 0.02" isTrigger="true"/></Object>
        <Object name="Arrow" position="0 1 0.7">
          <RigidBody useGravity="false"/><SphereCollider radius="0.03" isTrigger="true"/>
        </Object>)");
    ContactLog& arrow = Watch("Arrow");
    auto& body = ComponentAt<RigidBody>("Arrow");
    arrow.onEnter = [&](Collider& other) { body.isKinematic = !other.isTrigger; };
    // At 200 a second the arrow covers 4 in a step, from 0.7 to 4.7, 8.7 and then 12.7. All three
    // plates, each 0.02 thick, lie within the third step, so they are found only if the whole way
    // is searched and sorted by distance.
    body.velocity = {0, 0, 200};
    world.RunFor(0.5s);
    // The arrow passes the trigger and turns kinematic at the first solid thing, the screen.
    // Behind, only 0.5 further on, must therefore not be met in the same step.
    EXPECT_THAT(arrow.Take(), ElementsAre("enter Cord", "enter Screen", "exit Cord"));
    EXPECT_NEAR(PositionOf("Arrow").z, 10, 0.05f);

    ComponentAt<Collider>("Arrow").isTrigger = body.isKinematic = false;
    // The old hook would make the arrow stick at the next hit, where it should bounce.
    arrow.onEnter = [](Collider&) {};
    ObjectAt("Arrow").GetTransform().SetPosition({0, 1, 20});
    body.velocity = {0, 0, -200};
    world.RunFor(0.5s);
    EXPECT_GT(PositionOf("Arrow").z, 10.5f) << "a solid one bounces off";
}

TEST_F(ContactTest, KinematicPlatformCarriesASleepingBody) {
    LoadOnGround(R"(
        <Object name="Lift" position="0 1 0"><RigidBody isKinematic="true"/><BoxCollider size="4 1 4"/></Object>
        <Object name="Crate" position="0 2 0"><RigidBody/><BoxCollider/></Object>)");
    // Gives the crate time to fall asleep, so that the lift has to wake it.
    world.RunFor(3s);
    for (int frame = 0; frame < 120; ++frame) {
        // Each target is set from where the lift is now, one frame's way ahead, which makes a
        // steady 1 sideways and 0.5 up a second.
        ComponentAt<RigidBody>("Lift").MoveTo(PositionOf("Lift") + Vec3{1, 0.5f, 0} * TestWorld::FRAME);
        world.RunFrames();
    }
    // The centres are half of each height apart, 0.5 + 0.5 = 1; the tolerance allows for some
    // slipping.
    EXPECT_TRUE(IsNear(PositionOf("Crate"), PositionOf("Lift") + WORLD_UP, 0.3f));
}

TEST_F(ContactTest, DragSlowsAndExplosionsFadeWithDistance) {
    world.LoadObjects(R"(<Object name="Leaf" position="4 0 0"><RigidBody mass="2" useGravity="false"/></Object>)");
    auto& body = ComponentAt<RigidBody>("Leaf");
    // At a distance of 4 of 5 a fifth of the force is left: 1000 * 0.2 = 200, and 200 * 0.02 / 2 =
    // 2 for a mass of 2.
    body.AddExplosionForce(1000, {}, 5);
    // Its centre is 6 away and so beyond the radius of 5; it must add nothing.
    body.AddExplosionForce(1000, {4, 6, 0}, 5);
    world.RunFor(0.1s);
    EXPECT_TRUE(IsNear(body.velocity, {2, 0, 0}));
    body.drag = 1;
    world.RunFor(1s);
    // A drag of 1 takes away the speed's own amount per second, so after one second 2 / e, about
    // 0.74, is left. The tolerance covers the difference between fixed steps and the smooth curve.
    EXPECT_NEAR(body.velocity.x, 2 / std::numbers::e, 0.03f);
}

}  // namespace
