/*
 * Names the outcomes of one blow and groups them: both parries count as parried, and a block joins
 * them as defended.
 */
#pragma once

/// What becomes of one blow.
enum class AttackResult { NONE, NORMAL, REAR, PARRY, PERFECT_PARRY, BLOCK, DEFENCELESS, CRITICAL, STEALTH_KILL };

constexpr bool IsParry(AttackResult result) {
    return result == AttackResult::PARRY || result == AttackResult::PERFECT_PARRY;
}

constexpr bool IsDefended(AttackResult result) {
    return IsParry(result) || result == AttackResult::BLOCK;
}
