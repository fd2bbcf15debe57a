#include "game/core/utils/widget_utils.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "game/ui/framework/ui_manager.h"

namespace WidgetUtils {

Atlas FindAtlasThatContainsSprite(std::string_view spriteName, const std::vector<Atlas>& atlasToSearchForSprite) {
    const auto found =
        std::ranges::find_if(atlasToSearchForSprite, [&](const Atlas& atlas) { return atlas.Contains(spriteName); });
    return found == atlasToSearchForSprite.end() ? Atlas() : *found;
}

void SetItemSprite(Sprite& sprite, std::string_view spriteName, std::string_view atlasSprite) {
    const std::vector<Atlas> none;
    const std::vector<Atlas>& atlases = Ui::UIManager::instance ? Ui::UIManager::instance->itemAtlas : none;
    if (const Atlas atlas = FindAtlasThatContainsSprite(atlasSprite, atlases)) sprite.atlas = atlas;
    sprite.spriteName = spriteName;
}

void ScrollAbrubtCenterOn(Ref<ScrollView> mScrollView, Ref<Transform> target) {
    if (!mScrollView || !mScrollView->GetComponent<Panel>() || !target) return;
    mScrollView->JumpTo(*target);
}

}  // namespace WidgetUtils
