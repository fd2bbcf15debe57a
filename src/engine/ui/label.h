#pragma once

#include "engine/ui/text/text_layout.h"
#include "engine/ui/widget.h"

/// Shows UTF-8 text, in which "[rrggbb]" begins a colour and "[-]" ends it. Its measures follow a change of any field
/// at once, and do not depend on the screen. Without a size it is as large as its text.
class Label : public Widget {
public:
    static void Describe(Type<Label>& type);

    Vec2 Size() const override;
    /// What the text takes as it is drawn.
    Vec2 PrintedSize() const;
    /// Less than `fontSize` when the text was shrunk to fit.
    float PrintedFontSize() const { return Fitted().fontSize; }
    int LineCount() const { return Fitted().lineCount; }
    /// Whether every line is drawn and no word is cut.
    bool ShowsAllText() const { return Fitted().isWhole; }
    /// Where the letters stand, in its own space: as wide as the longest line, from the top of the first line's
    /// letters to the foot of the last's.
    Rect PrintedRect() const;
    /// The text as it is drawn: without markup, with a line feed where a line wraps, and only the lines that show.
    std::string ProcessedText() const;

    void Draw(Painter& painter) override;

    std::string text;
    FontFace font = FontFace::Regular;
    int fontSize = 24;  // layout pixels to the em
    TextOverflow overflow = TextOverflow::Shrink;
    TextAlign align = TextAlign::Automatic;  // the pivot alone places the lines from top to bottom
    int maxLines = 0;                        // 0 is any number
    float maxWidth = 0;                      // for ResizeFreely; 0 is any width
    float lineSpacing = 1.25f;               // ems from one line to the next
    float letterSpacing = 0;                 // ems
    bool markup = true;
    TextEffect effect = TextEffect::None;
    Color effectColor = Color::BLACK;
    float effectSize = 2;  // layout pixels

private:
    /// Everything but the text that the layout depends on.
    struct Settings {
        FontFace font;
        int fontSize;
        TextOverflow overflow;
        int maxLines;
        float lineSpacing;
        float letterSpacing;
        bool markup;
        Vec2 room;

        bool operator==(const Settings&) const = default;
    };

    struct Fit {
        std::string text;
        std::optional<Settings> settings;
        TextLayout layout;
        float fontSize = 0;
        int lineCount = 0;
        bool isWhole = true;
    };

    const Fit& Fitted() const;
    /// The room for the text; unlimited along an axis on which the label follows it.
    Vec2 Room() const;
    /// From 0 for lines that start at the left edge to 1 for lines that end at the right one.
    float Alignment() const;
    void DrawGlyphs(Painter& painter, Vec2 offset, float spread, std::optional<Color> plainColor) const;

    mutable Fit fit;
};
