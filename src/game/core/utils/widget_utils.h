#pragma once

#include "engine/ui/atlas.h"

class ScrollView;
class Sprite;

namespace WidgetUtils {

/// The first that has it; empty when none does.
Atlas FindAtlasThatContainsSprite(std::string_view spriteName, const std::vector<Atlas>& atlasToSearchForSprite);
/// Shows the drawing from the first item atlas of the window registry that holds `atlasSprite`. When none does, the
/// sprite keeps its atlas.
void SetItemSprite(Sprite& sprite, std::string_view spriteName, std::string_view atlasSprite);
inline void SetItemSprite(Sprite& sprite, std::string_view spriteName) {
    SetItemSprite(sprite, spriteName, spriteName);
}
/// Centres the view on the target at once, without the glide.
void ScrollAbrubtCenterOn(Ref<ScrollView> mScrollView, Ref<Transform> target);

}  // namespace WidgetUtils
