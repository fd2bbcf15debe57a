#pragma once

#include "engine/audio/audio_clip.h"
#include "game/scripting/game_action.h"

class ArrowCheckpoint;
class GameActionsComposer;
class ObjectDisplacer;
namespace SmartObjects {
class SmartObject;
class SmartObjectsInteractor;
}  // namespace SmartObjects

/// Waits so many seconds of game time; none still takes a frame.
class TimerGameAction : public GameActionWorker {
public:
    static void Describe(Type<TimerGameAction>& type);

    float seconds = 0;

private:
    void OnActivated() override;
    Routine Wait();
};

/// Starts another sequence and goes on at once. One that runs already, or has ended for good, ignores it.
class ActivateGameAction : public GameActionWorker {
public:
    static void Describe(Type<ActivateGameAction>& type);

    Ref<GameActionsComposer> composerToActivate;
    bool composerIsCinematic = true;

private:
    void OnActivated() override;
};

/// Switches objects on, then others off: one in both lists ends off.
class ActivateDesactivateObjectsGameAction : public GameActionWorker {
public:
    static void Describe(Type<ActivateDesactivateObjectsGameAction>& type);

    std::vector<Ref<SceneObject>> objectsToActivate;
    std::vector<Ref<SceneObject>> objectsToDeactivate;

private:
    void OnActivated() override;
};

/// Enables components, then disables others: colliders, animators, sources, lights or any game component.
class EnableDisableCollidersGameAction : public GameActionWorker {
public:
    static void Describe(Type<EnableDisableCollidersGameAction>& type);

    std::vector<Ref<Component>> componentsToEnable;
    std::vector<Ref<Component>> componentsToDisable;

private:
    void OnActivated() override;
};

/// Puts an object on the pose of another at once. A character put there stops and forgets where he was going.
class MoveObjectGameAction : public GameActionWorker {
public:
    static void Describe(Type<MoveObjectGameAction>& type);

    /// The placement alone, without ending the step.
    void MoveObject();

    Ref<Transform> objectToMove;
    Ref<Transform> targetTransform;

private:
    void OnActivated() override;
};

/// Glides an object to the pose another has as the step begins, in `time` seconds of game time, and is done on
/// arrival. Each run starts from where the object is then.
class MoveTransformGameAction : public GameActionWorker {
public:
    static void Describe(Type<MoveTransformGameAction>& type);

    Ref<Transform> transformToMove;
    Ref<Transform> target;
    float time = 0;  // seconds

private:
    void OnActivated() override;
    void OnFrame() override;

    Vec3 initialPosition;
    Vec3 finalPosition;
    Quat initialRotation{1, 0, 0, 0};
    Quat finalRotation{1, 0, 0, 0};
    float timeCounter = 0;
    bool moving = false;
};

/// Places an object at a point computed from others: a vector out from one, a copy of one, or a point between two
/// at most `maxDistance` from the second. The first and the last can be moved onto the navigation mesh.
class CalculateTransformGameAction : public GameActionWorker {
public:
    enum class CalculationModeEnum { LocalAddVectorToTransform, MirrorTransform, PointBetweenTransforms };

    static constexpr float NAVMESH_MAXDISTANCE = 2.0f;  // how far the mesh is looked for

    static void Describe(Type<CalculateTransformGameAction>& type);

    Ref<Transform> targetTransform;  // the one placed
    CalculationModeEnum calculationMode = CalculationModeEnum::LocalAddVectorToTransform;
    bool useNavMesh = false;
    Vec3 vectorA;  // in the space of `transformA`, scale included
    Ref<Transform> transformA;
    Ref<Transform> transformB;
    float maxDistance = 0;

private:
    void OnCreate() override;
    void OnActivated() override;
    Vec3 PointOutOfTransformA() const;
    Vec3 PointBetweenTransforms() const;

    float maxDistanceSqr = 0;
};

/// Plays a displacer and is done when its objects have arrived, also when that movement had begun before.
class ObjectDisplacerGameAction : public GameActionWorker {
public:
    static void Describe(Type<ObjectDisplacerGameAction>& type);

    Ref<ObjectDisplacer> objectDisplacer;

private:
    void OnActivated() override;
};

/// Plays a sound at a place, or at the hero, and goes on without waiting for it.
class PlaySoundEffectGameAction : public GameActionWorker {
public:
    static void Describe(Type<PlaySoundEffectGameAction>& type);

    Resource<AudioClip> audioClipToPlay;
    Ref<Transform> soundPositionReference;  // the hero when empty
    float delayTime = 0;                    // seconds

private:
    void OnActivated() override;
};

/// Makes a smart object the one the hero will use when he gets there, without moving him. It may wait until he has
/// begun and ended that interaction.
class SmartObjectInteractGameAction : public GameActionWorker {
public:
    static void Describe(Type<SmartObjectInteractGameAction>& type);

    Ref<SmartObjects::SmartObjectsInteractor> smartObjectsInteractor;
    Ref<SmartObjects::SmartObject> targetSmartObject;
    bool waitInteractionEndToDone = true;

private:
    void OnActivated() override;
    Routine Interact();
};

/// Points the guidance arrow at a checkpoint.
class TriggerArrowCheckpointGameAction : public GameActionWorker {
public:
    static void Describe(Type<TriggerArrowCheckpointGameAction>& type);

    Ref<ArrowCheckpoint> arrowCheckpointToTrigger;

private:
    void OnActivated() override;
};
