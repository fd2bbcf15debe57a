#pragma once

#include "engine/navigation/navigation.h"
#include "game/characters/controllers/abstract_character_controller.h"

class CameraController;
class JumpManager;
class PlayerComponent;

namespace SmartObjects {
class SmartObjectsInteractor;
}

/// The hero's controller. It polls keys and pad buttons itself; the touch and screen controls call its commands.
/// The bodies are in player_controller.cpp and player_controller_stick.cpp.
class PlayerController : public AbstractCharacterController, public Singleton<PlayerController> {
public:
    using AbstractCharacterController::Move;

    static void Describe(Type<PlayerController>& type);

    Ref<PlayerComponent> getPlayerComponent() const { return playerComponent; }
    Ref<SmartObjects::SmartObjectsInteractor> objectsInteractor() const;

    bool canControlCharacter() const;
    bool canExitCombat() const;
    bool canEnterCombat() const { return !canExitCombat(); }
    bool canSwtichDefenceMode() const;
    /// Whether the dodge button is live. `CanDodge` says whether the body is free for one.
    bool canDodge() const;

    // The buttons.
    /// Attacks, or locks on when there is no target yet.
    void OnAtackButtonDown();
    /// The way the stick points, or else backward.
    void OnDodgeButtonDown();
    void OnDefenceButtonDown();
    void OnDefenceButtonUp();
    void OnCombatEnterButtonDown();
    void OnCombatExitButtonDown();
    void OnActionButtonDown() { InteractWithClosestSmartObject(); }

    /// Walks to the nearest usable thing and uses it, as a tap on it would.
    void InteractWithClosestSmartObject();
    void TryParryEnemy();
    Ref<CharacterComponent> GetATarget();

    void AttackAnimation(AttackDirection attackDirection) override { AttackAnimation(attackDirection, {1, 1}); }
    /// A direction that the weapon lacks gives way to the one nearest to the swipe.
    void AttackAnimation(AttackDirection attackDirection, Vec2 attackSwipeInput);
    bool IsCurrentAnimationStateOkForAttack() const;
    void SetDefense(bool defenseOn) override;
    void PlayInteractionAnimation(InteractionType type) override;
    void StopInteractionAnimation() override;

    // The stick. Up and right are negative on its axes.
    void ReceiveJoystickInput(Vec2 axisDirection);
    void SwitchJoystickInput(bool state);
    bool JoystickMode() const { return joystickMode; }
    /// Where the stick points, as x and z in the world: of length 1, or zero.
    Vec2 MovementDirection() const;
    Vec3 DodgeDirection();
    /// The farthest point of the mesh within 10 in the stick's direction, or else zero.
    Vec3 GetValidMovePoint() const;
    void Move(float speed, Vec3 direction, bool drivingMode) override;
    /// He takes no jumps in combat.
    void VerifyJump() override;
    static AreaMask GetJumplableMask();
    static AreaMask GetNonJumpableMask();

    bool isGrounded = true;       // false during a jump that the stick began
    bool hasRecentJump = false;   // until he has left the place where it ended
    bool L_Axis_Gesture = false;  // whether the stick was tilted for the latest dodge

private:
    static constexpr float curDeadZone = 0.01f;  // the stick's squared tilt

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void onUpdate() override;
    void onFixedUpdate() override;

    void PollButtons();
    void OnGotTargeted() { VerifyJump(); }
    bool TryToStartSpecialAttack();
    void NarrowClosestEnemy(Vec3 around, Ref<SceneObject> except);
    bool IsStickTilted() const { return L_Axis_X * L_Axis_X + L_Axis_Y * L_Axis_Y > curDeadZone; }
    /// Forward and right of the main camera, or of the moment the stick was tilted while it stays so; the world's
    /// without a camera.
    std::pair<Vec3, Vec3> CameraAxes() const;
    void JumpIfAtLink();
    Routine EndRecentJump();

    float minTimeToPlayOtherAttackAnim = 0.75f;  // seconds
    float joyDistanceToCollectItem = 4;

    Ref<PlayerComponent> playerComponent;
    Ref<CameraController> cameraController;
    Ref<JumpManager> jumpManager;

    bool joystickMode = false;
    float L_Axis_X = 0;
    float L_Axis_Y = 0;
    std::optional<std::pair<Vec3, Vec3>> heldStickAxes;
    bool hasStoppedMove = true;
    Vec3 recentJumpEndPoint;
    float lastTimeAttackTriggerSet = -UNLIMITED;

    Ref<CharacterComponent> closestEnemy;
    float enemyDistance = UNLIMITED;  // squared: the least that any search has found
};
