/*
 * Defines layer numbers, masks built from them, and two tests of an object's layer. A number
 * compares with `SceneObject::layer`, while a mask is a set of layers for casts and
 * IsObjectOnLayer, so the two are not interchangeable.
 */
#pragma once

#include "engine/core.h"

/// What each layer means, and the masks of the game's casts. content/layers.xml names the same numbers.
namespace KavrelCollision {

inline constexpr int PLAYER_LAYER_ID = 10;
inline constexpr int CHARACTER_LAYER_ID = 15;  // every fighting character but the hero
inline constexpr int ARROW_CHECKPOINT_LAYER_ID = 27;

inline constexpr LayerMask DefaultLayer = LayerMask::Of(0);
inline constexpr LayerMask WaterLayer = LayerMask::Of(4);
inline constexpr LayerMask GroundLayer = LayerMask::Of(8);
inline constexpr LayerMask PlayerLayer = LayerMask::Of(PLAYER_LAYER_ID);
inline constexpr LayerMask CharacterLayer = LayerMask::Of(CHARACTER_LAYER_ID);
inline constexpr LayerMask ClickableLayer = LayerMask::Of(20);
inline constexpr LayerMask ClickableInvisibleLayer = LayerMask::Of(21);
inline constexpr LayerMask CollectableItemLayer = LayerMask::Of(22);
inline constexpr LayerMask NonClickableLayer = LayerMask::Of(24);
inline constexpr LayerMask ArrowCheckpointLayer = LayerMask::Of(ARROW_CHECKPOINT_LAYER_ID);

inline constexpr LayerMask AllCharactersLayer = PlayerLayer | CharacterLayer;
inline constexpr LayerMask TappableLayers =
    GroundLayer | ClickableLayer | ClickableInvisibleLayer | CollectableItemLayer | WaterLayer;
inline constexpr LayerMask BlockSightLayers = GroundLayer | ClickableLayer | NonClickableLayer;
// The same as BlockSightLayers with the ground swapped for the default layer, so it is not a
// subset of it.
inline constexpr LayerMask BlockSightExceptGroundLayers = DefaultLayer | ClickableLayer | NonClickableLayer;

inline bool IsObjectOnLayer(const SceneObject& objectToTest, LayerMask layerMask) {
    // The `&` keeps the index below LAYER_COUNT, so that Has is not asked about a layer outside
    // that range.
    return layerMask.Has(objectToTest.layer & (LAYER_COUNT - 1));
}

inline bool HasCharacterOrPlayerLayer(const SceneObject& objectToTest) {
    return objectToTest.layer == CHARACTER_LAYER_ID || objectToTest.layer == PLAYER_LAYER_ID;
}

}  // namespace KavrelCollision
