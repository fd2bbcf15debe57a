/*
 * Pins down how stored text becomes numbers, flags, enum values and dictionary entries, and which
 * bad input is thrown back, logged or replaced. StringTo is strict, while SafeCastSelectValue
 * reads a dictionary row more leniently. SerializedDictionary logs a refused change and carries
 * on, so its tests run on WorldTest to read the log.
 */
#include "game/core/utils/convert_utils.h"

#include "engine/data/xml_file.h"
#include "game/core/game_state.h"
#include "game/core/utils/dictionary_commander.h"
#include "game/core/utils/dictionary_utils.h"
#include "game/core/utils/serialized_dictionary.h"
#include "support/world_test.h"

using ConvertUtils::StringTo;
using DictionaryUtils::SafeCastSelectValue;
using State = GameState::STATE;

TEST(ConvertUtilsTest, OnlyEmptyTextGivesZeroAndBadTextThrows) {
    EXPECT_EQ(StringTo<int>(""), 0);
    EXPECT_EQ(StringTo<int>(" +12 "), 12);
    EXPECT_EQ(StringTo<float>("1e3"), 1000);
    EXPECT_TRUE(StringTo<bool>(" TRUE "));
    EXPECT_EQ(StringTo<double>("1"), 0);
    // A lone blank is not empty text: "" gives 0 but " " throws, even though blanks around a
    // number are accepted.
    for (const char* text : {"12.0", " ", "1,000", "0x10"}) EXPECT_THROW(StringTo<int>(text), std::invalid_argument);
    for (const char* text : {"0,5", "inf", "1f"}) EXPECT_THROW(StringTo<float>(text), std::invalid_argument);
    // One more than the largest 32-bit int. Overflow has its own exception type, apart from
    // malformed text.
    EXPECT_THROW(StringTo<int>("2147483648"), std::out_of_range);
    EXPECT_THROW(StringTo<bool>("1"), std::invalid_argument);
}

TEST(ConvertUtilsTest, StoredTextMayHaveADecimalComma) {
    const StringDictionary row = DictionaryUtils::CloneDictionaryCloningValues(
        StringDictionary{{"comma", "0,5"}, {"point", "0.5"}, {"both", "1,234.5"}, {"empty", ""}});
    // The comma counts as a decimal point here, whereas StringTo refuses the same text.
    EXPECT_EQ(SafeCastSelectValue<float>(row, "comma"), 0.5f);
    EXPECT_EQ(SafeCastSelectValue<float>(row, "point"), 0.5f);
    EXPECT_EQ(SafeCastSelectValue<float>(row, "empty"), 0);
    EXPECT_EQ(SafeCastSelectValue<int>(row, "absent"), 0);
    // With the comma read as a decimal point this has two of them, so it throws rather than
    // passing for 1234.5.
    EXPECT_THROW(SafeCastSelectValue<float>(row, "both"), std::invalid_argument);
}

TEST(EnumUtilsTest, TheFormWithADefaultTakesOnlyExactNames) {
    // Without a default, blanks and letter case are ignored, and numbers and comma-separated names
    // are taken too.
    EXPECT_EQ(EnumUtils::ParseEnum<State>(" worldmap "), State::WorldMap);
    EXPECT_EQ(EnumUtils::ParseEnum<State>("59"), State::WorldMap);
    EXPECT_EQ(EnumUtils::ParseEnum<State>("START_MENU, settings"), State::NEWGAME_MENU);
    // A number that belongs to no name still parses; it only shows when turned back into text,
    // which comes out empty.
    EXPECT_EQ(EnumUtils::ParseToString(EnumUtils::ParseEnum<State>("500")), "");
    for (const char* text : {"", " ", "Nowhere", "Menu,"}) {
        EXPECT_THROW(EnumUtils::ParseEnum<State>(text), std::invalid_argument) << text;
    }

    EXPECT_EQ(EnumUtils::ParseEnum("WorldMap", State::None), State::WorldMap);
    // Text the other form would accept falls back to the default here, without an exception.
    EXPECT_EQ(EnumUtils::ParseEnum("worldmap", State::None), State::None);
    EXPECT_EQ(EnumUtils::ParseEnum("59", State::None), State::None);
}

TEST(DictionaryCommanderTest, KeepsThePropertiesOfTheWantedType) {
    struct Sample : PropertySource {
        std::vector<PropertyValue> GetProperties() const override {
            // One int, one string and one empty value: asking for int must keep A alone.
            return {{"A", 1}, {"B", std::string("text")}, {"C", {}}};
        }
    } sample;
    const DictionaryCommander& commander = DictionaryCommander::Instance();
    EXPECT_EQ(commander.ToDictionary<int>(&sample), (OrderedMap<std::string, int>{{"A", 1}}));
    EXPECT_THROW(commander.ToDictionary<int>(nullptr), std::invalid_argument);
}

using SerializedDictionaryTest = WorldTest;

TEST_F(SerializedDictionaryTest, RefusedChangesLeaveItAsItWas) {
    SerializedDictionary<std::string, int> map;
    map.Add("a", 1);
    map["b"] = 2;
    map["c"] = 0;
    // Assigning through the index replaces a value silently, where Add refuses a key that is
    // already there.
    map["c"] = 3;
    map.Remove("b");

    map.Add("a", 9);
    EXPECT_EQ(log.TakeErrors("The dictionary already contains an entry with the specified key"), 1);
    map.Remove("b");
    EXPECT_EQ(log.TakeErrors("No value was found for the given key"), 1);
    // Changing an absent key must not create it, as the throw on the next line proves.
    map.ChangeValue("b", 9);
    EXPECT_THROW(map.GetValue("b"), std::invalid_argument);

    std::string walked;
    for (const auto& [key, value] : map.GetEnumerator()) walked += key + std::to_string(value);
    // The walk follows the order of insertion. It also shows that the refused Add left a at 1.
    EXPECT_EQ(walked, "a1c3");
}

TEST_F(SerializedDictionaryTest, ForgetsEverythingWhenItsListsDiffer) {
    world.AddFile("map.xml", R"(<Map keys="1, 2" values="10"/>)");
    auto map = XmlFile("map.xml").Root("Map").As<SerializedDictionary<int, int>>();
    // This must come before TryGetValue: the unequal lists still answer here, and it is
    // TryGetValue that drops the entries.
    EXPECT_EQ(map.GetValue(1), 10);

    int value = -1;
    EXPECT_FALSE(map.TryGetValue(1, value));
    // A failed lookup overwrites the caller's -1 with 0, so the old value cannot serve as a
    // fallback.
    EXPECT_EQ(value, 0);
    map.Add(2, 20);
    EXPECT_TRUE(map.TryGetValue(2, value));
    EXPECT_EQ(value, 20);
}
