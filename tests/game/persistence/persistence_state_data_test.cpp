/*
 * Tests the save record itself: reading from XML, writing back, copying, disposal and the item
 * lookups. Short XML fragments go through Read, which wraps them in the root element, while
 * FullSave parses the sample with a value in each element. Together the tests fix what an absent,
 * empty or malformed element turns into, which decides how older and damaged saves load.
 */
#include "game/persistence/persistence_state_data.h"

#include <gmock/gmock.h>

#include "engine/platform/clock.h"
#include "game/core/world_map/map_point_progress.h"
#include "game/persistence/sample_save.h"
#include "support/world_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

class SaveRecordTest : public WorldTest {
protected:
    // The sections are pasted in as plain text, so a test can also close the root early and
    // produce a malformed document.
    static PersistenceStateData Read(const std::string& sections) {
        return PersistenceStateData::FromXml(XmlUtils::Parse("<RootData>" + sections + "</RootData>"));
    }
    static PersistenceStateData FullSave() { return PersistenceStateData::FromXml(XmlUtils::Parse(FullSaveText())); }
};

TEST_F(SaveRecordTest, WritesBackAFullSaveLetterForLetter) {
    EXPECT_EQ(FullSave().ToXmlText(), FullSaveText());
}

// A round trip cannot tell two elements that swapped their fields.
TEST_F(SaveRecordTest, EachElementReachesItsOwnField) {
    const PersistenceStateData save = FullSave();
    // The sample's values are distinct within each group, so two swapped fields show up as numbers
    // in the wrong order.
    EXPECT_THAT((std::array{save.level, save.mon, save.powerPoints, save.skillPoints}), ElementsAre(21, 22, 23, 24));
    EXPECT_THAT((std::array{save.quickDraw, save.deflectArrows, save.swimming, save.lightfooted, save.nimbleLegs}),
                ElementsAre(31, 32, 33, 34, 35));
    EXPECT_EQ(save.currentHealth, 0.3333333f);
    EXPECT_EQ(save.nextMapPoint, GameState::STATE::Level_002);
    EXPECT_EQ(save.lastTimeTaskReset, DateTime(2024, 11, 9, 18));
    // Covers characters that XML must escape, & and <, and one outside ASCII.
    EXPECT_EQ(save.dailyRewardItemsToken, "a & b <侍>");

    const GameStateStatistics& best = save.playerStatistics->at(0);
    EXPECT_THAT((std::array{best.enemyStatistic.count, best.hazardStatistic.count, best.secretStatistic.count,
                            best.levelCompletedStatistic.count, best.bossStatistic.count, best.destroyStatistic.count,
                            best.rescueStatistic.count, best.collectStatistic.count, best.flawlessStatistic.count,
                            best.stealthStatistic.count, best.rangedStatistic.count, best.meleeStatistic.count,
                            best.strikeCounterStatistic.count}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13));

    // The map point takes in its saved dictionary and has to generate the same one again, so no
    // key may be lost or respelled on the way.
    MapPointProgress point{GameState::STATE::Level_001};
    point.PopulatePersistenceData(save.worldMapPoints.at(0));
    EXPECT_EQ(point.Stars(), 2);
    EXPECT_EQ(point.GeneratePersistenceData(), save.worldMapPoints[0]);
}

TEST_F(SaveRecordTest, AbsentGivesTheDefaultAndEmptyGivesZero) {
    // No known section is present, so the fields keep the defaults for a missing element, such as
    // 3500 for mon.
    const PersistenceStateData absent = Read("<Unknown/>");
    EXPECT_THAT((std::array{absent.mon, absent.dailyRewardPreviousDay, absent.currentTaskIndex}),
                ElementsAre(3500, -1, -1));
    EXPECT_EQ(absent.currentHealth, 100);
    EXPECT_EQ(absent.currentMasterVolumeValue, 0.5f);
    EXPECT_EQ(absent.currentMapPoint, GameState::STATE::Level_A_ZudCastle);
    EXPECT_EQ(absent.dailyRewardItemsToken, "");
    EXPECT_EQ(absent.equipedKiPowerIds.size(), 4u);
    EXPECT_FALSE(absent.playerStatistics);

    // The sections exist but hold little or nothing. RootGameManager occurs twice and the first
    // one counts, which gives mon 0 from its empty element and not 1.
    const PersistenceStateData empty = Read(R"(
        <RootStatistics/> <RootKiPowers/> <RootWorldMap><currentMapPoint/></RootWorldMap>
        <RootGameManager><mon></mon></RootGameManager> <RootGameManager><mon>1</mon></RootGameManager>
        <RootEngagement><DailyRewardItemsToken/></RootEngagement>
        <RootBackpack><Item><Quantity>1</Quantity></Item></RootBackpack>)");
    EXPECT_EQ(empty.mon, 0);
    EXPECT_EQ(empty.currentMapPoint, GameState::STATE::SplashScreen);
    // The token tells the two cases apart: an absent element gives an empty string, an empty
    // element gives no value.
    EXPECT_FALSE(empty.dailyRewardItemsToken);
    EXPECT_THAT(empty.equipedKiPowerIds, IsEmpty());
    EXPECT_TRUE(empty.playerStatistics);
    // An item without an Id becomes an empty slot but keeps its place in the list, so later items
    // would not shift.
    EXPECT_THAT(empty.backpackPersistenceData, ElementsAre(std::nullopt));
}

TEST_F(SaveRecordTest, EachDateHasItsFallback) {
    // With an offset of three hours Now() and UtcNow() differ, so the checks can tell which clock
    // a fallback uses.
    WallClock::SetUtcOffset(TimeSpan::FromHours(3));
    const PersistenceStateData noSection = Read("");
    EXPECT_EQ(noSection.creationDate, DateTime());
    EXPECT_EQ(noSection.lastTimeSupplyOpened, WallClock::UtcNow());
    EXPECT_EQ(noSection.lastTimeTaskReset, DateTime());

    // creationDate has three fallbacks: the zero date without the section, the current time when
    // just the element is missing, and today's midnight when its text is malformed.
    EXPECT_EQ(Read("<RootPersistenceManager/>").creationDate, WallClock::Now());

    const PersistenceStateData malformed = Read(R"(<RootPersistenceManager>
        <creationDate>once</creationDate> <modificationDate>lately</modificationDate></RootPersistenceManager>)");
    EXPECT_EQ(malformed.creationDate, WallClock::Today());
    EXPECT_EQ(malformed.modificationDate, WallClock::Now());
}

TEST_F(SaveRecordTest, BadValuesFailTheRead) {
    // An empty mon reads as 0, but a blank one fails, and so do an empty time span and an empty ki
    // power. Repeated keys or comments inside a map point fail as well, as do a second root and
    // text outside the root.
    for (const char* sections : {
             "<RootGameManager><mon>12.0</mon></RootGameManager>",
             "<RootGameManager><mon> </mon></RootGameManager>",
             "<RootPersistenceManager><totalTimePlayed/></RootPersistenceManager>",
             "<RootKiPowers><EquipedKiPower/></RootKiPowers>",
             "<RootSkills><UnlockedSkills>Flying</UnlockedSkills></RootSkills>",
             "<RootWorldMap><MapPoint><replay>1</replay><replay>2</replay></MapPoint></RootWorldMap>",
             "<RootWorldMap><MapPoint><!-- note --><replay>1</replay></MapPoint></RootWorldMap>",
             "</RootData><RootData>",
             "</RootData>text<RootData>",
         }) {
        EXPECT_ANY_THROW(Read(sections)) << sections;
    }
    EXPECT_ANY_THROW(PersistenceStateData::FromXml(XmlUtils::Parse("<Other/>")));
}

TEST_F(SaveRecordTest, ARecordsTextIsEverythingBelowItsChildrenAndBlanksCount) {
    const pugi::xml_document document =
        XmlUtils::Parse("<a> <b><c>x</c><!--no--><d><![CDATA[y]]></d></b> <e> </e> <f>0,75</f> <g>\n</g></a>");
    // b joins the text of c and the CDATA of d to "xy" and skips the comment. The blank before b
    // belongs to no child and is dropped, while the blanks inside e and g are kept.
    EXPECT_EQ(XmlUtils::GenerateNameAndValueDictionary(document.child("a")),
              (StringDictionary{{"b", "xy"}, {"e", " "}, {"f", "0,75"}, {"g", "\n"}}));
    // g holds text but no child elements, so it yields no entries.
    EXPECT_TRUE(XmlUtils::GenerateNameAndValueDictionary(document.child("a").child("g")).empty());
    // A decimal comma is accepted: "0,75" reads as 0.75.
    EXPECT_EQ(XmlUtils::SafeSelectSingleNode<float>(document.child("a"), "f"), 0.75f);
    EXPECT_THROW(XmlUtils::SafeSelectSingleNode<int>({}, "f"), std::invalid_argument);
}

TEST_F(SaveRecordTest, ADeepCopyHoldsWhatAFileWouldGiveBack) {
    PersistenceStateData save;
    // The file keeps whole seconds, so the added 0.75 is gone from the copy.
    save.creationDate = DateTime(2024, 1, 1, 10, 15, 30) + TimeSpan::FromSeconds(0.75);
    save.currentHealth = std::numeric_limits<float>::infinity();

    const PersistenceStateData copy = PersistenceStateData::DeepCopy(save);
    EXPECT_EQ(copy.creationDate, DateTime(2024, 1, 1, 10, 15, 30));
    EXPECT_EQ(copy.currentHealth, save.currentHealth);
    // A new record has mon 0, which is written out and read back. Were the element left out, the
    // copy would get the default of 3500.
    EXPECT_EQ(copy.mon, 0);
    EXPECT_TRUE(copy.playerStatistics);
}

TEST_F(SaveRecordTest, CannotBeWrittenWithABadKeyOrOnceDisposed) {
    PersistenceStateData save = FullSave();
    // The keys become element names, and XML allows no blank in a name.
    save.vendorsLevelData.push_back({{"two words", ""}});
    EXPECT_THROW(save.GenerateXmlData(), std::invalid_argument);

    save.Dispose();
    // The bad key is gone with the cleared list. That matters because std::invalid_argument is
    // also a std::logic_error, so the last check could otherwise pass for the wrong reason.
    EXPECT_THAT(save.vendorsLevelData, IsEmpty());
    EXPECT_THAT(save.unlockedSkillsIds, ElementsAre(SkillId::Swimming));
    EXPECT_THROW(save.GenerateXmlData(), std::logic_error);
}

TEST_F(SaveRecordTest, FindsAnItemInTheBackpackFirstAndRemovesOneFromEachList) {
    PersistenceStateData save = FullSave();
    // The result points into the record, so the checks compare addresses and show which entry was
    // found, not just an equal one. An id that differs in case finds nothing.
    const auto find = [&](const char* id) {
        return PersistenceStateData::GetItemFromInventoryPersistenceData(save, id);
    };
    EXPECT_EQ(find("C_Charm"), &*save.backpackPersistenceData[0]);
    EXPECT_EQ(find("W_Blade"), &*save.equipmentPersistenceData[0]);
    EXPECT_EQ(find("w_blade"), nullptr);

    // C_Charm stands in backpack slots 0 and 2 and in equipment slot 1. One goes from each list,
    // and the slots are emptied rather than erased, so the second backpack charm is still at index
    // 2.
    PersistenceStateData::RemoveItemFromInventoryPersitenceData(save, "C_Charm");
    EXPECT_EQ(find("C_Charm"), &*save.backpackPersistenceData.at(2));
    EXPECT_FALSE(save.equipmentPersistenceData.at(1));
}
