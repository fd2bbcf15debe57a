/*
 * Drives the slot save manager through its single shared instance: slots are created and
 * confirmed, values are stored per scene by key and type, and the whole is written out plain or
 * enciphered. Settings go to a file of their own, with their own rules for a missing or unreadable
 * record. The tests count on finding no slots or settings from an earlier test, since they check
 * sizes and positions directly.
 */
#include "game/persistence/slots/save_manager.h"

#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "game/core/game_state.h"
#include "support/world_test.h"

class SaveManagerTest : public WorldTest {
protected:
    // The observer throws at whichever write step comes first, so a save fails with a message the
    // tests can look for.
    static void FailWrites() {
        Files::SetWriteObserver([](Files::WriteStep) { throw std::runtime_error("disk full"); });
    }

    SaveManager& manager = SaveManager::Instance();
};

TEST_F(SaveManagerTest, ATakenIndexNeedsConfirmationAndTheFirstSlotStillWins) {
    SaveManager::Confirmation confirm;
    // Keeps the confirmation without answering it, so the test can see whether one was asked for
    // and give the answer later.
    const auto ask = [&](SaveManager::Confirmation confirmation) { confirm = confirmation; };
    const SaveGameController* first = manager.createSaveGame(0, ask);
    EXPECT_FALSE(confirm);
    EXPECT_TRUE(manager.existsSave("SAVEGAME0"));

    EXPECT_EQ(manager.createSaveGame(0, ask), nullptr);
    // The refused call returned null and added nothing; only this answer creates the slot. It
    // stands beside the old one, which stays the current save game.
    confirm(nullptr);
    EXPECT_EQ(manager.allSaveGames.size(), 2u);
    EXPECT_EQ(manager.getSaveGame(3).slotName, "SAVEGAME3");
    EXPECT_EQ(&manager.getCurrentSaveGame(), first);
    EXPECT_EQ(manager.getSaveGame("SAVEGAME0"), nullptr);
}

TEST_F(SaveManagerTest, ValuesAreKeyedByNameAndType) {
    SceneSaveController scene;
    scene.setData("a", 5);
    scene.setData("a", 6);
    EXPECT_EQ(scene.getData<int>("a"), 6);
    // The same key under another type counts as missing, and the lookup throws instead of
    // converting the int.
    EXPECT_THAT([&] { scene.getData<float>("a"); },
                testing::ThrowsMessage<std::invalid_argument>("The Key doesn't exist. Please, specify key."));
    // A default given for a missing key is stored as well, so the next call gets 7 and its own
    // default of 8 is ignored.
    EXPECT_EQ(scene.getData("b", 7), 7);
    EXPECT_EQ(scene.getData("b", 8), 7);

    // The entry is changed in place, and the lookup follows its new key and type at once. Called
    // without an argument, setType makes it a string.
    GenericSavePrefs& entry = scene.scenePrefsGeneric.at(1);
    entry.setKey("c");
    entry.setType();
    EXPECT_EQ(scene.getSavePrefs("c", ObjectType::Of<std::string>()), &entry);
    EXPECT_EQ(entry.getTypeString(), SaveManager::getStringType(entry.getType()));
}

TEST_F(SaveManagerTest, BothFormsOfTheSlotsFileHoldEverything) {
    // Asking for a slot that was not created yet makes one. It is the only slot, so it is read
    // back at position 0 whatever its index, and its title is the scene that was started.
    SaveGameController& slot = manager.getSaveGame(2);
    slot.startScene("Garden");
    slot.getCurrentScene().setData("lit", true);

    manager.Save();
    // Must be read before the second Save, which writes the enciphered form to the same file name.
    std::optional<SaveSlots> plain = XmlUtils::convertXmlToClass<SaveSlots>("SaveGameTeste.xml", true);
    manager.encryptSaveGame = true;
    manager.Save();
    std::optional<SaveSlots> enciphered = EncryptorManager::getInstance().decryptObject<SaveSlots>(
        Files::ReadText(SaveManager::getAbsoluteName("SaveGameTeste.xml")));

    // If either read came back empty, value() throws here, so the loop never sees a missing
    // object.
    for (SaveSlots* read : {&plain.value(), &enciphered.value()}) {
        EXPECT_EQ(read->allSaveGames.at(0).slotTitle, "Garden");
        EXPECT_TRUE(read->allSaveGames.at(0).getCurrentScene().getData<bool>("lit"));
    }
}

TEST_F(SaveManagerTest, OnlyThePlainFormSwallowsItsFailures) {
    // A value of the wrong class is only logged; no exception leaves the call.
    XmlUtils::Save(false, "Number.xml", 5);
    EXPECT_EQ(log.TakeErrors("Expected SaveManager but found int"), 1);

    FailWrites();
    manager.Save();
    EXPECT_EQ(log.TakeErrors("disk full"), 1);
    manager.encryptSaveGame = true;
    // The enciphered form lets the writer's exception through, where the plain form above turned
    // it into one logged error.
    EXPECT_THROW(manager.Save(), std::runtime_error);
    EXPECT_THROW(manager.createSettings(), std::invalid_argument);
}

TEST_F(SaveManagerTest, SettingsAreCreatedOnceAndSaved) {
    EXPECT_FALSE(manager.hasSettings());
    // The first load creates the record and hands out the live object, so the volume set through
    // it is what saveSettings writes.
    manager.loadSettings()->volume = 0.25f;
    EXPECT_TRUE(manager.hasSettings());
    manager.saveSettings();

    const std::string path = SaveManager::getAbsoluteName("Settings.xml");
    const auto read = SaveManager::convertXmlToClass<SettingsSaveController>(path);
    EXPECT_EQ(read->volume, 0.25f);
    EXPECT_EQ(read->language, "default");
    // The two readers differ on a root of another class: the manager's throws, while the one in
    // XmlUtils gives an empty optional.
    EXPECT_THROW(SaveManager::convertXmlToClass<SaveSlots>(path), std::runtime_error);
    EXPECT_FALSE(XmlUtils::convertXMLNodeToType<SaveSlots>(XmlUtils::ParseFile(path).document_element()));
}

TEST_F(SaveManagerTest, ASettingsFileMayHoldNoRecordButNotABadOne) {
    // Saved before any settings exist, the file holds no record, and loading it gives null, not a
    // fresh record.
    manager.saveSettings();
    EXPECT_EQ(manager.loadSettings(), nullptr);

    // A volume that is no number must fail the load and not fall back to a default.
    Files::Write(SaveManager::getAbsoluteName("Settings.xml"),
                 "<SettingsSaveController><volume>loud</volume></SettingsSaveController>");
    EXPECT_THROW(manager.loadSettings(), std::runtime_error);
}

TEST_F(SaveManagerTest, GivesTheZeroOfAnEnumerationOnly) {
    EXPECT_EQ(SaveManager::getEnumFromString<GameState::STATE>("STATE"), GameState::STATE::SplashScreen);
    // The type is found, but int is no enumeration and so has no zero to give; an unknown name
    // finds no type at all and yields null.
    EXPECT_THROW(SaveManager::getEnumFromType<int>(*SaveManager::getTypeFromString("int")), std::invalid_argument);
    EXPECT_EQ(SaveManager::getTypeFromString("Unknown"), nullptr);
}
