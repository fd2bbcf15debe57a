/*
 * Small helpers for widgets: one looks up the atlas that holds a sprite, the other makes a scroll
 * view jump to a target.
 */
#include "game/core/utils/widget_utils.h"

#include "engine/ui/scroll_view.h"

namespace WidgetUtils {

Atlas FindAtlasThatContainsSprite(std::string_view spriteName, const std::vector<Atlas>& atlasToSearchForSprite) {
    const auto found =
        std::ranges::find_if(atlasToSearchForSprite, [&](const Atlas& atlas) { return atlas.Contains(spriteName); });
    return found == atlasToSearchForSprite.end() ? Atlas() : *found;
}

void ScrollAbrubtCenterOn(Ref<ScrollView> mScrollView, Ref<Transform> target) {
    // A view whose object has no Panel is left alone, just like a null argument.
    if (!mScrollView || !mScrollView->GetComponent<Panel>() || !target) return;
    mScrollView->JumpTo(*target);
}

}  // namespace WidgetUtils
