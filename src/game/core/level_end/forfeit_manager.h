#pragma once

#include "engine/core.h"
#include "game/core/level_end/forfeit_data.h"

class PersistenceStateData;

/// Works out what leaving the level now would throw away, and asks the player over the forfeit pop-up whether to go.
/// The caller decides what either answer does; every caller reloads the save on yes.
class ForfeitManager : public Component, public Singleton<ForfeitManager> {
public:
    using ForfeitDataStruct = ::ForfeitDataStruct;

    static void Describe(Type<ForfeitManager>& type);

    /// What was gained since the last save, from the live game against the stored save. Losses count as nothing.
    ForfeitDataStruct GenerateForfeitData() const;
    /// Holds one pause until `CloseForfeitWindow`.
    void ShowForfeitWindow(const ForfeitDataStruct& forfeitData);
    void CloseForfeitWindow();
    void OnForfeitPopUpResponseRecive(bool confirmed);
    /// What every caller does on yes: the save is loaded again, the experience with it, though a hero takes the
    /// saved experience by himself only once.
    void ReloadSave();
    /// The same through the scene's forfeit manager, or a plain load of the save where the scene has none.
    static void ReloadSaveOfScene();

    Event<bool> OnForfeitPopUpResponse;  // yes is true

private:
    void OnCreate() override;
    void RestoreSavedXp(const PersistenceStateData& data);
};
