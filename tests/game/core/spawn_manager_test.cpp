/*
 * Exercises the table that maps a GameState to the spawn position index last set for it. The tests
 * fill it with SetSpawnPositionIndex and follow it along two ways out: OnWillSaveStateData, which
 * turns it into string dictionaries inside a PersistenceStateData, and SilentSaveSpawnPosition,
 * which merges it into the stored save. OnStateDataLoaded brings entries back. The managers are
 * reached through static instances, so the fixture loads their objects before a test touches
 * either.
 */
#include "game/core/spawn_manager.h"

#include "game/persistence/persistence_manager.h"
#include "support/world_test.h"

namespace {

using STATE = GameState::STATE;

StringDictionary Entry(std::string state, std::string index) {
    return {{"GameState", std::move(state)}, {"Index", std::move(index)}};
}

class SpawnManagerTest : public WorldTest {
protected:
    SpawnManagerTest() {
        world.LoadObjects(R"(<Object template="managers/persistence"/><Object name="Spawns"><SpawnManager/></Object>)");
        spawns = SpawnManager::instance;
    }

    std::vector<StringDictionary> StoredEntries() {
        return PersistenceManager::instance->SilentlyLoadStateData().spawnPositionData;
    }

    Ref<SpawnManager> spawns;
};

TEST_F(SpawnManagerTest, RemembersAnEntryForEachLevel) {
    EXPECT_EQ(spawns->GetSpawnPositionIndex(STATE::Level_B_Kaihin), 0);
    spawns->SetSpawnPositionIndex(STATE::Level_B_Kaihin, 2);
    spawns->SetSpawnPositionIndex(STATE::Level_A_ZudCastle, 1);
    spawns->SetSpawnPositionIndex(STATE::Level_B_Kaihin, 3);
    EXPECT_EQ(spawns->GetSpawnPositionIndex(STATE::Level_B_Kaihin), 3);

    PersistenceStateData data;
    spawns->OnWillSaveStateData(data);
    // Setting Level_B_Kaihin a second time replaces its 2 with 3 but keeps its place, so it still
    // comes before Level_A_ZudCastle; the comparison is sensitive to that order.
    EXPECT_EQ(data.spawnPositionData,
              (std::vector<StringDictionary>{Entry("Level_B_Kaihin", "3"), Entry("Level_A_ZudCastle", "1")}));
}

TEST_F(SpawnManagerTest, ALaterEntryOfALevelWinsOnLoad) {
    PersistenceStateData data;
    data.spawnPositionData = {
        Entry("Level_B_Kaihin", "1"), Entry("Level_C_Aioi", "4"), Entry("Level_B_Kaihin", "2"), {{"GameState", ""}}};
    spawns->OnStateDataLoaded(data);
    EXPECT_EQ(spawns->GetSpawnPositionIndex(STATE::Level_B_Kaihin), 2);
    EXPECT_EQ(spawns->GetSpawnPositionIndex(STATE::Level_C_Aioi), 4);
    // Four entries leave three keys, because the two for Level_B_Kaihin share one, which ends at
    // 2.
    EXPECT_EQ(spawns->spawnPositionDictionary.size(), 3u);
    EXPECT_EQ(spawns->GetSpawnPositionIndex(STATE::SplashScreen), 0);
}

TEST_F(SpawnManagerTest, TheSaveCarriesTheTableFromLevelToLevel) {
    spawns->SetSpawnPositionIndex(STATE::Level_C_Aioi, 1);
    PersistenceManager::instance->SaveStateData();
    world.LoadObjects(R"(<Object template="managers/persistence"/><Object><SpawnManager/></Object>)");
    PersistenceManager::instance->LoadStateData();
    // The manager is fetched through instance, since the fixture's reference was taken before the
    // second load.
    EXPECT_EQ(SpawnManager::instance->GetSpawnPositionIndex(STATE::Level_C_Aioi), 1);
}

TEST_F(SpawnManagerTest, ASilentSaveListsEachLevelOnceAndKeepsTheOthers) {
    PersistenceStateData stored = PersistenceManager::instance->SilentlyLoadStateData();
    stored.spawnPositionData = {Entry("Level_B_Kaihin", "1"), Entry("Level_C_Aioi", "4"), Entry("Level_B_Kaihin", "2")};
    PersistenceManager::instance->SilentlySaveStateData(stored);

    spawns->SetSpawnPositionIndex(STATE::Level_B_Kaihin, 5);
    spawns->SilentSaveSpawnPosition();
    spawns->SilentSaveSpawnPosition();
    // The two stored entries for Level_B_Kaihin, 1 and 2, give way to one with 5, placed after the
    // untouched Level_C_Aioi. The second silent save must not append it again.
    EXPECT_EQ(StoredEntries(),
              (std::vector<StringDictionary>{Entry("Level_C_Aioi", "4"), Entry("Level_B_Kaihin", "5")}));
}

TEST_F(SpawnManagerTest, ASecondManagerIsInert) {
    const Ref<SpawnManager> second = Make<SpawnManager>();
    EXPECT_EQ(log.TakeErrors("[SpawnManager] The scene has more than 1 SpawnManager"), 1);
    EXPECT_EQ(SpawnManager::instance, spawns);
    second->SetSpawnPositionIndex(STATE::Level_001, 1);
    PersistenceStateData data;
    PersistenceManager::instance->OnWillSaveStateData(data);
    EXPECT_TRUE(data.spawnPositionData.empty());
}

}  // namespace
