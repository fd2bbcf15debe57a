/*
 * Sets a sprite's atlas and name for an item, or for the empty slot when the item is null.
 */
#include "game/ui/windows/item_icon.h"

#include "engine/ui/sprite.h"
#include "game/core/utils/widget_utils.h"
#include "game/items/item_data.h"
#include "game/ui/framework/ui_manager.h"

namespace Ui::ItemIcon {

// Two names are taken because the empty slot finds its atlas by one sprite and draws another.
// Without a UIManager only the name changes.
void ShowSprite(Sprite& sprite, std::string_view spriteName, std::string_view atlasSprite) {
    if (const Ref<UIManager> manager = UIManager::instance) {
        if (const Atlas atlas = WidgetUtils::FindAtlasThatContainsSprite(atlasSprite, manager->itemAtlas)) {
            sprite.atlas = atlas;
        }
    }
    sprite.spriteName = spriteName;
}

void Show(Sprite& sprite, const ItemData* item) {
    if (item) {
        ShowSprite(sprite, item->spriteIconName, item->spriteIconName);
    } else {
        ShowSprite(sprite, NO_ITEM_SPRITE, NO_ITEM_ATLAS_SPRITE);
    }
}

}  // namespace Ui::ItemIcon
