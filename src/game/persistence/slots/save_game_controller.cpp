/*
 * Keeps the scenes of one slot by name and maps the slot to and from XML. The current scene is
 * held as a name, not a reference, so each access searches the list again and adds the scene when
 * it is missing.
 */
#include "game/persistence/slots/save_game_controller.h"

#include <algorithm>

void SaveGameController::startScene(const std::string& sceneName, const std::optional<std::string>& title) {
    // The lookup adds a new scene, so the current name has an entry from here on.
    currentSceneName = getSceneByName(sceneName).sceneName;
    slotTitle = title.value_or(sceneName);
}

SceneSaveController& SaveGameController::getSceneByName(const std::string& sceneName) {
    const auto scene = std::ranges::find(allScenes, sceneName, &SceneSaveController::sceneName);
    return scene != allScenes.end() ? *scene : allScenes.emplace_back(sceneName);
}

void SaveGameController::WriteXml(pugi::xml_node node) const {
    XmlUtils::AppendValue(node, "slotIndex", slotIndex);
    XmlUtils::AppendValue(node, "slotName", slotName);
    XmlUtils::AppendValue(node, "slotTitle", slotTitle);
    XmlUtils::AppendValue(node, "currentSceneName", currentSceneName);
    if (timeInformation) XmlUtils::AppendValue(node, "timeInformation", timeInformation->ToString());
    XmlUtils::AppendRecords(node, "allScenes", allScenes);
}

void SaveGameController::ReadXml(pugi::xml_node node) {
    XmlUtils::ReadValue(node, "slotIndex", slotIndex);
    XmlUtils::ReadValue(node, "slotName", slotName);
    XmlUtils::ReadValue(node, "slotTitle", slotTitle);
    XmlUtils::ReadValue(node, "currentSceneName", currentSceneName);
    const auto time = XmlUtils::SafeSelectSingleNode<std::string>(node, "timeInformation");
    // WriteXml leaves the element out when there is no time. An absent element reads as empty
    // text, and the member then stays as it was.
    if (!time.empty()) timeInformation.emplace(time);
    XmlUtils::ReadRecords(node, "allScenes", allScenes);
}
