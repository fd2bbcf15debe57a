#pragma once

#include "engine/core.h"
#include "game/core/game_state.h"

class AlphaTween;
class AnchorOffsetTween;
class Texture;
struct Gesture;

/// Fills a scene of its own with a talk between two speakers in the talk frame: a tap shows the next phrase, and
/// after the last one the frame closes, the screen fades and the next scene loads. Taps reach it through the scene's
/// wiring, never before the frame has opened.
class IntroDialogueController : public Component {
public:
    static constexpr float CLOSING_TIME = 3;  // scaled seconds from the last phrase to the loading window

    static void Describe(Type<IntroDialogueController>& type);

    /// A tap of the gesture kit, and the same for a button of the scene.
    void OnSimpleTap(const Gesture& gesture);
    void OnSimpleTap();

    /// The next phrase, or the end after the last one.
    void interact();
    /// Opens the frame on the first phrase, once.
    void startInteract();
    /// Ends the talk, once.
    void stopInteract();
    void reset() { id = -1; }
    void setInteracting(bool value) { interacting = value; }
    bool isInteracting() const { return interacting; }

    std::vector<std::string> phrases;
    std::vector<bool> speakers;  // for each phrase, true when the left speaker says it; a missing flag is the right's
    GameState::STATE nextScene = GameState::STATE::Level_A_ZudCastle;
    Ref<AlphaTween> fade;  // its way back is the fade to black
    // For the designers; the talk does not read them.
    Resource<Texture> talker;
    Resource<Texture> listener;
    Ref<AnchorOffsetTween> tweenOffset;

    int id = -1;  // the phrase on show
    bool interacting = false;
    bool dialogueFinished = false;
    bool canInteract = false;

private:
    void OnStart() override;

    Routine Open();
    Routine Close();
};
