#pragma once

#include "engine/base/date_time.h"
#include "game/ui/framework/ui_base_window.h"

class Button;
class Label;
class Panel;

/// The choice between the cloud copy of the save and the local one, each shown by date, played time, progress,
/// level and mon, with a warning before one replaces the other; or, in its second panel, the news that the cloud save
/// comes from a newer release, with a way to update.
class UISaveConflictWindow : public Ui::UIBaseWindow {
public:
    enum class SaveType { Local, Cloud };
    enum class MonthNames {
        January,
        February,
        March,
        April,
        May,
        June,
        July,
        August,
        September,
        October,
        November,
        December
    };

    static void Describe(Type<UISaveConflictWindow>& type);

    /// "March 7, 2018 9:05"; "26h 3min"; the progress as it stands; the level; the mon as "#,###0".
    void PopulateLocalInfromations(DateTime saveDate, TimeSpan playedTime, std::string_view progress, int level,
                                   int mon) const;
    void PopulateCloudInfromations(DateTime saveDate, TimeSpan playedTime, std::string_view progress, int level,
                                   int mon) const;

    void ButtonKeepLocalSavedDataOnClick();
    void ButtonKeepCloudSavedDataOnClick();
    void ShowReplacementWarning() const;
    void CloseReplacementWarning() const;
    void ButtonCancelReplacementOnClick() const { CloseReplacementWarning(); }
    /// Raises the keep event of the save chosen to be kept; the warning stays up for the controller to close.
    void ButtonConfirmReplacementOnClick() const;
    void ShowNewerVersionConflict() const;
    void ButtonCloseAndUpdateOnClick() const { OnCloseAndUpdateClick(); }

    Callback<void()> OnKeepLocalSavedDataClick;
    Callback<void()> OnKeepCloudSavedDataClick;
    Callback<void()> OnCloseAndUpdateClick;

    SaveType chosenToKeep = SaveType::Local;

private:
    Ref<SceneObject> containerSaveConflict;
    Ref<Label> localNewerText;  // not written
    Ref<Label> localSaveDate;
    Ref<Label> localSavePlayedTime;
    Ref<Label> localSaveProgress;
    Ref<Label> localSaveCharLevel;
    Ref<Label> localSaveMonAmount;
    Ref<Label> cloudNewerText;
    Ref<Label> cloudSaveDate;
    Ref<Label> cloudSavePlayedTime;
    Ref<Label> cloudSaveProgress;
    Ref<Label> cloudSaveCharLevel;
    Ref<Label> cloudSaveMonAmount;
    Ref<SceneObject> containerSaveReplacementWarning;
    Ref<Label> lblOriginText;
    Ref<Label> lblReplacementText;
    Ref<SceneObject> containerNewerConflict;
    Ref<Button> closeAndUpdateButton;
};

namespace Ui {

/// The screen before the expansion file's download: a message, the question whether to download now, and the notice
/// that there is no connection, with a retry.
class UIPreObbDownloaderWindow : public UIBaseWindow {
public:
    static void Describe(Type<UIPreObbDownloaderWindow>& type);

    void CloseAllSubpanels() const;
    void ShowSubpanelPopupMessage() const;
    void CloseSubpanelPopupMessage() const;
    void SetPopupMessageText(std::string_view text) const;
    void ShowSubpanelWantToDownload() const;
    void ShowSubpanelNoInternetConnection() const;

    void InternetConnectionRetryClicked() const { OnInternetConnectionRetryClicked(); }
    void DownloadNoClicked() const { OnDownloadNoClicked(); }
    void DownloadYesClicked() const { OnDownloadYesClicked(); }

    Callback<void()> OnInternetConnectionRetryClicked;
    Callback<void()> OnDownloadNoClicked;
    Callback<void()> OnDownloadYesClicked;

private:
    Ref<::Panel> subpanelPopupMessage;
    Ref<Label> labelPopupMessage;
    Ref<::Panel> subpanelNoInternetConnection;
    Ref<::Panel> subpanelWantToDownload;
};

/// Tells that a newer release of the game exists, with its version and what changed.
class UINewVersionAvailableWindow : public UIBaseWindow {
public:
    static void Describe(Type<UINewVersionAvailableWindow>& type);

    void SetNewBundleVersion(std::string_view bundleVersion) const;
    void SetNewVersionChangeLog(std::string_view changeLog) const;
    void OnOkClicked() const { OnOutsideOkClicked(); }

    Callback<void()> OnOutsideOkClicked;

private:
    Ref<Label> labelBundleVersion;
    Ref<Label> labelChangeLog;
};

}  // namespace Ui
