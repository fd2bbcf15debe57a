/*
 * Wraps a text into the label's room, shrinks it if the overflow mode asks for that, and draws it
 * glyph by glyph. The text's measures and its drawing all rest on Fitted, which keeps its last
 * result and works it out anew when the text or a setting differs, so fields can be changed freely
 * without notifying the label. The layout measures in ems; multiplying by the fitted font size
 * gives layout pixels.
 */
#include "engine/ui/label.h"

#include "engine/ui/painter.h"

namespace {

// Shrinking gives up here even if the text still does not fit. A label whose own size is smaller
// is never raised to it.
constexpr float LEAST_FONT_SIZE = 6;
/// Ems from the middle of a line down to its baseline; it centres a mix of capitals and small letters.
constexpr float BASELINE_DROP = 0.3f;
/// Glyphs of fewer pixels to the em are drawn twice as fine, so that they can be spaced by half pixels.
constexpr float FINE_GLYPH_LIMIT = 48;

}  // namespace

void Label::Describe(Type<Label>& type) {
    type.Base<Widget>();
    type.Field("text", &Label::text);
    type.Field("font", &Label::font);
    type.Field("fontSize", &Label::fontSize);
    type.Field("overflow", &Label::overflow);
    type.Field("align", &Label::align);
    type.Field("maxLines", &Label::maxLines);
    type.Field("maxWidth", &Label::maxWidth);
    type.Field("lineSpacing", &Label::lineSpacing);
    type.Field("letterSpacing", &Label::letterSpacing);
    type.Field("markup", &Label::markup);
    type.Field("effect", &Label::effect);
    type.Field("effectColor", &Label::effectColor);
    type.Field("effectSize", &Label::effectSize);
}

Vec2 Label::Room() const {
    const auto orUnlimited = [](float length) { return length > 0 ? length : UNLIMITED; };
    if (overflow == TextOverflow::ResizeFreely) return {orUnlimited(maxWidth), UNLIMITED};
    // Reads the `size` field and not Size(), which may ask Fitted and so come back here without
    // end.
    return {orUnlimited(size.x), overflow == TextOverflow::ResizeHeight ? UNLIMITED : orUnlimited(size.y)};
}

Vec2 Label::Size() const {
    if (overflow == TextOverflow::ResizeFreely) return PrintedSize();
    const Vec2 room = Room();
    return {room.x == UNLIMITED ? PrintedSize().x : room.x, room.y == UNLIMITED ? PrintedSize().y : room.y};
}

Vec2 Label::PrintedSize() const {
    const Fit& fitted = Fitted();
    // Counts a full band for each line: two lines at size 24 and spacing 1.25 are 60 high.
    return Vec2(fitted.layout.Width(), static_cast<float>(fitted.lineCount) * lineSpacing) * fitted.fontSize;
}

std::string Label::ProcessedText() const {
    const Fit& fitted = Fitted();
    std::string processed;
    for (const TextLayout::Line& line : fitted.layout.Lines().first(fitted.lineCount)) {
        // The address tells the first line from the rest, so the loop has to go by reference.
        if (&line != fitted.layout.Lines().data()) processed += '\n';
        processed += fitted.layout.LineText(line);
    }
    return processed;
}

const Label::Fit& Label::Fitted() const {
    const Vec2 room = Room();
    // A new field that affects wrapping or fitting has to join these settings, or a change of it
    // would leave the old fit in use.
    const Settings settings{font, fontSize, overflow, maxLines, lineSpacing, letterSpacing, markup, room};
    if (fit.settings == settings && fit.text == text) return fit;

    // Needed once for all sizes: since the layout is in ems, a smaller font only means wrapping
    // again to a wider room.
    fit.layout.SetText(text, font, markup, letterSpacing);
    fit.settings = settings;
    fit.text = text;
    for (fit.fontSize = std::max(static_cast<float>(fontSize), 1.0f);; --fit.fontSize) {
        const bool wordsAreWhole = fit.layout.Wrap(room.x / fit.fontSize);
        const int needed = Count(fit.layout.Lines());
        // The last line needs only its letters' height, not the gap to another.
        const float fitting = 1 + std::floor((room.y / fit.fontSize - 1) / lineSpacing + 0.001f);
        // At size 24 and spacing 1.25 a room 54 high allows two lines: it holds 2.25 ems, one for
        // a line's letters and 1.25 for the step to the other. The small addend keeps rounding
        // from losing a line that fits exactly.
        const int allowed = std::min(TruncateToInt(fitting), maxLines > 0 ? maxLines : needed);
        // One line shows even where none fits; `fits` uses the unraised number, so ShowsAllText
        // still tells the truth.
        fit.lineCount = std::max(allowed, 1);
        const bool fits = wordsAreWhole && allowed >= needed;
        if (fits || overflow != TextOverflow::Shrink || fit.fontSize <= LEAST_FONT_SIZE) {
            fit.lineCount = std::min(fit.lineCount, needed);
            fit.isWhole = fits;
            return fit;
        }
    }
}

Rect Label::PrintedRect() const {
    const Vec2 printed = PrintedSize();
    const Rect rect = LocalRect();
    const float left = rect.min.x + (rect.Size().x - printed.x) * Alignment();
    const float top = printed.y * (1 - FractionOf(pivot).y);
    // A line's band is lineSpacing ems high around letters of one em.
    const float gap = (lineSpacing - 1) * PrintedFontSize() / 2;
    // Two lines at size 24 and spacing 1.25 print 60 high with a gap of 3, so the letters stand in
    // 54.
    return {{left, top - printed.y + gap}, {left + printed.x, top - gap}};
}

float Label::Alignment() const {
    switch (align) {
        case TextAlign::Automatic: return FractionOf(pivot).x;
        case TextAlign::Left: return 0;
        case TextAlign::Center: return 0.5f;
        case TextAlign::Right: return 1;
    }
    return 0;
}

void Label::Draw(Painter& painter) {
    if (text.empty() || !painter.CanSee(LocalRect())) return;
    // The effect goes first so that the text itself lies over it.
    if (effect == TextEffect::Shadow) DrawGlyphs(painter, {effectSize / 2, -effectSize}, 0, effectColor);
    if (effect == TextEffect::Outline) DrawGlyphs(painter, {}, effectSize, effectColor);
    DrawGlyphs(painter, {}, 0, std::nullopt);
}

void Label::DrawGlyphs(Painter& painter, Vec2 offset, float spread, std::optional<Color> plainColor) const {
    const Fit& fitted = Fitted();
    const float em = fitted.fontSize;
    // At 20 layout pixels to the em and a resolution of 2, the em has 40 pixels, so its glyphs are
    // made at 80 and placed on half pixels.
    const float fineness = em * painter.Resolution() < FINE_GLYPH_LIMIT ? 2 : 1;
    const float resolution = painter.Resolution() * fineness;
    const int glyphSize = std::max(RoundToInt(em * resolution), 1);
    const int glyphSpread = RoundToInt(spread * resolution);
    Font& typeface = Font::Get(font);

    const Rect rect = LocalRect();
    const float alignment = Alignment();
    const float lineHeight = lineSpacing * em;
    float top = offset.y + PrintedSize().y * (1 - FractionOf(pivot).y);
    for (const TextLayout::Line& line : fitted.layout.Lines().first(fitted.lineCount)) {
        // An em to spare above and below keeps letters that reach out of their line from vanishing
        // at the edge of the view.
        const Rect band{{rect.min.x, top - lineHeight - em}, {rect.max.x, top + em}};
        Vec2 pen = painter.Snap({offset.x + rect.min.x + (rect.Size().x - line.width * em) * alignment,
                                 top - lineHeight / 2 - BASELINE_DROP * em});
        // Must come before the skip, or the lines after an unseen one would move up into its
        // place.
        top -= lineHeight;
        if (!painter.CanSee(band)) continue;

        for (const ShapedGlyph& glyph : fitted.layout.Glyphs(line)) {
            const Vec2 origin = painter.Snap(pen + glyph.offset * em, fineness);
            // Advances before the texture check, so that a glyph with nothing to draw still takes
            // its width.
            pen.x += glyph.advance * em;
            const Sheets::Entry& entry = painter.sheets.Glyph(typeface, glyph.id, glyphSize, glyphSpread);
            if (!entry.texture) continue;
            const Color own = fitted.layout.MarkupColor(glyph).value_or(color.WithAlpha(1)) * tint.WithAlpha(1);
            painter.SetTexture(entry.texture);
            painter.AddQuad({origin + entry.pixels.min / resolution, origin + entry.pixels.max / resolution}, entry.uv,
                            plainColor.value_or(own));
        }
    }
}
