#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/ui/text/font.h"

/// A text as glyphs broken into lines. Every length is in ems, so one layout serves any font size.
class TextLayout {
public:
    struct Line {
        size_t begin = 0;  // glyphs, without the spaces at a break
        size_t end = 0;
        float width = 0.0f;
    };

    /// Shapes UTF-8 text. With `markup`, "[rrggbb]" or "[rrggbbaa]" begins a colour and "[-]" ends the latest one.
    void SetText(std::string_view text, FontFace face, bool markup, float letterSpacing);
    /// Breaks at line feeds, and at spaces and hyphens to stay within `width`.
    /// Returns false when a word was too long for a line and had to be cut.
    bool Wrap(float width);

    std::span<const Line> Lines() const { return lines; }
    std::span<const ShapedGlyph> Glyphs(const Line& line) const;
    /// What a line says, as UTF-8, without its markup and without the spaces or line feed that end it.
    std::string LineText(const Line& line) const;
    /// Of the longest line.
    float Width() const;
    const std::optional<Color>& MarkupColor(const ShapedGlyph& glyph) const { return colors[glyph.character]; }

private:
    void Decode(std::string_view text, bool markup);
    void AddLine(size_t begin, size_t end);
    char32_t CharacterOf(size_t glyph) const { return characters[glyphs[glyph].character]; }
    /// The first character that the glyph stands for, or the end of the text past the last glyph.
    size_t FirstCharacterOf(size_t glyph) const {
        return glyph < glyphs.size() ? glyphs[glyph].character : characters.size();
    }

    std::u32string characters;
    std::vector<std::optional<Color>> colors;  // one for each character
    std::vector<Color> openColors;
    std::vector<ShapedGlyph> glyphs;
    std::vector<Line> lines;
};
