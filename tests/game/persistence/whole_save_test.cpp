// A save with every section filled, through a load and a save in each scene that saves: a value that a scene's
// managers do not copy back shows in the file.

#include "game/persistence/whole_save.h"

#include "engine/platform/clock.h"
#include "game/persistence/cached_persistence_controller.h"
#include "game/persistence/encryption_service.h"
#include "game/persistence/persistence_manager.h"
#include "support/world_test.h"

namespace {

/// What a scene changes, by the game's rules, between the load and the save.
using Change = void (*)(PersistenceStateData& expected);

struct SavingScene {
    std::string_view name;
    Change change = nullptr;

    friend void PrintTo(const SavingScene& scene, std::ostream* out) { *out << scene.name; }
};

void NoChange(PersistenceStateData& /*expected*/) {}

/// The castle saves as it starts, with itself as the map's current place. The prologue saves as it starts too, but is
/// no place of the map.
void CastleIsCurrent(PersistenceStateData& expected) {
    expected.currentMapPoint = GameState::STATE::Level_A_ZudCastle;
}

/// Every scene that has the save service: the levels, whose managers all come with the level template and each write
/// their section over a blank record, and the menu and the map, which save a copy of the loaded record with what
/// they hold written over it.
const SavingScene SAVING_SCENES[] = {
    {"Menu", NoChange},          {"WorldMap", NoChange},
    {"Level_A_Intro", NoChange}, {"Level_A_ZudCastle", CastleIsCurrent},
    {"Level_001", NoChange},     {"Level_002", NoChange},
    {"Level_003", NoChange},     {"Level_X1_Nightmare", NoChange},
    {"Zud_Dojo", NoChange},      {"Sandbox_Level_1", NoChange},
};

/// The XML that the file holds, decoded.
std::string StoredXml() {
    return EncryptionService::Base64Decrypt(Files::ReadText(Files::InSaveFolder("StateData.xml")));
}

class WholeSaveTest : public WorldTest, public testing::WithParamInterface<SavingScene> {};

TEST_F(WholeSaveTest, EveryValueDiffersFromAFreshRecordsAndFromWhatTheReaderGivesAMissingOne) {
    const pugi::xml_document whole = WholeSave().GenerateXmlData();
    const PersistenceStateData fresh;
    const PersistenceStateData missing = PersistenceStateData::FromXml(XmlUtils::Parse("<RootData/>"));
    for (const PersistenceStateData* defaults : {&fresh, &missing}) {
        const pugi::xml_document defaultXml = defaults->GenerateXmlData();
        for (const pugi::xml_node section : defaultXml.first_child().children()) {
            for (const pugi::xml_node value : section.children()) {
                const std::string path = fmt::format("{}/{}", section.name(), value.name());
                // True marks the untouched first save of an installation, which every save clears.
                if (path == "RootPersistenceManager/isDefaultStateData") continue;
                EXPECT_NE(whole.first_child().first_element_by_path(path.c_str()).text().as_string(),
                          std::string(value.text().as_string()))
                    << path;
            }
        }
    }
}

TEST_P(WholeSaveTest, KeepsEveryValueThroughALoadAndASave) {
    const PersistenceStateData whole = WholeSave();
    Files::Write(Files::InSaveFolder("StateData.xml"), EncryptionService::Base64Encrypt(whole.ToXmlText()));
    world.LoadScene(GetParam().name);
    world.RunFrames(2);
    ASSERT_TRUE(PersistenceManager::instance->HasLoadedStateData());

    // Where the hero is absent the scene keeps the record, and saves it with what it holds written over it.
    if (const Ref<CachedPersistenceController> cached = CachedPersistenceController::instance) {
        cached->CachedSaveStateData();
    } else {
        PersistenceManager::instance->SaveStateData();
    }

    PersistenceStateData expected = PersistenceStateData::DeepCopy(whole);
    // Every save stamps the moment, and adds the game time since the last one, in whole seconds rounded up.
    expected.modificationDate = WallClock::Now();
    const PersistenceStateData saved = PersistenceStateData::FromXml(XmlUtils::Parse(StoredXml()));
    const double played = (saved.totalTimePlayed - whole.totalTimePlayed).TotalSeconds();
    EXPECT_GE(played, 1);
    EXPECT_LE(played, 2);
    expected.totalTimePlayed = saved.totalTimePlayed;
    GetParam().change(expected);
    EXPECT_EQ(StoredXml(), expected.ToXmlText());
}

INSTANTIATE_TEST_SUITE_P(EachSavingScene, WholeSaveTest, testing::ValuesIn(SAVING_SCENES),
                         [](const testing::TestParamInfo<SavingScene>& scene) {
                             return std::string(scene.param.name);
                         });

}  // namespace
