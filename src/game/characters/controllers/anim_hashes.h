/*
 * Hashes parameter and tag names at compile time for the animator's setters and getters. The
 * groups matter: a caller has to use the setter of the parameter's kind, such as SetBool or
 * SetTrigger, and the int alone does not show which one fits. A name has to match the graph
 * exactly.
 */
#pragma once

#include "engine/base/text.h"

/// The parameters and tags through which a controller and its animator graph talk, by the hash of their names.
namespace AnimHashes {

// Tags.
inline constexpr int AttackTag = HashName("Attack");
inline constexpr int CombatLocomotionTag = HashName("CombatLocomotion");

// Bools.
inline constexpr int Walking = HashName("Walking");
inline constexpr int Falling = HashName("Falling");
inline constexpr int Grounded = HashName("Grounded");
inline constexpr int FallShort = HashName("FallShort");
inline constexpr int FallBig = HashName("FallBig");
inline constexpr int InCombat = HashName("InCombat");
// The draw routine raises it again at intervals until the weapon is wielded, and
// SheatheMeleeWeapon lowers it at once.
inline constexpr int DrawSword = HashName("DrawSword");
inline constexpr int SheatheSword = HashName("SheatheSword");
inline constexpr int DefendBool = HashName("DefendBool");
inline constexpr int DefendHit = HashName("DefendHit");
inline constexpr int Dodge = HashName("Dodge");
inline constexpr int GotHitCombo = HashName("GotHitCombo");
inline constexpr int IsStun = HashName("IsStun");
inline constexpr int DyingBool = HashName("DyingBool");
// Held for as long as the aim lasts; a shot, a slack drag or UnprepareLongRangeWeapon lowers it.
inline constexpr int BowLongPreparing = HashName("BowLongPreparing");
inline constexpr int KiPowerInvoking = HashName("KiPowerInvoking");
inline constexpr int Praying = HashName("Praying");
inline constexpr int InteractionObjects = HashName("InteractionObjects");

// Triggers.
inline constexpr int Jump = HashName("Jump");
inline constexpr int AttackTrigger = HashName("AttackTrigger");
// Takes the place of DrawSword when the character can attack while drawing.
inline constexpr int AttackQuickDraw = HashName("AttackQuickDraw");
inline constexpr int SpecialAttack = HashName("SpecialAttack");
inline constexpr int BowLongShooting = HashName("BowLongShooting");
inline constexpr int Parry = HashName("Parry");
inline constexpr int GotHit = HashName("GotHit");

// Integers.
inline constexpr int AttackDirection = HashName("AttackDirection");
// Receives the same enum number as IdleCombatFloat when SetIdleType runs.
inline constexpr int WeaponType = HashName("WeaponType");
inline constexpr int SpecialAttackCode = HashName("SpecialAttackCode");
inline constexpr int InteractionType = HashName("InteractionType");

// Floats.
inline constexpr int SpeedForward = HashName("SpeedForward");
inline constexpr int SpeedStrafe = HashName("SpeedStrafe");
inline constexpr int Rotating = HashName("Rotating");
inline constexpr int IdlePose = HashName("IdlePose");
inline constexpr int IdleCombatFloat = HashName("IdleCombatFloat");
// Picks the aiming animation by weapon class, with the long bow's value for a class that has none.
inline constexpr int LongRangeType = HashName("LongRangeType");
// The character's attackSpeed times the weapon's own speed.
inline constexpr int AttackSpeedMultiplier = HashName("AttackSpeedMultiplier");
inline constexpr int NormalLocomotionSpeedMultiplier = HashName("NormalLocomotionSpeedMultiplier");
inline constexpr int CombatLocomotionSpeedMultiplier = HashName("CombatLocomotionSpeedMultiplier");

// Reserved names, which a graph need not declare.
inline constexpr int Death = HashName("Death");
inline constexpr int PushDirection = HashName("PushDirection");
inline constexpr int ColliderHeight = HashName("ColliderHeight");
inline constexpr int PointingFoward = HashName("PointingFoward");

}  // namespace AnimHashes
