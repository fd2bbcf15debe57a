/*
 * Checks the queue through which the local services answer, and the switch that makes a service
 * fail. Replies are posted with an optional owner and delay and run while frames pass.
 */
#include "engine/platform/services/service_replies.h"

#include "engine/platform/settings.h"
#include "support/world_test.h"

using ServiceRepliesTest = WorldTest;

TEST_F(ServiceRepliesTest, AnswersOnALaterFrameAndDropsThoseOfAGoneOwner) {
    std::vector<std::string> heard;
    ServiceReplies& replies = world.Get<ServiceReplies>();
    auto gone = std::make_unique<Object>();
    replies.Post("store", Callback<void()>(gone.get(), [&] { heard.push_back("gone"); }));
    replies.Post("store", [&] {
        heard.push_back("first");
        // One posted by a reply waits for a frame of its own.
        replies.Post("store", [&] { heard.push_back("chained"); });
    });
    replies.Post("store", [&] { heard.push_back("later"); }, 3);
    replies.Post("store", [] { throw std::runtime_error("no connection"); });
    replies.Post("store", [&] { heard.push_back("after the throw"); });
    EXPECT_TRUE(heard.empty());

    // The owner dies before the frame, so its reply is dropped.
    gone.reset();
    world.RunFrames(1);
    // A throwing reply is logged under its service's name and does not hold up those after it.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "after the throw"}));
    EXPECT_EQ(log.TakeErrors("[store] no connection"), 1);

    // Posted in frame 1, the chained reply runs in frame 2; the one with a delay of 3 runs in
    // frame 3.
    world.RunFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "after the throw", "chained", "later"}));
}

TEST_F(ServiceRepliesTest, AFormFailsWhenTheSettingNamesItOrATestSaysSo) {
    LocalForm store("store");
    LocalForm ads("ads");
    EXPECT_FALSE(store.IsFailing());
    AppSettings::Override("failingServices", "cloud, store");
    EXPECT_TRUE(store.IsFailing());
    EXPECT_FALSE(ads.IsFailing());
    // A value set on the form outweighs the setting, in either direction.
    store.failing = false;
    ads.failing = true;
    EXPECT_FALSE(store.IsFailing());
    EXPECT_TRUE(ads.IsFailing());
}
