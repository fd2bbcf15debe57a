#pragma once

#include "engine/core.h"

/// The tutorials, by the lesson each gives. Help pages and side tutorials share them.
enum class TutorialID {
    None,
    Deprecated_CombatBasics,
    CombatLocking,
    CombatDodge,
    CombatParry,
    MovementBasics,
    MovementJump,
    DuelBasics,
    DuelDodge,
    DuelParry,
    CombatAttack,
    CombatBlock,
    CombatLocking_Change,
    CombatDetails_Defenseless,
    CombatDetails_FigthingSpirit,
    CombatDetails_Parry,
    Checkpoint_Interaction,
    Checkpoint_Revival,
    WeaponReach,
    ChangeWeapon,
    RangedWeapon,
};

/// The animated hands; Swipe and Swipe2 are two strokes of one kind.
enum class GesturesEnum { None, Block, Swipe, Swipe2, Dodge, Lock, Parry };

/// Where a side tutorial's panel lies, and so which part of the HUD it covers.
enum class SideTutorialPosition { Bottom, Left, Right };

/// One step of a tutorial: a picture with its words for the help pages and for the side panel.
struct TutorialStep {
    static void Describe(Type<TutorialStep>& type);

    std::string spriteFileName;  // under HUD/Tutorial/
    std::string helpTutorialText;
    std::string sideTutorialText;
    SideTutorialPosition side = SideTutorialPosition::Bottom;
};
