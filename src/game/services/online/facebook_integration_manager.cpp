/*
 * Runs two flows that meet only in the preferences. A login passes from Login through AuthCallback
 * and FetchFBProfile to FetchProfileCallback, which stores the profile fields, sets the
 * first-login preference to 0 and raises OnFacebookLogin. The rewards are paid later, when a save
 * finishes loading and its own received flags are still false. Those flags travel with the save,
 * while the preferences are shared by all saves, so one login can earn the reward once in each
 * save.
 */
#include "game/services/online/facebook_integration_manager.h"

#include <charconv>

#include "engine/platform/preferences.h"
#include "engine/platform/services/online_services.h"
#include "game/characters/player_component.h"
#include "game/persistence/cached_persistence_controller.h"
#include "game/persistence/persistence_manager.h"

namespace {

/// A whole number, or nothing for a text that is not one.
std::optional<int> ParseWholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "18" gives 18, while "18+" stops at the plus sign and gives
    // nothing. An empty text or a number too large for an int sets the error instead.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Gives the mon to the hero, or else to the cached save; false when neither is there to take it.
bool GrantMon(int mon) {
    // The hero comes first and returns at once, so with both present the mon is paid only once.
    if (const Ref<PlayerComponent> player = PlayerComponent::instance) {
        player->AddMon(mon);
        return true;
    }
    if (const Ref<CachedPersistenceController> cached = CachedPersistenceController::instance) {
        cached->AddMoney(mon);
        return true;
    }
    return false;
}

}  // namespace

void FacebookIntegrationManager::Describe(Type<FacebookIntegrationManager>& type) {
    type.Field("firstLoginReward", &FacebookIntegrationManager::firstLoginReward);
    type.Field("fanpageLikeReward", &FacebookIntegrationManager::fanpageLikeReward);
    type.Operation("Login", &FacebookIntegrationManager::Login);
    type.Operation("Logout", &FacebookIntegrationManager::Logout);
}

void FacebookIntegrationManager::OnCreate() {
    // A copy that fails to claim the instance must not set up the network, whose callback would
    // then point at the wrong object.
    if (!ClaimInstance(Log::Level::Error)) return;
    InitializeSdk();
}

void FacebookIntegrationManager::OnStart() {
    if (instance != this) return;  // a second copy only says so
    // A persistence manager has to be in the scene by the time this component starts.
    PersistenceManager& persistence = *PersistenceManager::instance;
    persistence.OnStateDataLoadFinish.Add(this, &FacebookIntegrationManager::OnStateDataLoadFinish);
    persistence.OnStateDataLoaded.Add(this, &FacebookIntegrationManager::OnStateDataLoaded);
    persistence.OnWillSaveStateData.Add(this, &FacebookIntegrationManager::OnWillSaveStateData);
}

void FacebookIntegrationManager::OnDestroy() {
    // The persistence manager may be destroyed first, and then there is nothing left to
    // unsubscribe from.
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        persistence->OnStateDataLoadFinish.Remove(this, &FacebookIntegrationManager::OnStateDataLoadFinish);
        persistence->OnStateDataLoaded.Remove(this, &FacebookIntegrationManager::OnStateDataLoaded);
        persistence->OnWillSaveStateData.Remove(this, &FacebookIntegrationManager::OnWillSaveStateData);
    }
}

void FacebookIntegrationManager::InitializeSdk() {
    SocialNetwork& social = OnlineServices::Social();
    // When the network is already set up, ActivateApp is not called again either, since it runs
    // only from the callback of Initialize.
    if (social.IsInitialized()) return;
    social.Initialize({this, &FacebookIntegrationManager::OnInitComplete});
}

void FacebookIntegrationManager::OnInitComplete() {
    OnlineServices::Social().ActivateApp();
}

void FacebookIntegrationManager::Login() {
    SocialNetwork& social = OnlineServices::Social();
    if (!social.IsInitialized() || social.IsLoggedIn()) return;
    social.LogIn({std::string(READ_PERMISSION)}, {this, &FacebookIntegrationManager::AuthCallback});
}

void FacebookIntegrationManager::AuthCallback(const SocialLoginResult& /*result*/) {
    // The outcome is read from the network's state and not from the result, so a login that failed
    // ends in the cancelled event just like one the player broke off.
    if (OnlineServices::Social().IsLoggedIn()) {
        FetchFBProfile();
        return;
    }
    Log::Info("User cancelled login");
    OnFacebookLoginCancelled();
}

void FacebookIntegrationManager::FetchFBProfile() {
    OnlineServices::Social().Get(PROFILE_PATH, {this, &FacebookIntegrationManager::FetchProfileCallback});
}

void FacebookIntegrationManager::FetchProfileCallback(const SocialGraphResult& result) {
    if (result.graph) {
        fbUserDetails = *result.graph;
        const auto keep = [&](std::string_view field, std::string_view preference) {
            // A field that the profile lacks leaves its preference as an earlier login set it.
            if (const std::string* value = fbUserDetails.values.Find(std::string(field)))
                Preferences::SetString(preference, *value);
        };
        keep("first_name", "FB_FirstName");
        keep("last_name", "FB_LastName");
        keep("gender", "FB_Gender");
        if (const auto* ageRange = fbUserDetails.groups.Find("age_range")) {
            // A bound that the profile leaves out, or gives as no number, is skipped: the login goes on without it.
            const auto keepBound = [&](std::string_view bound, std::string_view preference) {
                const std::string* text = ageRange->Find(std::string(bound));
                const std::optional<int> value = text ? ParseWholeNumber(*text) : std::nullopt;
                if (value) {
                    Preferences::SetInt(preference, *value);
                } else if (text) {
                    Log::Warning("[FacebookIntegrationManager] The age range's {} is no number: \"{}\"", bound, *text);
                }
            };
            // With an age range of only min "21", FB_AgeRange_Min becomes 21 and FB_AgeRange_Max
            // is left untouched, without a warning.
            keepBound("min", "FB_AgeRange_Min");
            keepBound("max", "FB_AgeRange_Max");
        }
    }
    // Set whether or not a graph came back. The mon is not paid here: OnStateDataLoadFinish reads
    // this 0 at the next load of a save.
    Preferences::SetInt(PF_KEY_FIRST_FBLOGIN, 0);
    Preferences::Save();
    OnFacebookLogin();
}

void FacebookIntegrationManager::Logout() {
    SocialNetwork& social = OnlineServices::Social();
    if (!social.IsInitialized() || !social.IsLoggedIn()) return;
    social.LogOut();
}

bool FacebookIntegrationManager::IsLoggedIn() const {
    return OnlineServices::Social().IsLoggedIn();
}

void FacebookIntegrationManager::OnStateDataLoaded(const PersistenceStateData& data) {
    // These flags have to be in place before OnStateDataLoadFinish runs, or it would judge the new
    // save by the flags of the one before.
    receivedFacebookReward = data.receivedFacebookReward;
    receivedFacebookLikeReward = data.receivedFacebookLikeReward;
}

void FacebookIntegrationManager::OnWillSaveStateData(PersistenceStateData& data) const {
    data.receivedFacebookReward = receivedFacebookReward;
    data.receivedFacebookLikeReward = receivedFacebookLikeReward;
}

void FacebookIntegrationManager::OnStateDataLoadFinish() {
    // The default of 1 stands for no login yet, so a fresh install earns nothing. What GrantMon
    // returns becomes the flag: when neither hero nor cached save is there, it stays false and the
    // next load tries again.
    if (Preferences::GetInt(PF_KEY_FIRST_FBLOGIN, 1) == 0 && !receivedFacebookReward) {
        receivedFacebookReward = GrantMon(firstLoginReward);
    }
    // Independent of the login reward, so one load can pay both: 1500 and 500 make 2000 mon with
    // the default amounts.
    if (Preferences::GetInt(PF_FB_FANPAGE_LIKE, 1) == 0 && !receivedFacebookLikeReward) {
        receivedFacebookLikeReward = GrantMon(fanpageLikeReward);
    }
}
