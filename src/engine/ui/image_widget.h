#pragma once

#include "engine/ui/widget.h"

enum class Flip { None, Horizontal, Vertical, Both };
/// How an image grows with its fill amount: from the left, from the bottom, or clockwise from twelve o'clock.
enum class Fill { Horizontal, Vertical, Radial };

/// What sprites and pictures share.
class ImageWidget : public Widget {
public:
    static void Describe(Type<ImageWidget>& type);

    /// Without a size of its own, it has that of its image.
    Vec2 Size() const override;
    /// Of the image, in layout pixels; zero without one.
    virtual Vec2 NaturalSize() const = 0;

    Flip flip = Flip::None;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;     // the part that is drawn, from 0 to 1
    bool invertFill = false;  // fills from the other side
    bool keepAspect = false;  // draws the image as large as fits without stretching it

protected:
    /// The rectangle that the whole image takes.
    Rect DrawnRect() const;
    /// Draws one piece of the image, flipped and cut to the fill.
    void DrawPatch(Painter& painter, Rect patch, Rect uv) const;
};
