#pragma once

#include "engine/core.h"

class AlphaTween;
class Anchor;
class Label;
class ScreenButton;
class Sprite;

// The first tutorials' aids, which designers show through button bindings and their own calls.

/// A board with a title and a text, shown until the player dismisses it once.
class TutorialBoardController : public Component {
public:
    static void Describe(Type<TutorialBoardController>& type);

    void setContent(std::string_view newTitle, std::string_view newText);
    /// Shows or hides the board and both labels together.
    void setShow(bool t);
    bool isFinish() const { return finish; }
    /// Dismisses a board that shows, for good.
    void clicked();

    // From the first frame on: its own sprite, and the labels of the objects "Title" and "Text".
    Ref<Sprite> sprite;
    Ref<Label> title;
    Ref<Label> text;
    bool showing = false;
    bool finish = false;

private:
    void OnStart() override;
};

/// A text box that fades in, stays a while and fades out. Plain text is shown in black.
class TutorialDialogComponent : public Component {
public:
    static constexpr float DEFAULT_TIME = 4;  // scaled seconds

    static void Describe(Type<TutorialDialogComponent>& type);

    void open(std::string_view newText) { openNew(newText, DEFAULT_TIME); }
    /// Another text before the time is up does not put off the first one's close.
    void openNew(std::string_view newText, float time);
    void close();

    Ref<Label> label;
    Ref<AlphaTween> alpha;  // its own object's, from the first frame on

private:
    void OnStart() override;
};

/// Puts a glow over one of the on-screen buttons, half a second after it is asked to, to point the player at it.
class FlasherGlowComponent : public Component {
public:
    enum class TYPE { ACTION, JUMP, BLOCK, ATTACKA, ATTACKB, SKILL, NONE, BATTLE };

    static constexpr float GLOW_DELAY = 0.5f;  // scaled seconds

    static void Describe(Type<FlasherGlowComponent>& type);

    /// The block, jump and action buttons, and the fight as a whole (the block button with two more glows), move
    /// the glow onto their button; the others show it where it stands. NONE only waits.
    Routine makeGlow(TYPE button);
    void stopGlow();

    // From the first frame on: its own sprite and anchor, those of "SecondSprite" and "ThirdSprite", and the
    // buttons "BlockButton", "JumpButton" and "ActionButton", wherever they are in the scene.
    Ref<Sprite> sprite;
    Ref<Sprite> secondSprite;
    Ref<Sprite> thirdSprite;
    Ref<Anchor> anchor;
    Ref<Anchor> secondAnchor;
    Ref<Anchor> thirdAnchor;
    Ref<ScreenButton> blockButton;
    Ref<ScreenButton> jumpButton;
    Ref<ScreenButton> actionButton;
    float timer = 0;  // read by nothing
    bool show = false;

private:
    void OnStart() override;
    /// The glow shows exactly while `show` is set.
    void OnFrame() override;

    void MoveOnto(const Ref<ScreenButton>& button) const;
};
