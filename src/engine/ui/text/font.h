#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/ui/text/text_style.h"

/// One glyph of a shaped text. Lengths are in ems.
struct ShapedGlyph {
    uint32_t id = 0;
    uint32_t character = 0;  // index of the first character it stands for
    float advance = 0.0f;    // kerning included
    Vec2 offset{};
};

/// How much of each pixel a glyph covers, top row first.
struct GlyphCoverage {
    int width = 0;
    int height = 0;
    int left = 0;  // pixels from the pen to the first column
    int top = 0;   // pixels from the baseline up to the first row
    std::vector<uint8_t> pixels;
};

/// A typeface. Its measures come from the outlines, so they are the same at every size and on every screen.
class Font {
public:
    /// Loads the face on first use, and throws when its file is missing.
    static Font& Get(FontFace face);

    explicit Font(const std::string& file);
    ~Font();

    void Shape(const std::u32string& text, std::vector<ShapedGlyph>& glyphs);
    /// `size` is pixels to the em; `spread` thickens the glyph by that many pixels on every side.
    GlyphCoverage Rasterize(uint32_t glyph, int size, int spread);

private:
    struct Handles;
    std::unique_ptr<Handles> handles;
};
