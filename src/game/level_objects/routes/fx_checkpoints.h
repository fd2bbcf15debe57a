#pragma once

#include "engine/core.h"

class Collider;
class Picture;

/// A volume on the hero's way that holds how strong the nightmare overlay is once he gets there. Walking in, or
/// leaving it through its back, counts as reaching it. It lies on the layer ArrowCheckpoint.
class FXCheckpoint : public Component {
public:
    /// Informative: no rule reads it.
    enum class FXCheckpointState { NONE, OPEN, CURRENT_TARGET, CLOSED };

    static void Describe(Type<FXCheckpoint>& type);

    float FinalFXValue() const { return finalFXValue; }
    void SetState(FXCheckpointState newState) { currentState = newState; }
    FXCheckpointState State() const { return currentState; }
    /// Where a line from the position to the volume's centre first meets a volume of its layer; the position itself,
    /// and false, when it meets none.
    bool GetClosestPointToCheckpoint(Vec3 position, Vec3& closestPoint) const;
    /// The point of its box nearest the position.
    Vec3 GetClosestPointToCheckpoint(Vec3 position) const;

    float finalFXValue = 0;

private:
    /// Puts itself on its layer.
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<Collider> myCollider;
    FXCheckpointState currentState = FXCheckpointState::NONE;
};

/// The chain of FX checkpoints in the order the hero meets them, and the one he is heading for.
class FXCheckpointManager : public Component, public Singleton<FXCheckpointManager> {
public:
    struct FXCheckpointData {
        Ref<FXCheckpoint> previousCheckpoint;  // none for the first
        Ref<FXCheckpoint> nextCheckpoint;      // none for the last
        float distanceToPreviousCheckpoint = 0;
        int index = 0;
    };

    static void Describe(Type<FXCheckpointManager>& type);

    /// Logged, and none, without a chain or past its end.
    Ref<FXCheckpoint> GetFXCheckpoint(int index) const;
    /// The only way to change the target; the same one again changes nothing.
    void SetCurrentCheckpoint(Ref<FXCheckpoint> newCheckpoint);
    /// The hero has reached a member: the one after it becomes the target, or none after the last.
    void OnTriggerOfCheckPoint(Ref<FXCheckpoint> checkpointTriggered);
    /// Makes a member the target, forwards or back.
    void SetAsNewCheckpoint(Ref<FXCheckpoint> newCheckpoint);
    /// 0, and logged, for a checkpoint outside the chain.
    float GetDistanceToPreviousCheckpoint(Ref<FXCheckpoint> checkpoint) const;
    Ref<FXCheckpoint> CurrentFXCheckpoint() const { return currentFXCheckpoint; }

    /// The new target's previous member, the target and its next member; for none, the old target and two nones.
    Event<Ref<FXCheckpoint>, Ref<FXCheckpoint>, Ref<FXCheckpoint>> OnNewFXCheckpoint;

    std::vector<Ref<FXCheckpoint>> fxCheckpoints;

private:
    /// Links each member to its neighbours.
    void OnCreate() override;
    void OnStart() override;

    Ref<FXCheckpoint> currentFXCheckpoint;
    int currentIndex = 0;
    OrderedMap<Ref<FXCheckpoint>, FXCheckpointData> fxCheckpointDictionary;
};

/// Turns the hero's way from one FX checkpoint to the next into the strength of the full-screen nightmare overlay,
/// from the value of the one behind him to that of the one ahead, and eases the overlay there.
class FXCheckpointController : public Component {
public:
    static constexpr std::string_view INTENSITY = "_Intensity";
    static constexpr float SMOOTH_TIME = 0.3f;          // seconds
    static constexpr float SHOWN_THRESHOLD = 0.00001f;  // below it the overlay is hidden

    static void Describe(Type<FXCheckpointController>& type);

    void OnNewArrowCheckpoint(Ref<FXCheckpoint> previousCheckpoint, Ref<FXCheckpoint> newCheckpoint,
                              Ref<FXCheckpoint> nextCheckpoint);
    float CurrentFxValue() const { return currentFxValue; }
    float TargetFxValue() const { return targetFxValue; }

    Ref<Transform> characterReference;      // the hero, taken at start
    Ref<Picture> nightmareTexture;          // the window manager's, taken at start
    Ref<FXCheckpoint> currentFXCheckpoint;  // content may name one; no rule reads it

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void ShowValue();

    float initialFxValue = 0;
    float finalFxValue = 0;
    float currentFxValue = 0;
    float targetFxValue = 0;
    float fxValueSmoothDampVel = 0;
    bool updateFxTargetValue = false;
    float distanceFromPreviousCheckpoint = 0;
};
