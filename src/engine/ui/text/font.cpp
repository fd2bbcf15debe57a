/*
 * Shapes text with HarfBuzz and draws its glyphs with FreeType. Both open the same file, so the
 * glyph ids that `Shape` puts out are the ones that `Rasterize` takes. Shaping works in font units
 * and gives ems, while rasterizing works at a given pixel size. Each font reuses one buffer, one
 * face and one stroker, so calls on the same font must not overlap.
 */
#include "engine/ui/text/font.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace {

// Indexed by the value of `FontFace`, so the order must match that enum.
constexpr std::array FACE_FILES = {"Vollkorn-Medium.ttf", "Vollkorn-Bold.ttf", "Vollkorn-Black.ttf",
                                   "Vollkorn-MediumItalic.ttf"};

/// Lining figures, since the old-style "10" reads as "IO"; all of one width, so that counters do not jitter.
/// No ligatures, which would span colour changes and letter spacing.
constexpr std::array<hb_feature_t, 4> FEATURES = {{
    {HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
}};

// FreeType gives the stroker's radius in 64ths of a pixel.
constexpr FT_Fixed FREETYPE_PIXEL = 64;

}  // namespace

struct Font::Handles {
    // Also runs when the constructor of `Font` throws, with the later handles still null, which
    // these calls accept. The stroker goes before the library whose memory it uses.
    ~Handles() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;  // owned by the library
    FT_Stroker stroker = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = nullptr;
};

Font& Font::Get(FontFace face) {
    static std::array<std::unique_ptr<Font>, FACE_FILES.size()> fonts;
    const auto index = static_cast<size_t>(face);
    if (!fonts[index]) {
        // The slot is filled only after loading succeeds, so after a throw the next call tries
        // again.
        fonts[index] = std::make_unique<Font>(std::string(KAVRELON_FONT_DIR "/") + FACE_FILES[index]);
    }
    return *fonts[index];
}

Font::Font(const std::string& file) : handles(std::make_unique<Handles>()) {
    if (FT_Init_FreeType(&handles->library) || FT_New_Face(handles->library, file.c_str(), 0, &handles->face) ||
        FT_Stroker_New(handles->library, &handles->stroker)) {
        throw std::runtime_error("cannot load the font " + file);
    }
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    handles->shaper = hb_font_create(face);
    handles->buffer = hb_buffer_create();
    // The shaper holds its own reference to the face, and the face to the blob, so these two local
    // ones can go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Font::~Font() = default;

void Font::Shape(const std::u32string& text, std::vector<ShapedGlyph>& glyphs) {
    glyphs.clear();
    if (text.empty()) {
        return;
    }
    hb_buffer_t* buffer = handles->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned i = 0; i < text.size(); ++i) {
        // The index given here comes back as the glyph's cluster, which ties each glyph to its
        // character.
        hb_buffer_add(buffer, text[i], i);
    }
    // Clearing the buffer has also reset its direction and script, so they are set for each text.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_shape(handles->shaper, buffer, FEATURES.data(), FEATURES.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // The shaper's scale is left at its default, the units of the em: an advance of 500 in a face
    // of 1000 units becomes 0.5.
    const float em = handles->face->units_per_EM;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(places[i].x_advance) / em,
                          Vec2(places[i].x_offset, places[i].y_offset) / em});
    }
}

GlyphCoverage Font::Rasterize(uint32_t glyph, int size, int spread) {
    FT_Glyph shape = nullptr;
    // Hinting would bend the outlines to the pixel grid, away from the measures that `Shape`
    // gives.
    if (FT_Set_Pixel_Sizes(handles->face, 0, size) || FT_Load_Glyph(handles->face, glyph, FT_LOAD_NO_HINTING) ||
        FT_Get_Glyph(handles->face->glyph, &shape)) {
        return {};
    }
    if (spread > 0) {
        FT_Stroker_Set(handles->stroker, spread * FREETYPE_PIXEL, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // The outer border replaces the outline and is filled when drawn, so the glyph grows by
        // the spread instead of becoming hollow.
        FT_Glyph_StrokeBorder(&shape, handles->stroker, /*inside=*/false, /*destroy=*/true);
    }
    GlyphCoverage coverage;
    // Success replaces `shape` with the bitmap and frees the outline; failure leaves the outline
    // there. Either way one release at the end is enough.
    if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true)) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
        coverage = {
            static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows), drawn.left, drawn.top, {}};
        for (ptrdiff_t row = 0; row < coverage.height; ++row) {
            // Rows lie `pitch` bytes apart, which may be more than the width, so they are copied
            // one by one.
            const uint8_t* first = drawn.bitmap.buffer + row * drawn.bitmap.pitch;
            coverage.pixels.insert(coverage.pixels.end(), first, first + coverage.width);
        }
    }
    FT_Done_Glyph(shape);
    return coverage;
}
