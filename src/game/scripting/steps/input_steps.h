#pragma once

#include "game/scripting/game_action.h"

class EnemyComponent;

// Each setter writes its flag and is done. The flag stays as written after the step and after the cinematic, so a
// sequence that opens an input closes it again with a second step of the same kind.

/// Lets every input of the player through in a cinematic.
class CanPlayerResponseAllInputsGameAction : public GameActionWorker {
public:
    static void Describe(Type<CanPlayerResponseAllInputsGameAction>& type);

    bool canPlayerRespondeAllInputsOnCinematic = false;

private:
    void OnActivated() override;
};

/// Lets the player's block through in a cinematic.
class CanPlayerResponseBlockInputGameAction : public GameActionWorker {
public:
    static void Describe(Type<CanPlayerResponseBlockInputGameAction>& type);

    bool canResponseBlockInputInCinematic = false;

private:
    void OnActivated() override;
};

/// Lets the player's dodge through in a cinematic.
class CanPlayerResponseDodgeInputGameAction : public GameActionWorker {
public:
    static void Describe(Type<CanPlayerResponseDodgeInputGameAction>& type);

    bool canPlayerResponseDodgeInput = false;

private:
    void OnActivated() override;
};

/// Lets the player's parry through in a cinematic.
class CanPlayerResponseParryInputGameAction : public GameActionWorker {
public:
    static void Describe(Type<CanPlayerResponseParryInputGameAction>& type);

    bool canResponseParryInputInCinematic = false;

private:
    void OnActivated() override;
};

/// Lets an enemy dodge a blow instead of parrying it, by his own chance.
class CanDodgeOverParryGameAction : public GameActionWorker {
public:
    static void Describe(Type<CanDodgeOverParryGameAction>& type);

    Ref<EnemyComponent> enemyComponent;
    bool canDodgeOverParry = false;

private:
    void OnActivated() override;
};

/// Lets a character's tree see enemies during a cinematic.
class CanDetectEnemyOnCinematicGameAction : public GameActionWorker {
public:
    static void Describe(Type<CanDetectEnemyOnCinematicGameAction>& type);

    Ref<CharacterComponent> characterComponent;
    bool canDetectEnemyOnCinematic = false;

private:
    void OnActivated() override;
};

/// Makes every blow a character receives end in his parry.
class ParryAllAttacksGameAction : public GameActionWorker {
public:
    static void Describe(Type<ParryAllAttacksGameAction>& type);

    Ref<CharacterComponent> characterComponent;
    bool parryAllAttacks = false;

private:
    void OnActivated() override;
};

/// Shows a character's attack warning and the parry icon, or stops showing them.
class UseParryIconGameAction : public GameActionWorker {
public:
    static void Describe(Type<UseParryIconGameAction>& type);

    Ref<CharacterComponent> characterComponent;
    bool useUiParryIcon = false;

private:
    void OnActivated() override;
};

/// Lets the player lock on in a cinematic and is done when he locks onto this character, whom a lock onto another
/// leaves waiting. A tap on the one he is locked onto already locks nothing, so a sequence clears his lock first. If
/// the character dies or is gone first, the step takes the permission back and is done then.
class WaitLockEnemyGameAction : public GameActionWorker {
public:
    static void Describe(Type<WaitLockEnemyGameAction>& type);

    Ref<CharacterComponent> characterComponent;

private:
    void OnActivated() override;
    void OnAwaitedGone() override;
    void OnEnemyTapped(Ref<CharacterComponent> character);
    static void AllowLock(bool allow);
};
