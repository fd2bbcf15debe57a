/*
 * Compares an object's tag text with the enumerators' names, so renaming an enumerator changes
 * which objects match.
 */
#pragma once

#include "engine/core.h"

/// An object's tag text is the name of one of these.
enum class Tags {
    Player,
    RightHand,
    Weapon,
    Waist,
    Enemy,
    Ground,
    NPC,
    LocomotionTarget,
    Item,
    MovableObject,
    Ally,
    LeftHand,
    HardObject,
    Prop,
    InteractionObject,
    DumbCollectableItem,
    SmartObject,
};

inline bool HasTag(const SceneObject& object, Tags tag) {
    return object.tag == EnumName(tag);
}

// An empty list matches no object.
inline bool HasAnyTag(const SceneObject& object, std::span<const Tags> tags) {
    return std::ranges::any_of(tags, [&](Tags tag) { return HasTag(object, tag); });
}
