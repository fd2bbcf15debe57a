/*
 * Turns UTF-8 text into shaped glyphs and breaks them into lines. `SetText` decodes the characters
 * with a colour for each, has the font shape them, and drops the old lines, so `Wrap` must follow
 * before there are lines to read. Wrapping again at another width needs no new shaping. Lines are
 * ranges of glyphs, and each glyph leads back to its character and colour through its index.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace {

constexpr std::string_view COLOR_END = "[-]";
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr float WRAP_TOLERANCE = 0.001f;  // ems; a text must fit the width that was measured from it

/// Takes a colour mark off the front of `text`, if one stands there.
std::optional<Color> TakeColorMark(std::string_view& text) {
    if (!text.starts_with('[')) {
        return std::nullopt;
    }
    uint32_t rgba = 0;
    // Parsing stops at the first character that is no hex digit, and the count of digits decides
    // whether this is a mark. For "[ff8000]x" it is 6, and 8 characters are taken off. In other
    // cases `text` is left as it was, and the bracket is read as plain text.
    const char* end = std::from_chars(text.data() + 1, text.data() + text.size(), rgba, 16).ptr;
    const auto digits = static_cast<size_t>(end - text.data() - 1);
    if ((digits != 6 && digits != 8) || !text.substr(digits + 1).starts_with(']')) {
        return std::nullopt;
    }
    text.remove_prefix(digits + 2);
    if (digits == 6) {
        // Without alpha the colour is opaque: ff8000 becomes ff8000ff.
        rgba = rgba << 8 | 0xFF;
    }
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255.0f; };
    return Color(channel(24), channel(16), channel(8), channel(0));
}

// Needs a text that is not empty, and takes at least one byte, so that the loop in `Decode` ends.
char32_t TakeCharacter(std::string_view& text) {
    const auto first = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length of the sequence. A single one marks a
    // continuation byte, which cannot come first.
    const int length = std::countl_one(first);
    if (length == 0) {
        return first;
    }
    if (length == 1 || length > 4) {
        return REPLACEMENT_CHARACTER;
    }
    // Keeps the payload of the first byte. For C3 A9 that is 3, and the loop makes it 3 << 6 |
    // 0x29, which is E9.
    char32_t character = first & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            // The byte that does not fit stays in `text` and is read as the start of the next
            // character.
            return REPLACEMENT_CHARACTER;
        }
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

void AppendUtf8(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    constexpr std::array<unsigned, 5> LEAD_BITS{0, 0, 0xC0, 0xE0, 0xF0};  // by the length of the sequence
    const int length = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
    // The reverse of `TakeCharacter`: E9 has length 2 and gives C3, then A9.
    text += static_cast<char>(LEAD_BITS[length] | (character >> (6 * (length - 1))));
    for (int i = length - 2; i >= 0; --i) {
        text += static_cast<char>(0x80 | ((character >> (6 * i)) & 0x3F));
    }
}

}  // namespace

void TextLayout::SetText(std::string_view text, FontFace face, bool markup, float letterSpacing) {
    Decode(text, markup);
    Font::Get(face).Shape(characters, glyphs);
    for (ShapedGlyph& glyph : glyphs) {
        // The last glyph of a line gets the spacing too, so it counts in the line's width.
        glyph.advance += letterSpacing;
    }
    lines.clear();
}

void TextLayout::Decode(std::string_view text, bool markup) {
    characters.clear();
    colors.clear();
    openColors.clear();
    while (!text.empty()) {
        if (markup && text.starts_with(COLOR_END)) {
            // The mark is taken out even when no colour is open.
            text.remove_prefix(COLOR_END.size());
            if (!openColors.empty()) {
                openColors.pop_back();
            }
        } else if (const std::optional<Color> color = markup ? TakeColorMark(text) : std::nullopt) {
            openColors.push_back(*color);
        } else if (const char32_t character = TakeCharacter(text); character != '\r') {
            characters.push_back(character == '\t' ? U' ' : character);
            // Grows in step with `characters`, so that one index serves both.
            colors.push_back(openColors.empty() ? std::nullopt : std::optional(openColors.back()));
        }
    }
}

// Fills each line as far as it goes, remembering where the latest word began and how wide it is so
// far. With advances of 1 and a width of 5, "ab cdef" overflows at "e": "ab" becomes a line, and
// the next starts with "cd" and a width of 2.
bool TextLayout::Wrap(float width) {
    lines.clear();
    bool wordsAreWhole = true;
    size_t begin = 0;
    size_t wordBegin = 0;
    float lineWidth = 0.0f;
    float wordWidth = 0.0f;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t character = CharacterOf(i);
        if (character == '\n') {
            AddLine(begin, i);
            begin = wordBegin = i + 1;
            lineWidth = wordWidth = 0.0f;
            continue;
        }
        const float advance = glyphs[i].advance;
        // Spaces may hang past the edge, since `AddLine` trims them. Requiring `i > begin` gives
        // each line at least one glyph, however narrow the width. A word moved to a new line may
        // still be too wide with this glyph, and a second pass then cuts it.
        while (character != ' ' && i > begin && lineWidth + advance > width + WRAP_TOLERANCE) {
            // The word fills the line from its start, so it is cut before this glyph.
            if (wordBegin == begin) {
                wordsAreWhole = false;
                wordBegin = i;
                wordWidth = 0.0f;
            }
            AddLine(begin, wordBegin);
            begin = wordBegin;
            lineWidth = wordWidth;
        }
        lineWidth += advance;
        wordWidth += advance;
        // A hyphen that opens a word is a minus sign.
        if (character == ' ' || (character == '-' && i > wordBegin)) {
            wordBegin = i + 1;
            wordWidth = 0.0f;
        }
    }
    // Runs even without glyphs, so an empty text has one empty line, as does the end of a text
    // after a final line feed.
    AddLine(begin, glyphs.size());
    return wordsAreWhole;
}

void TextLayout::AddLine(size_t begin, size_t end) {
    while (end > begin && CharacterOf(end - 1) == ' ') {
        --end;
    }
    Line line{begin, end};
    for (const ShapedGlyph& glyph : Glyphs(line)) {
        line.width += glyph.advance;
    }
    lines.push_back(line);
}

std::span<const ShapedGlyph> TextLayout::Glyphs(const Line& line) const {
    return std::span(glyphs).subspan(line.begin, line.end - line.begin);
}

std::string TextLayout::LineText(const Line& line) const {
    // A glyph may stand for several characters, so a line runs to the first character of the glyph after it.
    size_t end = FirstCharacterOf(line.end);
    const size_t begin = std::min(FirstCharacterOf(line.begin), end);
    while (end > begin && (characters[end - 1] == ' ' || characters[end - 1] == '\n')) {
        --end;
    }
    std::string text;
    for (size_t i = begin; i < end; ++i) {
        AppendUtf8(text, characters[i]);
    }
    return text;
}

float TextLayout::Width() const {
    // Before `Wrap` there are no lines, and `max` needs at least one.
    return lines.empty() ? 0.0f : std::ranges::max(lines, {}, &Line::width).width;
}
