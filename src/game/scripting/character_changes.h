#pragma once

#include "engine/core.h"

class AbstractCharacterController;
class CharacterComponent;
class PatrolRoute;

// What a scripted step and a story event's handler alike may change on a character: each kind holds the fields and
// writes them, and its users publish the fields under the same names.

/// Makes a character guide another along a route; the guiding is the guide's own.
struct RouteGuideOrder {
    template <class T>
    static void DescribeFields(Type<T>& type) {
        type.Field("characterComponent", &T::characterComponent).Required();
        type.Field("characterWillBeGuided", &T::characterWillBeGuided);
        type.Field("routeToGuide", &T::routeToGuide);
        type.Field("maxDistanceToGuide", &T::maxDistanceToGuide);
    }

    void GiveRouteGuide() const;

    Ref<CharacterComponent> characterComponent;  // the guide
    Ref<CharacterComponent> characterWillBeGuided;
    Ref<PatrolRoute> routeToGuide;
    float maxDistanceToGuide = 0;
};

/// Changes how a character fights. Each value is written only under its own flag; the others keep theirs.
struct CharacterTechniqueChange {
    template <class T>
    static void DescribeFields(Type<T>& type) {
        type.Field("character", &T::character);
        type.Field("changeAttackPower", &T::changeAttackPower);
        type.Field("attackPower", &T::attackPower);
        type.Field("changeToughness", &T::changeToughness);
        type.Field("toughness", &T::toughness);
        type.Field("changeAttackSpeed", &T::changeAttackSpeed);
        type.Field("attackSpeed", &T::attackSpeed);
        type.Field("changeBaseDefense", &T::changeBaseDefense);
        type.Field("baseDefense", &T::baseDefense);
        type.Field("changeBaseAttack", &T::changeBaseAttack);
        type.Field("baseAttack", &T::baseAttack);
    }

    /// The attack speed is the controller's, and is left alone without one.
    void ApplyTechnique(const Ref<AbstractCharacterController>& controller) const;

    Ref<CharacterComponent> character;
    bool changeAttackPower = false;
    float attackPower = 0;
    bool changeToughness = false;
    float toughness = 0;
    bool changeAttackSpeed = false;
    float attackSpeed = 0;
    bool changeBaseDefense = false;
    int baseDefense = 0;
    bool changeBaseAttack = false;
    int baseAttack = 0;
};
