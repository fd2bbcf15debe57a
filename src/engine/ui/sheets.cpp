/*
 * Packs images into shared textures and remembers where each one went. A lookup goes to `entries`
 * first; on a miss the image is drawn at its pixel size, `ShelfFor` finds it a row, and `Pack`
 * copies it there and returns its place. The references handed out stay good while other entries
 * are added, but `Trim` ends them all, along with the textures they point to.
 */
#include "engine/ui/sheets.h"

#include <cstring>

#include "engine/ui/atlas.h"
#include "engine/ui/text/font.h"

namespace {

constexpr int SHEET_SIDE = 1024;
constexpr float LONGEST_SPRITE_SIDE = 2046;
constexpr float MOST_SHEETS = 12;  // at a pixel scale of 1
/// Around each image, a copy of its edge, so that filtering never reaches a neighbour.
constexpr int RIM = 1;

}  // namespace

const Sheets::Entry& Sheets::SpriteAt(const AtlasSprite& sprite, float scale) {
    // The cap keeps the longest side plus its two rims within 2048 pixels. A 1000 by 500 sprite at
    // scale 3 gets 2.046 instead, so it is drawn at 2046 by 1023.
    const Vec2 size = sprite.size * std::min(scale, LONGEST_SPRITE_SIDE / std::max(sprite.size.x, sprite.size.y));
    const int width = std::max(RoundToInt(size.x), 1);
    const int height = std::max(RoundToInt(size.y), 1);
    // The key holds the rounded size, not the scale, so scales that round to the same pixels share
    // one image.
    const auto [entry, isNew] = entries.try_emplace({&sprite, 0, width, height});
    if (isNew) entry->second = Pack(Image::FromSvg(sprite.svg, width, height));
    return entry->second;
}

const Sheets::Entry& Sheets::Glyph(Font& font, uint32_t glyph, int size, int spread) {
    const auto [entry, isNew] = entries.try_emplace({&font, glyph, size, spread});
    if (!isNew) return entry->second;
    const GlyphCoverage coverage = font.Rasterize(glyph, size, spread);
    // The entry stays in the map with a null texture, so a glyph without pixels, such as a space,
    // is not rasterized again.
    if (coverage.pixels.empty()) return entry->second;

    // A clear margin lets the edges fade out when the glyph lies between pixels.
    constexpr int MARGIN = 2;
    Image image(coverage.width + 2 * MARGIN, coverage.height + 2 * MARGIN);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            const uint8_t pixel[] = {255, 255, 255, coverage.pixels[y * coverage.width + x]};
            std::memcpy(image.Pixel(x + MARGIN, y + MARGIN), pixel, sizeof pixel);
        }
    }
    entry->second = Pack(image);
    // Here y grows upwards from the baseline. With left 1, top 10 and height 12, the corner is
    // (-1, -4).
    const Vec2 corner(coverage.left - MARGIN, coverage.top - coverage.height - MARGIN);
    entry->second.pixels = {corner, corner + Vec2(image.width, image.height)};
    return entry->second;
}

void Sheets::Trim(float pixelScale) {
    // Sheets needed grow with the area of the pixels: a scale of 2 allows 48.
    const float limit = MOST_SHEETS * std::max(pixelScale * pixelScale, 1.0f);
    if (pixelScale == packedScale && static_cast<float>(sheets.size()) <= limit) return;
    *this = {};
    packedScale = pixelScale;
}

Sheets::Entry Sheets::Pack(const Image& image) {
    Shelf& shelf = ShelfFor(image.width + 2 * RIM, image.height + 2 * RIM);
    const int left = shelf.used + RIM;
    const int top = shelf.top + RIM;
    shelf.used = left + image.width + RIM;

    Image& sheet = shelf.sheet->Edit();
    constexpr size_t PIXEL_BYTES = 4;
    // Goes one row beyond the image at both ends; the clamp repeats the first and last rows there.
    for (int y = -RIM; y < image.height + RIM; ++y) {
        const int row = Clamp(y, 0, image.height - 1);
        std::memcpy(sheet.Pixel(left - RIM, top + y), image.Pixel(0, row), PIXEL_BYTES);
        std::memcpy(sheet.Pixel(left, top + y), image.Pixel(0, row), PIXEL_BYTES * image.width);
        std::memcpy(sheet.Pixel(left + image.width, top + y), image.Pixel(image.width - 1, row), PIXEL_BYTES);
    }
    // Rows are counted from the top but uv from the bottom. In a sheet 1024 high, an image 30 high
    // at top 1 has its lower edge at 993.
    const Vec2 corner(left, sheet.height - top - image.height);
    const Vec2 sheetSize = shelf.sheet->Size();
    return {shelf.sheet, {corner / sheetSize, (corner + Vec2(image.width, image.height)) / sheetSize}};
}

Sheets::Shelf& Sheets::ShelfFor(int width, int height) {
    constexpr int HEIGHT_STEP = 16;
    height = (height + HEIGHT_STEP - 1) / HEIGHT_STEP * HEIGHT_STEP;
    for (Shelf& shelf : shelves) {
        // Heights come in steps of 16 so that similar images share rows, and a shelf over half as
        // tall again is refused as wasteful. A height of 33 becomes 48 and takes shelves from 48
        // to 72.
        const bool isSnug = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (isSnug && shelf.used + width <= shelf.sheet->Width()) return shelf;
    }
    // New shelves go only on the latest sheet, but free room in the shelves of earlier ones is
    // still used.
    if (sheets.empty() || usedHeight + height > sheets.back()->Height() || width > sheets.back()->Width()) {
        sheets.push_back(std::make_unique<Texture>(Image(std::max(width, SHEET_SIDE), std::max(height, SHEET_SIDE))));
        usedHeight = 0;
    }
    shelves.push_back({sheets.back().get(), usedHeight, height, 0});
    usedHeight += height;
    return shelves.back();
}
