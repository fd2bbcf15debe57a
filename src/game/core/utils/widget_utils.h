#pragma once

#include "engine/ui/atlas.h"

class ScrollView;

namespace WidgetUtils {

/// The first that has it; empty when none does.
Atlas FindAtlasThatContainsSprite(std::string_view spriteName, const std::vector<Atlas>& atlasToSearchForSprite);
/// Centres the view on the target at once, without the glide.
void ScrollAbrubtCenterOn(Ref<ScrollView> mScrollView, Ref<Transform> target);

}  // namespace WidgetUtils
