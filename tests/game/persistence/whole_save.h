#pragma once

#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "game/persistence/persistence_state_data.h"
#include "game/persistence/save_repair.h"

/// A hero well into the story, every section filled, stamped with the running release so that no repair applies.
inline PersistenceStateData WholeSave() {
    PersistenceStateData record = PersistenceStateData::FromXml(
        XmlUtils::Parse(Files::ReadText(KAVRELON_SOURCE_DIR "/tests/game/persistence/data/whole_save.xml")));
    const VersionDigits running = ParseVersionDigits(AppSettings::Get("version"));
    record.gameVersionFirstDigit = running[0];
    record.gameVersionSecondDigit = running[1];
    record.gameVersionThirdDigit = running[2];
    return record;
}
