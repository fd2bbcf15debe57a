/*
 * Passes save, download and version data from callers into the labels and panels of three windows,
 * and hands button presses back through callbacks. In the save conflict window a keep button
 * records the choice and raises a warning, and confirming it calls the callback of the recorded
 * save. The downloader window switches its panels independently, so the caller decides which ones
 * are up together. Containers and panels may be null when they are shown or hidden, but the labels
 * are written without a check and must be bound first.
 */
#include "game/ui/windows/menus/ui_service_windows.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"

namespace {

void SetShown(const Ref<SceneObject>& container, bool shown) {
    if (container) container->SetActive(shown);
}

void SetShown(const Ref<Panel>& panel, bool shown) {
    if (panel) panel->GetObject().SetActive(shown);
}

// The month enumeration starts at zero while the date counts months from one, hence the
// subtraction: month 3 becomes index 2, March. Only the minutes are padded, so five past nine
// reads "9:05" and not "09:05".
std::string DateText(DateTime date) {
    const auto month = static_cast<UISaveConflictWindow::MonthNames>(date.Month() - 1);
    return fmt::format("{} {}, {} {}:{:02}", EnumName(month), date.Day(), date.Year(), date.Hour(), date.Minute());
}

std::string PlayedTimeText(TimeSpan playedTime) {
    // The hours come from the whole span and not from its hour part, so that days are counted in.
    // A span of one day, two hours and three minutes gives 26 and reads "26h 3min".
    const auto hours = static_cast<std::int64_t>(playedTime.ticks / TimeSpan::TICKS_PER_HOUR);
    return fmt::format("{}h {}min", hours, playedTime.Minutes());
}

// Both saves go through this one function, so their columns are formatted alike and can be
// compared line by line. All five labels are dereferenced unchecked and have to be bound before
// the call.
void Populate(const Ref<Label>& date, const Ref<Label>& played, const Ref<Label>& progressLabel,
              const Ref<Label>& levelLabel, const Ref<Label>& monLabel, DateTime saveDate, TimeSpan playedTime,
              std::string_view progress, int level, int mon) {
    date->text = DateText(saveDate);
    played->text = PlayedTimeText(playedTime);
    progressLabel->text = std::string(progress);
    levelLabel->text = std::to_string(level);
    monLabel->text = FormatGrouped(mon);
}

}  // namespace

// The three fields without Required are the two "newer" labels and the update button, which no
// method of this class dereferences. A label that a method starts writing to should become
// required too, because the writes do not test for null.
void UISaveConflictWindow::Describe(Type<UISaveConflictWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Field("containerSaveConflict", &UISaveConflictWindow::containerSaveConflict).Required();
    type.Field("localNewerText", &UISaveConflictWindow::localNewerText);
    type.Field("localSaveDate", &UISaveConflictWindow::localSaveDate).Required();
    type.Field("localSavePlayedTime", &UISaveConflictWindow::localSavePlayedTime).Required();
    type.Field("localSaveProgress", &UISaveConflictWindow::localSaveProgress).Required();
    type.Field("localSaveCharLevel", &UISaveConflictWindow::localSaveCharLevel).Required();
    type.Field("localSaveMonAmount", &UISaveConflictWindow::localSaveMonAmount).Required();
    type.Field("cloudNewerText", &UISaveConflictWindow::cloudNewerText);
    type.Field("cloudSaveDate", &UISaveConflictWindow::cloudSaveDate).Required();
    type.Field("cloudSavePlayedTime", &UISaveConflictWindow::cloudSavePlayedTime).Required();
    type.Field("cloudSaveProgress", &UISaveConflictWindow::cloudSaveProgress).Required();
    type.Field("cloudSaveCharLevel", &UISaveConflictWindow::cloudSaveCharLevel).Required();
    type.Field("cloudSaveMonAmount", &UISaveConflictWindow::cloudSaveMonAmount).Required();
    type.Field("containerSaveReplacementWarning", &UISaveConflictWindow::containerSaveReplacementWarning).Required();
    type.Field("lblOriginText", &UISaveConflictWindow::lblOriginText).Required();
    type.Field("lblReplacementText", &UISaveConflictWindow::lblReplacementText).Required();
    type.Field("containerNewerConflict", &UISaveConflictWindow::containerNewerConflict).Required();
    type.Field("closeAndUpdateButton", &UISaveConflictWindow::closeAndUpdateButton);

    type.Operation("ButtonKeepLocalSavedDataOnClick", &UISaveConflictWindow::ButtonKeepLocalSavedDataOnClick);
    type.Operation("ButtonKeepCloudSavedDataOnClick", &UISaveConflictWindow::ButtonKeepCloudSavedDataOnClick);
    type.Operation("ButtonCancelReplacementOnClick", &UISaveConflictWindow::ButtonCancelReplacementOnClick);
    type.Operation("ButtonConfirmReplacementOnClick", &UISaveConflictWindow::ButtonConfirmReplacementOnClick);
    type.Operation("ButtonCloseAndUpdateOnClick", &UISaveConflictWindow::ButtonCloseAndUpdateOnClick);
}

void UISaveConflictWindow::PopulateLocalInfromations(DateTime saveDate, TimeSpan playedTime, std::string_view progress,
                                                     int level, int mon) const {
    Populate(localSaveDate, localSavePlayedTime, localSaveProgress, localSaveCharLevel, localSaveMonAmount, saveDate,
             playedTime, progress, level, mon);
}

void UISaveConflictWindow::PopulateCloudInfromations(DateTime saveDate, TimeSpan playedTime, std::string_view progress,
                                                     int level, int mon) const {
    Populate(cloudSaveDate, cloudSavePlayedTime, cloudSaveProgress, cloudSaveCharLevel, cloudSaveMonAmount, saveDate,
             playedTime, progress, level, mon);
}

// The origin label names the save that would be overwritten and the replacement label the one that
// takes its place, so keeping the local save reads "cloud" and then "local". Nothing is replaced
// yet: the choice is stored for ButtonConfirmReplacementOnClick, and cancelling just hides the
// warning, since the next keep button overwrites both texts and the choice.
void UISaveConflictWindow::ButtonKeepLocalSavedDataOnClick() {
    lblOriginText->text = "cloud";
    lblReplacementText->text = "local";
    chosenToKeep = SaveType::Local;
    ShowReplacementWarning();
}

// Mirrors the local case with the two words swapped. The texts and the stored choice must change
// together, or the warning would announce one replacement and the confirmation carry out the
// other.
void UISaveConflictWindow::ButtonKeepCloudSavedDataOnClick() {
    lblOriginText->text = "local";
    lblReplacementText->text = "cloud";
    chosenToKeep = SaveType::Cloud;
    ShowReplacementWarning();
}

void UISaveConflictWindow::ShowReplacementWarning() const {
    SetShown(containerSaveReplacementWarning, true);
}

void UISaveConflictWindow::CloseReplacementWarning() const {
    SetShown(containerSaveReplacementWarning, false);
}

// Acts on the last stored choice, not on the label texts. That choice starts as Local, so a keep
// button has to come first for the result to be the player's own decision.
void UISaveConflictWindow::ButtonConfirmReplacementOnClick() const {
    if (chosenToKeep == SaveType::Local) {
        OnKeepLocalSavedDataClick();
    } else {
        OnKeepCloudSavedDataClick();
    }
}

// Swaps the two main panels, and nothing in this class swaps them back. The replacement warning is
// a separate container and is not touched here.
void UISaveConflictWindow::ShowNewerVersionConflict() const {
    SetShown(containerSaveConflict, false);
    SetShown(containerNewerConflict, true);
}

namespace Ui {

void UIPreObbDownloaderWindow::Describe(Type<UIPreObbDownloaderWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Field("subpanelPopupMessage", &UIPreObbDownloaderWindow::subpanelPopupMessage).Required();
    type.Field("labelPopupMessage", &UIPreObbDownloaderWindow::labelPopupMessage).Required();
    type.Field("subpanelNoInternetConnection", &UIPreObbDownloaderWindow::subpanelNoInternetConnection).Required();
    type.Field("subpanelWantToDownload", &UIPreObbDownloaderWindow::subpanelWantToDownload).Required();

    type.Operation("InternetConnectionRetryClicked", &UIPreObbDownloaderWindow::InternetConnectionRetryClicked);
    type.Operation("DownloadNoClicked", &UIPreObbDownloaderWindow::DownloadNoClicked);
    type.Operation("DownloadYesClicked", &UIPreObbDownloaderWindow::DownloadYesClicked);
}

// Showing one subpanel does not hide the others, so a caller that wants a single one on screen
// calls this first.
void UIPreObbDownloaderWindow::CloseAllSubpanels() const {
    SetShown(subpanelPopupMessage, false);
    SetShown(subpanelNoInternetConnection, false);
    SetShown(subpanelWantToDownload, false);
}

void UIPreObbDownloaderWindow::ShowSubpanelPopupMessage() const {
    SetShown(subpanelPopupMessage, true);
}

void UIPreObbDownloaderWindow::CloseSubpanelPopupMessage() const {
    SetShown(subpanelPopupMessage, false);
}

// Changes the text without showing the panel, so the message can be set before
// ShowSubpanelPopupMessage or replaced while it is up.
void UIPreObbDownloaderWindow::SetPopupMessageText(std::string_view text) const {
    labelPopupMessage->text = std::string(text);
}

void UIPreObbDownloaderWindow::ShowSubpanelWantToDownload() const {
    SetShown(subpanelWantToDownload, true);
}

void UIPreObbDownloaderWindow::ShowSubpanelNoInternetConnection() const {
    SetShown(subpanelNoInternetConnection, true);
}

void UINewVersionAvailableWindow::Describe(Type<UINewVersionAvailableWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Field("labelBundleVersion", &UINewVersionAvailableWindow::labelBundleVersion).Required();
    type.Field("labelChangeLog", &UINewVersionAvailableWindow::labelChangeLog).Required();
    type.Operation("OnOkClicked", &UINewVersionAvailableWindow::OnOkClicked);
}

// The view is copied into a string of the label's own, so the caller's buffer need not outlive the
// call. The same holds for the change log below.
void UINewVersionAvailableWindow::SetNewBundleVersion(std::string_view bundleVersion) const {
    labelBundleVersion->text = std::string(bundleVersion);
}

void UINewVersionAvailableWindow::SetNewVersionChangeLog(std::string_view changeLog) const {
    labelChangeLog->text = std::string(changeLog);
}

}  // namespace Ui
