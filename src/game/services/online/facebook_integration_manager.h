#pragma once

#include "engine/core.h"
#include "engine/platform/services/social_network.h"

class PersistenceStateData;

/// The player's login to the social network, with the basic public profile. A login copies a few fields of the
/// profile into the preferences; each save can earn two one-time mon rewards, for having logged in and for having
/// liked the game's page, granted as a save is loaded.
class FacebookIntegrationManager : public Component, public Singleton<FacebookIntegrationManager> {
public:
    static constexpr std::string_view PF_KEY_FIRST_FBLOGIN = "FIRST_FBLOGIN";  // 0 once a login fetched the profile
    static constexpr std::string_view PF_FB_FANPAGE_LIKE = "FBLIKE_DONE";      // 0 once the page like was pressed
    static constexpr std::string_view PROFILE_PATH = "/me?fields=first_name,last_name,gender,age_range";
    static constexpr std::string_view READ_PERMISSION = "public_profile";

    static void Describe(Type<FacebookIntegrationManager>& type);

    static std::string_view PfKeyFirstFblogin() { return PF_KEY_FIRST_FBLOGIN; }
    static std::string_view PfFanpageLikeDone() { return PF_FB_FANPAGE_LIKE; }

    void InitializeSdk();
    /// Only once the network is set up and while nobody is logged in. One of the two events follows, on a later
    /// frame.
    void Login();
    /// Only while someone is logged in.
    void Logout();
    bool IsLoggedIn() const;

    void OnStateDataLoaded(const PersistenceStateData& data);
    void OnWillSaveStateData(PersistenceStateData& data) const;
    /// Grants the rewards that the preferences have earned and the save has not had.
    void OnStateDataLoadFinish();

    Event<> OnFacebookLogin;
    Event<> OnFacebookLoginCancelled;

    int firstLoginReward = 1500;  // mon
    int fanpageLikeReward = 500;
    SocialGraph fbUserDetails;  // the last profile received
    bool receivedFacebookReward = false;
    bool receivedFacebookLikeReward = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnInitComplete();
    void AuthCallback(const SocialLoginResult& result);
    void FetchFBProfile();
    void FetchProfileCallback(const SocialGraphResult& result);
};
