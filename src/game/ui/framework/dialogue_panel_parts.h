#pragma once

#include "engine/core.h"

class Label;
class Picture;
class Sprite;

/// The widgets of a dialogue panel that shows one line at a time beside the speaker's bust. The world map's panel and
/// the HUD's extended dialogue lay their lines out by the same rules.
struct DialoguePanelParts {
    static constexpr int RIGHT_SIDE = 0;
    static constexpr int LEFT_SIDE = 1;

    /// Hides the parts until the end of the frame, when the panel's anchors have settled, then shows them and calls
    /// `then`. Its owner starts it.
    static Routine Reveal(DialoguePanelParts parts, Callback<void()> then);

    void SetEnabled(bool enabled) const;
    /// The bust goes to the side away from the words: a line on the right puts the bust at the left anchor and the
    /// words at the right one, and any other side the other way round. The bust takes the whole place of its anchor;
    /// the name and the words only its x, and `depth`. Without either anchor nothing moves, and that is logged.
    void Place(int side, float depth) const;

    Ref<Picture> bust;
    Ref<Sprite> background;
    Ref<Label> name;
    Ref<Label> text;
    Ref<SceneObject> bustRight;
    Ref<SceneObject> bustLeft;
    Ref<SceneObject> textRight;
    Ref<SceneObject> textLeft;
};
