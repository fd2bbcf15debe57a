/*
 * Maps the settings to and from child elements; both methods must use the same names, because a
 * field whose element is missing keeps its default without an error.
 */
#include "game/persistence/slots/settings_save_controller.h"

#include "game/persistence/xml_utils.h"

void SettingsSaveController::WriteXml(pugi::xml_node node) const {
    XmlUtils::AppendValue(node, "brightness", brightness);
    XmlUtils::AppendValue(node, "volume", volume);
    XmlUtils::AppendValue(node, "fxVolume", fxVolume);
    XmlUtils::AppendValue(node, "language", language);
    XmlUtils::AppendValue(node, "currentSave", currentSave);
}

void SettingsSaveController::ReadXml(pugi::xml_node node) {
    // An element that is present but empty counts as a value: brightness then becomes 0, not its
    // default of 1.
    XmlUtils::ReadValue(node, "brightness", brightness);
    XmlUtils::ReadValue(node, "volume", volume);
    XmlUtils::ReadValue(node, "fxVolume", fxVolume);
    XmlUtils::ReadValue(node, "language", language);
    XmlUtils::ReadValue(node, "currentSave", currentSave);
}
