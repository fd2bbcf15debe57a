/*
 * Reads simple values from a node's text: numbers, vectors, colours, curves, layers and
 * enumerations. A reader either sets its value or throws through the node, which adds the file and
 * line. The parsers give an empty optional on bad text, and Expect turns that into the fault.
 * ReadNumbers does so for a row of numbers and also checks their count.
 */
#include "engine/data/codec.h"

#include "engine/base/text.h"
#include "engine/data/xml_file.h"
#include "engine/scene/world.h"

namespace {

/// The named colours of palette.xml.
struct Palette {
    Palette() {
        const XmlFile file("palette.xml");
        for (const DataNode& entry : file.Root("Palette").Children()) {
            const auto value = entry.Get<std::string>("value");
            // A missing "#" and bad digits both leave this empty, so one message covers them.
            // FromHex takes the digits without the "#".
            const std::optional<Color> color = value.starts_with('#') ? Color::FromHex(value.substr(1)) : std::nullopt;
            if (!color) entry.Fail("\"{}\" is not of the form #rrggbb", value);
            if (!colors.TryAdd(entry.Get<std::string>("name"), *color)) entry.Fail("the name is taken");
        }
    }

    OrderedMap<std::string, Color> colors;
};

template <class T>
T Expect(const std::optional<T>& parsed, const DataNode& node, std::string_view expected) {
    if (!parsed) node.Fail("\"{}\" is not {}", node.Text(), expected);
    return *parsed;
}

template <class Vector>
Vector ReadVector(const DataNode& node) {
    // Lets "1 2" through for a Vec3, as two lies between the bounds; the count test below refuses
    // it. A lone "2" gives 2 2 2.
    const std::vector<float> numbers = ReadNumbers(node, 1, Vector::length());
    Vector vector(numbers[0]);
    if (numbers.size() == 1) return vector;
    if (std::ssize(numbers) != Vector::length()) node.Fail("expected {} numbers", Vector::length());
    for (int i = 1; i < Vector::length(); ++i) vector[i] = numbers[i];
    return vector;
}

}  // namespace

void ReadValue(bool& value, const DataNode& node) {
    value = Expect(ParseBool(node.Text()), node, "true or false");
}

void ReadValue(int& value, const DataNode& node) {
    value = Expect(ParseInt(node.Text()), node, "an integer");
}

void ReadValue(std::int64_t& value, const DataNode& node) {
    value = Expect(ParseInt64(node.Text()), node, "an integer");
}

void ReadValue(float& value, const DataNode& node) {
    value = Expect(ParseFloat(node.Text()), node, "a number");
}

void ReadValue(double& value, const DataNode& node) {
    value = Expect(ParseDouble(node.Text()), node, "a number");
}

void ReadValue(std::string& value, const DataNode& node) {
    value = ReplaceAll(node.Text(), "\\n", "\n");
}

void ReadValue(Vec2& value, const DataNode& node) {
    value = ReadVector<Vec2>(node);
}

void ReadValue(Vec3& value, const DataNode& node) {
    value = ReadVector<Vec3>(node);
}

void ReadValue(Vec4& value, const DataNode& node) {
    value = ReadVector<Vec4>(node);
}

void ReadValue(Quat& value, const DataNode& node) {
    const std::vector<float> angles = ReadNumbers(node, 3, 3);
    value = Euler(angles[0], angles[1], angles[2]);
}

void ReadValue(Rect& value, const DataNode& node) {
    const std::vector<float> edges = ReadNumbers(node, 4, 4);
    value = {{edges[0], edges[1]}, {edges[2], edges[3]}};
}

void ReadValue(Color& value, const DataNode& node) {
    const std::vector<std::string_view> words = Words(node.Text());
    // The number of words picks the form: three or more are channels, fewer are a hex colour or a
    // name, with the opacity as a second word.
    if (words.size() > 2) {
        const std::vector<float> channels = ReadNumbers(node, 3, 4);
        value = {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
        return;
    }
    std::optional<Color> color;
    if (!words.empty() && words[0].starts_with('#')) {
        color = Color::FromHex(words[0].substr(1));
    } else if (const Color* named = words.empty() ? nullptr : Service<Palette>().colors.Find(words[0])) {
        color = *named;
    }
    // Still empty for blank text or an unknown name, which fails here.
    value = Expect(color, node, "a colour");
    // Replaces the alpha the colour came with, even one given by "#rrggbbaa".
    if (words.size() == 2) value.a = node.WithText(words[1]).As<float>();
}

void ReadValue(Curve& value, const DataNode& node) {
    value.keys.clear();
    bool wasStraight = false;
    for (const DataNode& item : node.Items()) {
        const std::vector<float> numbers = ReadNumbers(item, 2, 4);
        const bool isStraight = numbers.size() == 2;
        // With three numbers, back() is the third, which then serves as both slopes. The zeros of
        // a straight key are filled in from its neighbours below, and remain at the outer ends of
        // the curve.
        Curve::Key key{numbers[0], numbers[1], isStraight ? 0 : numbers[2], isStraight ? 0 : numbers.back()};
        if (!value.keys.empty()) {
            Curve::Key& previous = value.keys.back();
            // Also keeps the division below from a divisor of zero.
            if (key.time <= previous.time) item.Fail("the times of a curve must rise");
            const float slope = (key.value - previous.value) / (key.time - previous.time);
            // The outgoing slope of a straight key is known only once the next key is read. For "0
            // 0, 1 2, 3 2" the first line has slope 2 and the second 0, so the middle key arrives
            // with 2 and leaves with 0.
            if (wasStraight) previous.outSlope = slope;
            if (isStraight) key.inSlope = slope;
        }
        value.keys.push_back(key);
        wasStraight = isStraight;
    }
}

void ReadValue(LayerMask& value, const DataNode& node) {
    // Entries act from left to right: "all, -Water" leaves Water out, but "-Water, all" ends with
    // every layer.
    value = {};
    for (const DataNode& item : node.Items()) {
        if (item.Text() == "all") {
            value = LayerMask::All();
        } else if (item.Text().starts_with('-')) {
            value = value & ~LayerMask::Of(ReadLayer(item.WithText(item.Text().substr(1))));
        } else {
            value = value | LayerMask::Of(ReadLayer(item));
        }
    }
}

int ReadLayer(const DataNode& node) {
    return Expect(Service<LayerNames>().Find(node.Text()), node, "a layer");
}

int ReadEnum(const EnumTable& table, const DataNode& node) {
    const std::optional<int> value = table.ValueOf(Trim(node.Text()));
    if (!value) node.Fail("\"{}\" is no value of {}", node.Text(), table.TypeName());
    return *value;
}

std::vector<float> ReadNumbers(const DataNode& node, std::size_t least, std::size_t most) {
    std::vector<float> numbers;
    for (const std::string_view word : Words(node.Text())) {
        numbers.push_back(Expect(ParseFloat(word), node, "made of numbers"));
    }
    // Callers index the result without a test of their own, so these bounds keep them in range.
    // Both ends are allowed.
    if (numbers.size() < least) node.Fail("expected at least {} numbers", least);
    if (numbers.size() > most) node.Fail("expected at most {} numbers", most);
    return numbers;
}
