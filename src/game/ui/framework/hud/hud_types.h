#pragma once

#include "engine/core.h"

class CharacterComponent;

/// How a floating text moves: damage drifts sideways, the others rise straight.
enum class FloatingTextType { NONE, DamegeText, Parry, Block };

/// The pictures that pop up over a character's head.
enum class CombatSpriteType { NONE, Critical, StealthKill };

/// One line of a dialogue.
struct DialogLineStruct {
    static constexpr int RIGHT_SIDE = 0;
    static constexpr int LEFT_SIDE = 1;

    static void Describe(Type<DialogLineStruct>& type);

    Ref<CharacterComponent> owner;  // the speaker
    std::string text;
    float time = 0;         // seconds in the simple dialogue
    int side = RIGHT_SIDE;  // of the text; the speaker's bust takes the other
};
