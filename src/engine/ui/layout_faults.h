#pragma once

#include <iosfwd>

#include "engine/core.h"

/// Something amiss in a laid-out tree of widgets that a person would see.
struct LayoutFault {
    std::string path;  // of the object at fault, below the top that was looked at
    std::string what;

    bool operator==(const LayoutFault&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LayoutFault& fault);

/// Looks at what shows below `top` (active, enabled, on the screen, not faded out, clipped away or being dragged) as
/// the last layout left it, for two kinds of fault:
/// - a text that does not fit: a label that leaves out lines or cuts a word, whose letters stand out of its box, or
///   whose letters start on the widget above it and run off it;
/// - two siblings that lie on each other: a text or touch box of one on a text or touch box of the other, or a text of
///   one on an image of the other that does not hold it all. A text outlined or shadowed to be read over pictures may
///   lie on images, and so may one that the later sibling draws wholly on a picture of its own, which hides the image
///   below. A sibling that holds all of the other is no fault when it has no text (a backdrop) or covers the other
///   with a touch box (a modal sheet over what it blocks).
/// Edges may meet or cross by a layout pixel.
std::vector<LayoutFault> FindLayoutFaults(const SceneObject& top);
