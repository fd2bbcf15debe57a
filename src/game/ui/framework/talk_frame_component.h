#pragma once

#include "engine/core.h"

class AnchorOffsetTween;
class Label;

/// The frame of a talk between two speakers, between levels: the words slide in with the frame, and the bust of
/// whoever speaks, left or right, slides in beside them. While it shows, the on-screen sticks are hidden.
///
/// Q, W, E and R show it, hide it and make each side speak a test line. They are combat keys in a level, so the frame
/// belongs only in scenes of its own.
class TalkFrameComponent : public Component {
public:
    /// The frame created last; each new one takes the place.
    static inline Ref<TalkFrameComponent> instance;
    static Ref<TalkFrameComponent> getInstance() { return instance; }

    static void Describe(Type<TalkFrameComponent>& type);

    void show();
    void hide();
    /// `id` true makes the left speaker speak, false the right one. A hidden frame counts as shown from then on.
    void setSpeaks(std::string_view text, bool id);
    bool IsDisplayed() const { return displayed; }

    Ref<AnchorOffsetTween> tweenFrame;  // lasts 0.2 s from the first frame on, as do the two busts'
    Ref<Label> label;
    Ref<AnchorOffsetTween> tweenLeftSpeaker;   // by default the descendant "LeftSpeaker"
    Ref<AnchorOffsetTween> tweenRightSpeaker;  // and "RightSpeaker"
    int currentSpeakerID = 0;                  // read by nothing
    bool hasActionButtonsAnd3DCamera = true;   // hides the sticks while it shows

private:
    void OnCreate() override;
    /// Takes what is missing from its own object, then sets the tweens' length.
    void OnStart() override;
    /// The test keys.
    void OnFrame() override;

    /// Hides the sticks when the player uses them and the frame is set to.
    void HideSticks();
    /// Brings back the sticks that the frame hid. Hiding them cleared the visibility that the test above reads, so
    /// the frame goes by what it did itself.
    void ShowSticks();

    bool displayed = false;
    bool hidSticks = false;
};
