/*
 * Fixes the text forms of numbers and enums and the order kept by OrderedMap. Formatting and
 * parsing are paired: what FormatFloat writes, ParseFloat reads back to a value that prints the
 * same. The parsers refuse a text as a whole when part of it does not fit, rather than reading its
 * valid start.
 */
#include <gmock/gmock.h>

#include "engine/core.h"

TEST(TextTest, FloatsPrintWithSevenDigits) {
    const std::pair<float, std::string_view> cases[] = {{0.1f, "0.1"},
                                                        {-0.0f, "0"},
                                                        {1.0f / 3, "0.3333333"},
                                                        {100, "100"},
                                                        {12345678.0f, "1.234568E+07"},
                                                        {0.00001f, "1E-05"},
                                                        {-UNLIMITED, "-Infinity"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatFloat(value), text);
        EXPECT_EQ(FormatFloat(*ParseFloat(text)), text);
    }
}

TEST(TextTest, FixedAndGroupedForms) {
    // The float nearest to 2.675 lies just below it, so rounding the binary value would give 2.67.
    // Halves go up here, as 2.5 giving 3 shows.
    EXPECT_EQ(FormatFixed(2.675f, 2), "2.68");
    EXPECT_EQ(FormatFixed(-0.04f, 1), "0.0");
    EXPECT_EQ(FormatFixed(2.5f, 0), "3");
    EXPECT_EQ(FormatFixed(1, 320), "1." + std::string(320, '0'));
    EXPECT_EQ(FormatGrouped(-123456), "-123,456");
    EXPECT_EQ(FormatGrouped(1234567), "1,234,567");
}

TEST(TextTest, ParsersAreStrict) {
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    for (const std::string_view text : {"", "12.0", "1 2", "+-1", "0x10", "2147483648"}) {
        EXPECT_FALSE(ParseInt(text)) << text;
    }
    EXPECT_FALSE(ParseFloat("1,5"));
    EXPECT_FALSE(ParseBool("1"));
}

namespace {

struct Holder {
    enum class Sparse { None = -1, First, Far = 110 };
};
enum class Wide { Low, High = 300 };

}  // namespace

// High lies at 300, so the range searched for names is set by hand, both ends included. This has
// to stand before the first use with Wide, or the program is ill-formed.
template <>
inline constexpr std::pair<int, int> ENUM_RANGE<Wide>{0, 300};

TEST(EnumNamesTest, ComeFromTheDefinitionAlone) {
    using enum Holder::Sparse;
    EXPECT_THAT(EnumValues<Holder::Sparse>(), testing::ElementsAre(None, First, Far));
    EXPECT_EQ(EnumName(Far), "Far");
    EXPECT_EQ(EnumName(static_cast<Holder::Sparse>(5)), "");
    EXPECT_EQ(ParseEnum<Holder::Sparse>("None"), None);
    EXPECT_FALSE(ParseEnum<Holder::Sparse>("far"));
    EXPECT_EQ(ParseEnum<Wide>("High"), Wide::High);
}

TEST(OrderedMapTest, KeepsTheOrderOfInsertion) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}};
    map["b"] = 3;
    // Assigning to a present key changes the value but keeps "c" in first place.
    map["c"] = 4;
    map.Remove("a");
    EXPECT_FALSE(map.TryAdd("b", 9));
    EXPECT_THAT(map, testing::ElementsAre(testing::Pair("c", 4), testing::Pair("b", 3)));
}
