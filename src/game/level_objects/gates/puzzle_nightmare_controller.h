#pragma once

#include "engine/core.h"
#include "game/level_objects/gates/puzzle_movement_axis.h"

class Collider;
class NavObstacle;

/// A puzzle of rocks that its plates slide in steps along fixed world axes. Each rock stays within a reach of its
/// solved place, and while it is away from that place the place's obstacle keeps paths out.
class PuzzleNightmareController : public Component {
public:
    using MovementAxis = ::PuzzleMovementAxis;

    struct Rock {
        static constexpr float DISTANCE_OFFSET = 0.001f;

        static void Describe(Type<Rock>& type);

        /// Takes the obstacle of the solved place and snaps the rock to its steps.
        void Initialize();
        /// Moves the rock toward its target for one frame, and switches the obstacle.
        void UpdatePosition();
        /// One step along the axis, or back; a step beyond the reach is refused.
        void MoveForward() { TryStep(GetDisplacement()); }
        void MoveBack() { TryStep(-GetDisplacement()); }
        /// The step nearest to where the designer put the rock, within the reach.
        void CalculateInitialPosition();
        /// One step along the axis: the other way for an inverse rock.
        Vec3 GetDisplacement() const;

        Ref<Transform> rockTransform;
        Ref<Transform> finalTransform;  // the solved place
        bool inverseMovement = false;
        MovementAxis movementAxis = MovementAxis::X;
        float speed = 1;                 // units per second
        float movementDisplacement = 1;  // units of one step
        float maxDisplacement = 0;       // units from the solved place
        Ref<NavObstacle> obstacle;
        Vec3 targetPositon;  // in the solved place's space

    private:
        Vec3 Axis() const;
        void TryStep(Vec3 step);
    };

    static void Describe(Type<PuzzleNightmareController>& type);

    /// Steps every rock of that axis.
    void Move(MovementAxis movementAxis, bool playForward);

    std::vector<Rock> rocks;

private:
    void OnCreate() override;
    void OnFrame() override;
};

/// A plate of the sliding puzzle: stepped on by an object of its layers, it slides the puzzle's rocks of its axis.
class PuzzlePressurePlateComponent : public Component {
public:
    static void Describe(Type<PuzzlePressurePlateComponent>& type);

    PuzzleMovementAxis movementAxis = PuzzleMovementAxis::X;
    bool playForward = false;
    LayerMask layerMask;
    Ref<PuzzleNightmareController> controller;  // the nearest among its ancestors

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};
