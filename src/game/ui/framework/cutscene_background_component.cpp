/*
 * Moves one position back and forth between 0 and 1 each frame and paints the picture with the
 * colour found there.
 */
#include "game/ui/framework/cutscene_background_component.h"

#include "engine/ui/picture.h"

void CutsceneBackgroundComponent::Describe(Type<CutsceneBackgroundComponent>& type) {
    type.Field("a", &CutsceneBackgroundComponent::a);
    type.Field("b", &CutsceneBackgroundComponent::b);
    type.Field("amount", &CutsceneBackgroundComponent::amount);
}

void CutsceneBackgroundComponent::OnCreate() {
    tex = GetComponent<Picture>();
}

void CutsceneBackgroundComponent::OnFrame() {
    i += Time::Delta() * amount;
    tex->color = Lerp(a, b, i).WithAlpha(tex->Alpha());
    // With amount 1.5 and a 0.02 s frame, 0.98 becomes 1.01, is pulled back to 1, and amount turns
    // to -1.5. Without the pull, a shorter next frame could stay outside and flip the direction
    // again.
    if (i < 0 || i > 1) {
        i = Clamp01(i);
        amount = -amount;
    }
}
