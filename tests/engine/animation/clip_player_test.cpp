/*
 * Tests the player of simple clips on a gate that stands turned by 10 degrees. The clips turn the
 * gate relative to that rest pose, so each expected yaw is 10 plus the clip's own angle. The tests
 * share one player and steer it by playing, fading, changing a state's speed and running the
 * world.
 */
#include "engine/animation/clip_player.h"

#include <gmock/gmock.h>

#include "support/world_test.h"

namespace {

class ClipPlayerTest : public WorldTest {
protected:
    ClipPlayerTest() {
        world.AddFile("animation/gate.clips.xml", R"(<Clips>
          <Clip name="Open"><Key at="0"/><Key at="1" Self="0 90 0" ease="Linear"/></Clip>
          <Clip name="Sway" length="1" loop="true"><Key at="0"/><Key at="0.5" Self="0 20 0"/></Clip>
        </Clips>)");
        world.LoadObjects(R"(<Object name="Gate" rotation="0 10 0"><ClipPlayer clips="gate"/></Object>)");
        player = ComponentAt<ClipPlayer>("Gate");
    }

    float Yaw() const { return ToEuler(player->GetTransform().Rotation()).y; }

    Ref<ClipPlayer> player;
};

TEST_F(ClipPlayerTest, AFinishedClipKeepsItsTimeAndPlaysBackFromThere) {
    player->GetTransform().SetPosition({5, 0, 0});
    player->Play();
    world.RunFor(0.5s);
    player->Play();
    // Half of Open's 90 degrees plus 10. The second Play did not start the clip over.
    EXPECT_NEAR(Yaw(), 55, 0.1f);
    world.RunFor(1s);
    EXPECT_NEAR(Yaw(), 100, 0.1f);
    EXPECT_FALSE(player->IsPlaying());
    // The clip ran for longer than its second, but its time stops at the end, so playing backwards
    // starts at once.
    EXPECT_EQ(player->StateOf("Open").time, 1);

    player->StateOf("Open").speed = -2;
    player->CrossFade("Open", 0.2f);
    world.RunFor(0.25s);
    // At speed -2, a quarter of a second takes the time from 1 back to 0.5.
    EXPECT_NEAR(Yaw(), 55, 0.1f);
    world.RunFor(1s);
    EXPECT_NEAR(Yaw(), 10, 0.1f);
    // The clips only turn the gate, so the place it was moved to stays.
    EXPECT_TRUE(IsNear(player->GetTransform().Position(), {5, 0, 0}));
}

TEST_F(ClipPlayerTest, FadesFromWhereItStandsIntoALoopUntilStopped) {
    player->Play();
    world.RunFor(2s);
    player->CrossFade("Sway", 0.5f);
    world.RunFrames();
    EXPECT_GT(Yaw(), 90);
    world.RunFor(2.5s);
    // About 2.5 loops in, Sway is at its middle key: 10 plus 20.
    EXPECT_NEAR(Yaw(), 30, 0.2f);
    player->Stop();
    world.RunFor(0.5s);
    EXPECT_NEAR(Yaw(), 30, 0.2f);
}

TEST_F(ClipPlayerTest, PlaysAnAddedClipOfAnotherFileFromTheSameRestPose) {
    world.AddFile("animation/other.clips.xml",
                  R"(<Clips><Clip name="Ajar" length="1"><Key at="0" Self="0 5 0"/></Clip></Clips>)");
    player->Play();
    world.RunFor(2s);
    const auto other = Resource<ClipSet>::Load("other");
    player->AddClip({other, other->Find("Ajar")}, "opening");
    player->Play("opening");
    world.RunFrames();
    // The rest pose is still 10, not the 100 at which Open left the gate; the clip adds its 5 to
    // that.
    EXPECT_NEAR(Yaw(), 15, 0.1f);
    // An added clip is known by the name it was given, not by its name in the file.
    EXPECT_THROW(player->Play("Ajar"), std::invalid_argument);
}

TEST_F(ClipPlayerTest, AFaultyClipNamesItsLine) {
    for (const char* element :
         {"<Clip name='A'/>", "<Clip name='A'><Key at='0'/></Clip>", "<Clip name='A' like='B'/>",
          "<Clip name='A'><Key at='0'/><Key at='0'/></Clip>", "<Pose name='A' base='B'/>",
          "<Pose name='A' lid='1 0 0'/>", "<Pose name='A' Lid.spin='1'/>", "<Include file='bad.clips'/>"}) {
        world.AddFile("animation/bad.clips.xml", fmt::format("<Clips>\n{}</Clips>", element));
        EXPECT_THAT([] { Resource<ClipSet>::Load("bad"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("bad.clips.xml:2")))
            << element;
    }
}

}  // namespace
