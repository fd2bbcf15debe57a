/*
 * Takes a social login from the network's answer to the reward in the save. A login writes the
 * profile and the mark FIRST_FBLOGIN to the preferences; the reward is not paid there but at the
 * next load of the save, into the cached save's money. The grant is remembered as
 * receivedFacebookReward, which has to be saved to hold for later loads. So the tests log in, note
 * the money, load, and compare.
 */
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services/online_services.h"
#include "engine/platform/settings.h"
#include "game/persistence/cached_persistence_controller.h"
#include "game/persistence/persistence_manager.h"
#include "game/services/online/facebook_integration_manager.h"
#include "support/temporary_folder.h"
#include "support/world_test.h"

namespace {

constexpr std::string_view SCENE = R"(
    <Object template="managers/common"/>
    <Object template="managers/persistence"><AutoLoad/></Object>
    <Object template="managers/items"/>
    <Object template="managers/cached_save"/>
    <Object name="Social"><FacebookIntegrationManager/></Object>)";

}  // namespace

// The scene is loaded in the constructor, so a test body starts with live managers and changes
// services or settings before it calls LogIn.
class SocialLoginTest : public WorldTest {
protected:
    SocialLoginTest() {
        world.LoadObjects(SCENE);
        world.RunFrames(2);
    }

    // Looked up on each call, because a test may load another scene and with it another manager.
    FacebookIntegrationManager& Social() const { return *FacebookIntegrationManager::instance; }
    static int CachedMon() { return CachedPersistenceController::instance->money; }

    /// Logs in and waits for the outcome; true when it was a login, false when it was cancelled.
    bool LogIn() {
        // Three states: no answer yet, a login, or a cancellation. With no answer within a second
        // the expectation fails and the result is false.
        std::optional<bool> outcome;
        // The listeners are added before Login, so that an answer given during the call is not
        // missed. They hold a reference to a local variable, which is why both events are emptied
        // before returning.
        Social().OnFacebookLogin.Add([&] { outcome = true; });
        Social().OnFacebookLoginCancelled.Add([&] { outcome = false; });
        Social().Login();
        EXPECT_TRUE(world.RunUntil([&] { return outcome.has_value(); }, 1s));
        Social().OnFacebookLogin.Clear();
        Social().OnFacebookLoginCancelled.Clear();
        return outcome.value_or(false);
    }

    void LoadTheSave() { PersistenceManager::instance->LoadStateData(); }
};

TEST_F(SocialLoginTest, ALoginKeepsTheProfileAndIsRewardedOnceAtTheNextLoad) {
    ASSERT_TRUE(LogIn());
    EXPECT_TRUE(Social().IsLoggedIn());
    EXPECT_EQ(Preferences::GetString("FB_FirstName"), "Renzo");
    EXPECT_EQ(Preferences::GetInt("FB_AgeRange_Min"), 21);
    EXPECT_EQ(Preferences::GetInt("FB_AgeRange_Max"), 30);
    // The default of 1 stands for no login so far, so the 0 must have been written by this one.
    EXPECT_EQ(Preferences::GetInt("FIRST_FBLOGIN", 1), 0);

    // Read after the login, so that the 1500 can be put down to the load.
    const int before = CachedMon();
    LoadTheSave();
    EXPECT_EQ(CachedMon(), before + 1500);
    Social().OnStateDataLoadFinish();
    EXPECT_EQ(CachedMon(), before + 1500);
    // The save remembers it, so the next load grants nothing more.
    PersistenceManager::instance->SaveStateData();
    EXPECT_TRUE(PersistenceManager::instance->SilentlyLoadStateData().receivedFacebookReward);

    Social().Logout();
    EXPECT_FALSE(Social().IsLoggedIn());
}

TEST_F(SocialLoginTest, AnAgeRangeBoundThatIsAbsentOrNoNumberIsSkipped) {
    TemporaryFolder folder;
    const std::string profile = folder.Path() + "/profile.xml";
    Files::Write(profile, R"(<Profile first_name="Kiyo"><age_range max="about thirty"/></Profile>)");
    AppSettings::Override("socialProfile", profile);
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(Preferences::GetString("FB_FirstName"), "Kiyo");
    // The default -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(Preferences::GetInt("FB_AgeRange_Min", -1), -1);
    EXPECT_EQ(Preferences::GetInt("FB_AgeRange_Max", -1), -1);
    EXPECT_EQ(Preferences::GetInt("FIRST_FBLOGIN", 1), 0);
}

TEST_F(SocialLoginTest, AFailingNetworkCancelsTheLoginAndChangesNothing) {
    dynamic_cast<LocalSocialNetwork&>(OnlineServices::Social()).failing = true;
    EXPECT_FALSE(LogIn());
    EXPECT_TRUE(log.Has("User cancelled login"));
    EXPECT_EQ(Preferences::GetInt("FIRST_FBLOGIN", 1), 1);
    const int before = CachedMon();
    LoadTheSave();
    EXPECT_EQ(CachedMon(), before);
}

TEST_F(SocialLoginTest, ThePageLikeIsRewardedOnceWithoutALogin) {
    // At 0 the like is still to be rewarded: the first load pays 500 and the second nothing, which
    // makes 500 and not 1000.
    Preferences::SetInt("FBLIKE_DONE", 0);
    const int before = CachedMon();
    LoadTheSave();
    LoadTheSave();
    EXPECT_EQ(CachedMon(), before + 500);
}

// The login itself succeeds, but a grant without a taker must not set the flag, or the save would
// carry a reward that was never paid.
TEST_F(SocialLoginTest, WithNobodyToTakeTheRewardTheSaveIsLeftToEarnItLater) {
    // Neither the hero nor a cached save is here to take the mon.
    world.LoadObjects(R"(
        <Object template="managers/common"/>
        <Object template="managers/persistence"><AutoLoad/></Object>
        <Object template="managers/items"/>
        <Object name="Social"><FacebookIntegrationManager/></Object>)");
    world.RunFrames(2);
    ASSERT_TRUE(LogIn());
    LoadTheSave();
    EXPECT_FALSE(Social().receivedFacebookReward);
    PersistenceManager::instance->SaveStateData();
    EXPECT_FALSE(PersistenceManager::instance->SilentlyLoadStateData().receivedFacebookReward);
}

TEST_F(SocialLoginTest, ASecondManagerOnlySaysSoAndGrantsNothing) {
    world.LoadObjects(std::string(SCENE) + R"(<Object name="Again"><FacebookIntegrationManager/></Object>)");
    world.RunFrames(2);
    EXPECT_EQ(log.TakeErrors("FacebookIntegrationManager has multiple instances"), 1);
    ASSERT_TRUE(LogIn());
    const int before = CachedMon();
    LoadTheSave();
    // With two managers in the scene this would be 3000 if both paid.
    EXPECT_EQ(CachedMon(), before + 1500);
}
