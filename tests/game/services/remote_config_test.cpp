/*
 * Runs the version check and the remote event in small scenes and reads the outcome from the
 * windows they open and from the log. The remote values come from an XML file in a temporary
 * folder, which the setting remoteValues points to, so the file has to be written before the scene
 * loads or before a new fetch. Loading starts the fetch, and frames must then run until the
 * waiting behaviours have their answer. Further cases cover a failed fetch, the store page button
 * and a second manager.
 */
#include "game/services/online/remote_config.h"

#include "engine/platform/files.h"
#include "engine/platform/services/online_services.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "game/core/version_controller.h"
#include "support/temporary_folder.h"
#include "support/world_test.h"

using namespace Quorvane::RemoteConfig;

namespace {

/// The version checker and a remote event, each opening a window of its own when it fires.
constexpr std::string_view SCENE = R"xml(
    <Object template="managers/common"/>
    <Object name="Checker"><Behaviour_VersionChecker OnOutdated="/NewVersion->Show()"/></Object>
    <Object name="Festival"><Behaviour_RemoteEvent _eventName="summer_festival" _OnEventEnable="/Banner->Show()"/></Object>
    <Object name="NewVersion" template="ui/windows/new_version" active="false"/>
    <Object name="Banner" template="ui/windows/new_version" active="false"/>)xml";

}  // namespace

class RemoteConfigTest : public WorldTest {
protected:
    /// The remote values of this test: the newest release is 1.4.5.
    void UseRemoteValues(std::string_view festival) {
        const std::string path = folder.Path() + "/remote.xml";
        // The version key is built from the bundle identifier, and the festival text is pasted in
        // as raw XML: an empty string leaves the event's key out altogether, which is not the same
        // as the value false.
        Files::Write(path, fmt::format(R"(<RemoteValues>
              <Value key="{}_android_version" value="1.4.5"/>{}
            </RemoteValues>)",
                                       AppSettings::Get("bundleIdentifier"), festival));
        AppSettings::Override("remoteValues", path);
    }

    static bool Shown(std::string_view name) { return ObjectAt(name).IsActive(); }

    // Lives as long as the test, since the file is read after UseRemoteValues has returned.
    TemporaryFolder folder;
};

TEST_F(RemoteConfigTest, OnlyAReleaseOlderThanTheRemoteOneIsOutdated) {
    UseRemoteValues("");
    world.LoadObjects(SCENE);
    ASSERT_TRUE(world.RunUntil([] { return OnlineServices::Remote().Status() == RemoteStatus::Success; }, 1s));
    world.RunFrames(2);
    log.TakeErrors("cannot be found");  // the event this scene also holds
    EXPECT_FALSE(Shown("NewVersion")) << "the running release is the newest";

    struct Case {
        const char* running;
        bool outdated;
    };
    // Parts are compared from left to right as numbers. 1.3.9 is outdated because 3 is below 4,
    // whatever follows, and 1.10.0 is newer because 10 is above 4, though as text it would sort
    // below 1.4.5.
    for (const Case& each :
         {Case{"1.4.5", false}, Case{"1.4.4", true}, Case{"1.3.9", true}, Case{"0.9.9", true}, Case{"1.4.6", false},
          Case{"1.5.0", false}, Case{"2.0.0", false}, Case{"1.10.0", false},  // numbers, not letters
          Case{"1.4", true}}) {                                               // a missing part counts as 0
        VersionController::instance->bundleVersion = each.running;
        ComponentAt<Behaviour_VersionChecker>("Checker").CheckGameVersions();
        EXPECT_EQ(Shown("NewVersion"), each.outdated) << each.running;
        // The scene's event can only show the window, so without this an outdated case would still
        // show it in the next one.
        ObjectAt("NewVersion").SetActive(false);
    }
    EXPECT_TRUE(log.Has("Game is out of date, current version is 1.4.4 of 1.4.5"));
}

TEST_F(RemoteConfigTest, ARemoteEventFiresOnlyWhenTheRemoteValuesSwitchItOn) {
    UseRemoteValues("");
    world.LoadObjects(SCENE);
    world.RunFrames(4);
    log.TakeErrors("cannot be found");
    struct Case {
        const char* value;
        bool fires;
        const char* logged;
    };
    // The key is present for two rounds and then gone, so the last case also proves that a fetch
    // drops values the new file no longer has.
    for (const Case& each :
         {Case{R"(<Value key="summer_festival" value="true"/>)", true, "Calling event summer_festival"},
          Case{R"(<Value key="summer_festival" value="false"/>)", false,
               "Event summer_festival is disabled on remote config server."},
          Case{"", false, "Event summer_festival cannot be found on remote config server."}}) {
        UseRemoteValues(each.value);
        OnlineServices::Remote().Fetch();
        ComponentAt<Behaviour_RemoteEvent>("Festival").CheckRemote();
        world.RunFrames(4);
        EXPECT_EQ(Shown("Banner"), each.fires) << each.value;
        EXPECT_TRUE(log.Has(each.logged)) << each.value;
        log.TakeErrors("cannot be found");
        ObjectAt("Banner").SetActive(false);
        // Leaves the next case to find its own message and not one from an earlier round.
        log.lines.clear();
    }
}

TEST_F(RemoteConfigTest, WhenTheFetchFailsTheDefaultsStayAndNothingWaitingRuns) {
    // Set before the scene loads, because the managers fetch on their own from there.
    dynamic_cast<LocalRemoteValues&>(OnlineServices::Remote()).failing = true;
    world.LoadObjects(SCENE);
    world.RunFrames(4);
    EXPECT_EQ(OnlineServices::Remote().Status(), RemoteStatus::Failed);
    EXPECT_TRUE(log.Has("No settings loaded this session; using default values."));
    EXPECT_EQ(log.TakeErrors("remote config failed"), 2);
    EXPECT_FALSE(Shown("NewVersion"));
    EXPECT_FALSE(Shown("Banner"));
}

TEST_F(RemoteConfigTest, TheUpdateButtonOpensTheGamesStorePage) {
    world.LoadObjects(R"(
        <Object template="managers/common"/>
        <Object name="Update" template="ui/theme/button" text="Update"><Behaviour_GameUrlButton/></Object>)");
    world.RunFrames(2);
    ComponentAt<::Button>("Update").OnClicked();
    world.RunFrames(2);
    const auto& pages = dynamic_cast<NotedPages&>(OnlineServices::Pages()).opened;
    EXPECT_EQ(pages, std::vector<std::string>{"https://example.org/kavrelon/store"});
}

TEST_F(RemoteConfigTest, ASecondManagerRemovesItsObjectAndTheFirstServesTheWaiting) {
    UseRemoteValues("");
    world.LoadObjects(R"(<Object template="managers/common"/>)");
    world.RunFrames();
    const Ref<Manager_RemoteConfig> first = Manager_RemoteConfig::instance;
    ASSERT_TRUE(first);

    // A later scene that brings a manager of its own, and a version check that waits for the values.
    world.LoadObjects(std::string(SCENE) + R"(<Object name="Second"><Manager_RemoteConfig/></Object>)");
    world.RunFrames(4);
    log.TakeErrors("cannot be found");
    EXPECT_EQ(Manager_RemoteConfig::instance, first);
    // The newcomer has to take its whole object along, not just its component.
    for (const Ref<SceneObject>& root : Scenes::Roots()) EXPECT_NE(root->name, "Second");
    // The version check came with the second scene, so this line shows that the surviving manager
    // answered it.
    EXPECT_TRUE(log.Has("Remote game version of"));
}
