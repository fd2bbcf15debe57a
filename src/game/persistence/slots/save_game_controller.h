#pragma once

#include <deque>
#include <optional>
#include <string>

#include "game/core/time_component.h"
#include "game/persistence/slots/scene_save_controller.h"

/// One numbered slot, with a list of values for each scene.
class SaveGameController {
public:
    static constexpr char XML_NAME[] = "SaveGameController";
    static constexpr char DEFAULT_NAME[] = "SAVEGAME";

    SaveGameController() : SaveGameController(0, DEFAULT_NAME) {}
    /// The slot is called `name` followed by its index.
    SaveGameController(int index, const std::string& name) : slotIndex(index), slotName(name + std::to_string(index)) {}

    /// Makes the scene the current one. Without a title the slot takes the scene's name.
    void startScene(const std::string& sceneName, const std::optional<std::string>& title = std::nullopt);
    /// Adds the scene when it is new. The reference stays valid as the list grows.
    SceneSaveController& getSceneByName(const std::string& sceneName);
    SceneSaveController& getCurrentScene() { return getSceneByName(currentSceneName); }

    void WriteXml(pugi::xml_node node) const;
    void ReadXml(pugi::xml_node node);

    int slotIndex;
    std::string slotName;
    std::string slotTitle;
    std::optional<TimeComponent> timeInformation;
    std::deque<SceneSaveController> allScenes;

private:
    std::string currentSceneName;
};
