#pragma once

#include "engine/core.h"

class Animator;
class Picture;

/// A stand-alone copy of the hero for the end screens, outside the game's rules: it is made from a template, takes
/// the victory or the defeat pose, and rises or falls. Window and animation events call its operations.
class CharacterFakeController : public Component, public Singleton<CharacterFakeController> {
public:
    // The copy's animator parameters.
    static constexpr char RESTART_FROM_BEGINNING[] = "RestartFromBeginning";
    static constexpr char RESTART_FROM_CHECKPOINT[] = "RestartFromCheckpoint";

    static void Describe(Type<CharacterFakeController>& type);

    /// Made at this object's place.
    void createFakeCharacter();
    void removeFakeCharacter();
    /// Lends an end screen the copy, made on first use: its animator, and the camera that films it into the picture.
    /// Leaves them as they are without a copy, and once the screen holds one.
    void LendTo(Ref<Animator>& screenAnimator, Ref<SceneObject>& screenCamera, const Ref<Picture>& picture);
    // Each acts only on a copy already made.
    void victoryScreenPose();
    void defeatedScreenPose();
    void rise();
    void defeated();

    Ref<SceneObject> characterFakeTemplate;
    Ref<SceneObject> characterFakeInstance;
    Ref<Animator> animator;

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// Clears the rise or fall that the last defeat window asked for.
    void ForgetTheLastEnd();

    bool isInstance = false;
};
