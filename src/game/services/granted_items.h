#pragma once

#include "engine/core.h"

class Item;

/// Where the items that purchases and rewards grant are put: the hero's backpack when it takes them, else the storage
/// chest. The chest is made room for before each item and after it, so that it never refuses one for want of a slot.
namespace GrantedItems {

enum class Place { Backpack, Storage, Nowhere };

/// In a level, with the player sheet's backpack and the storage chest of the scene. Nowhere, with a warning, when
/// the scene has neither.
Place PackInLevel(Ref<Item> item);
/// Outside a level, with the cached save's stand-in backpack and the storage chest.
Place PackInCachedSave(Ref<Item> item);

}  // namespace GrantedItems
