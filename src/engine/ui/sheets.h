#pragma once

#include <map>
#include <tuple>

#include "engine/core.h"
#include "engine/render/texture.h"

struct AtlasSprite;
class Font;

/// Textures on which sprites and glyphs are packed as they are first drawn, each at the size it has on the screen.
/// They share the sheets, so that a whole window takes few draw calls.
class Sheets {
public:
    struct Entry {
        const Texture* texture = nullptr;  // null when there is nothing to draw
        Rect uv;
        Rect pixels;  // of a glyph, around its pen
    };

    /// `scale` is pixels to one layout pixel of the sprite.
    const Entry& SpriteAt(const AtlasSprite& sprite, float scale);
    const Entry& Glyph(Font& font, uint32_t glyph, int size, int spread);

    /// Starts afresh when the screen's scale has changed or too much has piled up. Call it between drawings.
    void Trim(float pixelScale);

private:
    /// A row of a sheet that is filled from the left.
    struct Shelf {
        Texture* sheet;
        int top;
        int height;
        int used;
    };

    Entry Pack(const Image& image);
    Shelf& ShelfFor(int width, int height);

    std::map<std::tuple<const void*, uint32_t, int, int>, Entry> entries;  // by source, glyph and two measures
    std::vector<std::unique_ptr<Texture>> sheets;
    std::vector<Shelf> shelves;
    int usedHeight = 0;  // of the latest sheet
    float packedScale = 0;
};
