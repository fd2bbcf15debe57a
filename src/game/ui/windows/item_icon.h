#pragma once

#include "engine/core.h"

class ItemData;
class Sprite;

namespace Ui {

/// An item's icon as the slots of every window draw it, from the scene's item atlases.
namespace ItemIcon {

inline constexpr std::string_view NO_ITEM_SPRITE = "GUI_Item_None";
inline constexpr std::string_view NO_ITEM_ATLAS_SPRITE = "GUI_inventory_none";  // names the atlas to draw it from

/// The first item atlas that holds the sprite shows it. Without an atlas that holds it, the sprite keeps its atlas and
/// shows nothing of that name.
void ShowSprite(Sprite& sprite, std::string_view spriteName, std::string_view atlasSprite);
/// The item's own icon, or the empty slot.
void Show(Sprite& sprite, const ItemData* item);

}  // namespace ItemIcon

}  // namespace Ui
