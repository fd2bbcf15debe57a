/*
 * Checks the smaller local services: social login, remote values, the expansion file download,
 * tracking consent, notifications and web pages. Most of them answer through a callback once a
 * frame has run, so the tests ask, run frames and then compare what was stored. Settings point the
 * services at files in temporary folders, and a switch on the local form turns answers into
 * failures.
 */
#include "engine/platform/files.h"
#include "engine/platform/services/online_services.h"
#include "engine/platform/settings.h"
#include "support/temporary_folder.h"
#include "support/world_test.h"

using LocalServicesTest = WorldTest;

TEST_F(LocalServicesTest, TheSocialNetworkLogsInToTheProfileOfAFile) {
    auto& social = dynamic_cast<LocalSocialNetwork&>(OnlineServices::Social());
    bool initialized = false;
    social.Initialize([&] { initialized = true; });
    world.RunFrames();
    ASSERT_TRUE(initialized && social.IsInitialized());

    std::optional<SocialLoginResult> login;
    social.LogIn({"public_profile"}, [&](const SocialLoginResult& result) { login = result; });
    // The login takes effect with its answer, not with the call.
    EXPECT_FALSE(social.IsLoggedIn());
    world.RunFrames();
    ASSERT_TRUE(login);
    EXPECT_FALSE(login->cancelled);
    EXPECT_TRUE(social.IsLoggedIn());

    std::optional<SocialGraphResult> read;
    social.Get("/me?fields=first_name,age_range", [&](const SocialGraphResult& result) { read = result; });
    world.RunFrames();
    ASSERT_TRUE(read && read->graph);
    // Plain fields and nested ones are kept apart: the name is the single value, while the age
    // range is a group with entries of its own.
    EXPECT_EQ(read->graph->values.size(), 1u);
    EXPECT_EQ(read->graph->values.At("first_name"), "Renzo");
    EXPECT_EQ(read->graph->groups.At("age_range").At("min"), "21");

    // A profile of the setting's file, without an age range.
    TemporaryFolder folder;
    const std::string file = folder.Path() + "/profile.xml";
    Files::Write(file, R"(<Profile first_name="Hana" gender="female"/>)");
    AppSettings::Override("socialProfile", file);
    // The setting changed after the login, and the new profile is used without logging in again. A
    // requested field that the profile lacks is left out of the answer and does not fail it.
    social.Get("/me?fields=first_name,last_name,gender,age_range",
               [&](const SocialGraphResult& result) { read = result; });
    world.RunFrames();
    ASSERT_TRUE(read->graph);
    EXPECT_EQ(read->graph->values.At("gender"), "female");
    EXPECT_FALSE(read->graph->groups.Contains("age_range"));

    // A path other than the profile's gives a result without a graph, so callers have to test for
    // one.
    social.Get("/friends", [&](const SocialGraphResult& result) { read = result; });
    world.RunFrames();
    EXPECT_FALSE(read->graph);

    social.LogOut();
    social.failing = true;
    social.LogIn({"public_profile"}, [&](const SocialLoginResult& result) { login = result; });
    world.RunFrames();
    // A failing login is reported as cancelled, and the player stays logged out.
    EXPECT_TRUE(login->cancelled);
    EXPECT_FALSE(social.IsLoggedIn());
}

TEST_F(LocalServicesTest, RemoteValuesComeFromAFileOnALaterFrame) {
    RemoteValues& remote = OnlineServices::Remote();
    std::vector<RemoteOrigin> completed;
    remote.OnFetchCompleted.Add([&](RemoteOrigin origin) { completed.push_back(origin); });
    EXPECT_EQ(remote.Status(), RemoteStatus::None);

    TemporaryFolder folder;
    const std::string file = folder.Path() + "/remote.xml";
    Files::Write(file,
                 R"(<RemoteValues><Value key="showOffer" value="true"/><Value key="odd" value="yes"/></RemoteValues>)");
    AppSettings::Override("remoteValues", file);
    remote.Fetch();
    EXPECT_EQ(remote.Status(), RemoteStatus::Pending);
    // Until the frame has run, the fetch is pending and its values cannot be seen.
    EXPECT_FALSE(remote.HasKey("showOffer"));
    world.RunFrames();
    EXPECT_EQ(remote.Status(), RemoteStatus::Success);
    EXPECT_EQ(completed, std::vector{RemoteOrigin::Remote});
    EXPECT_TRUE(remote.GetBool("showOffer", false));
    // Asked with both fallbacks, since one call alone could not tell a text read as true or false
    // from one that was not understood.
    EXPECT_TRUE(remote.GetBool("odd", true));  // no bool
    EXPECT_FALSE(remote.GetBool("odd", false));
    EXPECT_EQ(remote.GetString("missing", "none"), "none");

    // A failed fetch keeps what the last one brought.
    Files::Delete(file);
    remote.Fetch();
    world.RunFrames();
    EXPECT_EQ(remote.Status(), RemoteStatus::Failed);
    // The completion event also comes after a failure; the origin is what tells listeners the
    // difference.
    EXPECT_EQ(completed.back(), RemoteOrigin::Default);
    EXPECT_TRUE(remote.GetBool("showOffer", false));

    // The content's own file names this build's version key.
    AppSettings::Override("remoteValues", "");
    remote.Fetch();
    world.RunFrames();
    // Both the key and the expected value are taken from the settings, so the test holds when the
    // version changes, provided the content's file is changed with it.
    EXPECT_EQ(remote.GetString(AppSettings::Get("bundleIdentifier") + "_android_version", ""),
              AppSettings::Get("version"));
}

TEST_F(LocalServicesTest, TheDownloadCopiesTheExpansionFileFromAFolder) {
    auto& download = dynamic_cast<LocalExpansionFiles&>(OnlineServices::Download());
    EXPECT_FALSE(download.MainFilePath());
    std::optional<std::string> failure;
    // One text carries both outcomes: the reason for a failure, or nothing when the fetch went
    // well.
    download.Fetch([&](const std::string& reason) { failure = reason; });
    world.RunFrames();
    EXPECT_NE(failure, "");
    EXPECT_FALSE(download.MainFilePath());

    TemporaryFolder source;
    Files::Write(source.Path() + "/main.expansion", "content");
    AppSettings::Override("expansionSource", source.Path());
    download.Fetch([&](const std::string& reason) { failure = reason; });
    world.RunFrames();
    EXPECT_EQ(failure, "");
    // Stops the test here if there is no path, as the next lines dereference it.
    ASSERT_TRUE(download.MainFilePath());
    // The path is that of the copy; the content shows that it came from the source folder.
    EXPECT_EQ(Files::ReadBytes(*download.MainFilePath()), "content");

    // The same existing file passes as a file address and fails as a bare path, so the form of the
    // address is checked as well as the file behind it.
    for (const auto& [address, loads] : {std::pair{"file://" + *download.MainFilePath(), true},
                                         std::pair{"file://" + source.Path() + "/missing", false},
                                         std::pair{*download.MainFilePath(), false}}) {  // a path is no address
        download.Check(address, [&](const std::string& reason) { failure = reason; });
        world.RunFrames();
        EXPECT_EQ(failure == "", loads) << address;
    }

    std::vector<std::string> answers;
    EXPECT_FALSE(download.HasPermission(DevicePermission::WriteExternalStorage));
    // Just one of the two callbacks is heard for a request. Asking is what grants the permission,
    // which is why it is missing before.
    download.RequestPermission(
        DevicePermission::WriteExternalStorage, [&] { answers.push_back("granted"); },
        [&] { answers.push_back("denied"); });
    world.RunFrames();
    EXPECT_TRUE(download.HasPermission(DevicePermission::WriteExternalStorage));
    // A refusal is answered through the second callback even though the permission was granted
    // before.
    download.refusesPermissions = true;
    download.RequestPermission(
        DevicePermission::WriteExternalStorage, [&] { answers.push_back("granted"); },
        [&] { answers.push_back("denied"); });
    world.RunFrames();
    EXPECT_EQ(answers, (std::vector<std::string>{"granted", "denied"}));
}

TEST_F(LocalServicesTest, ConsentRemindersAndPagesAnswerAsTheirFormsSay) {
    TrackingConsent& consent = OnlineServices::Consent();
    std::optional<TrackingStatus> status;
    consent.Request([&](TrackingStatus answer) { status = answer; });
    world.RunFrames();
    EXPECT_EQ(status, TrackingStatus::Authorized);
    // A separate instance, so that the failure is not switched on in the shared service.
    LocalTrackingConsent failing;
    failing.failing = true;
    failing.Request([&](TrackingStatus answer) { status = answer; });
    world.RunFrames();
    EXPECT_EQ(status, TrackingStatus::Restricted);

    LocalNotifications& notifications = OnlineServices::Notifications();
    notifications.Send(10, TimeSpan::FromHours(3), "Kavrelon", "first");
    notifications.Send(11, TimeSpan::FromHours(24), "Kavrelon", "task");
    // Sending under an id already in use replaces the earlier notification and puts the new one
    // last: 10, 11 becomes 11, 10, so "again" stands at index 1.
    notifications.Send(10, TimeSpan::FromHours(3), "Kavrelon", "again");
    ASSERT_EQ(notifications.Scheduled().size(), 2u);
    EXPECT_EQ(notifications.Scheduled()[1].message, "again");
    notifications.Cancel(11);
    EXPECT_EQ(notifications.Scheduled().size(), 1u);

    // This form notes the addresses it accepts, which lets the test see what would have been
    // opened.
    auto& pages = dynamic_cast<NotedPages&>(OnlineServices::Pages());
    EXPECT_TRUE(pages.Open(AppSettings::Get("privacyPolicyAddress")));
    // Refused are other schemes, a text with no scheme, a web address with a space in it and an
    // empty one. Each returns false and logs one error, five in all, and none is noted as opened.
    for (const std::string_view refused : {"file:///etc/passwd", "--help", "https://a b", "javascript:x", ""}) {
        EXPECT_FALSE(pages.Open(refused)) << refused;
    }
    EXPECT_EQ(log.TakeErrors("is no web address"), 5);
    EXPECT_EQ(pages.opened, std::vector{AppSettings::Get("privacyPolicyAddress")});
}
