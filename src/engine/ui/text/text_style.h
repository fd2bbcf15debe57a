#pragma once

enum class FontFace { Regular, Bold, Black, Italic };

/// Where lines stand in a label that is wider than they are. Automatic follows the label's pivot.
enum class TextAlign { Automatic, Left, Center, Right };

/// What gives way when a text and its label differ in size.
enum class TextOverflow {
    Shrink,        // wraps, and makes the letters smaller until all of it fits
    Clamp,         // wraps, and leaves out the lines that do not fit
    ResizeHeight,  // wraps; the label is as high as its lines
    ResizeFreely,  // the label is as large as its text, which wraps only at `maxWidth`
};

enum class TextEffect { None, Shadow, Outline };
