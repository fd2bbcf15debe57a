/*
 * Hashes the full paths of animator states at compile time, so that code can name a state by an
 * int, as AimLongRangeWeapon does when it crossfades to BowLongPreparing. Each path starts with
 * its layer and must match the graph to the letter, because a state renamed in the graph still
 * leaves a valid number here that no longer finds it.
 */
#pragma once

#include "engine/base/text.h"

/// The states that the game expects of a character's animator graph, by the hash of their paths.
namespace ActionStateManager {

inline constexpr int IDLE = HashName("Base Layer.Idle");
inline constexpr int IDLE_COMBAT = HashName("Base Layer.Combat.IdleCombat");
inline constexpr int IDLE_TO_RUN = HashName("Base Layer.NormalLocomotion.IdleToRun");
inline constexpr int RUN = HashName("Base Layer.NormalLocomotion.Run");
inline constexpr int RUN_TO_IDLE = HashName("Base Layer.NormalLocomotion.RunToIdle");
inline constexpr int JUMP = HashName("Base Layer.Jump/Fall.Jump");
inline constexpr int FALLING = HashName("Base Layer.Jump/Fall.Fall");
inline constexpr int FALL_SHORT = HashName("Base Layer.Jump/Fall.Soft_Land");
// This state and SwordSheathe, Defend and DefendHit lie on Layer2; the others lie on the base
// layer.
inline constexpr int SWORDDRAW = HashName("Layer2.SwordDraw");
inline constexpr int SWORDSHEATHE = HashName("Layer2.SwordSheathe");
inline constexpr int DEATH = HashName("Base Layer.Death");
inline constexpr int DEFEND = HashName("Layer2.Defend");
inline constexpr int DEFEND_HIT = HashName("Layer2.DefendHit");
inline constexpr int HIT = HashName("Base Layer.Hit");
inline constexpr int DODGE = HashName("Base Layer.Combat.Dodge");
inline constexpr int PARRY = HashName("Base Layer.Combat.Parry");
inline constexpr int BLOCK = HashName("Base Layer.Combat.Block");
// The hash of a state's path, not to be mixed up with the bool AnimHashes::BowLongPreparing, whose
// hash comes from the bare name.
inline constexpr int BowLongPreparing = HashName("Base Layer.Combat.AttackAnimations.BowLongPreparing");
inline constexpr int KiPowerInvokation = HashName("Base Layer.Combat.KiPowerInvokation");
inline constexpr int STUN = HashName("Base Layer.Combat.Stun");
inline constexpr int Victory = HashName("Base Layer.Victory");
inline constexpr int Defeat = HashName("Base Layer.Defeat");
inline constexpr int Defeated = HashName("Base Layer.Defeated");
inline constexpr int Rise = HashName("Base Layer.Rise");

}  // namespace ActionStateManager
