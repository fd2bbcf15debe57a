/*
 * Keeps a value between 0 and 1, shows it as the fill of the foreground and places the thumb at
 * the end of that fill. `SetValue` clamps, rounds and arranges before it notifies, so listeners
 * find the bar up to date.
 */
#include "engine/ui/progress_bar.h"

void ProgressBar::Describe(Type<ProgressBar>& type) {
    type.Field("value", &ProgressBar::value);
    type.Field("onChange", &ProgressBar::onChange);
    type.Field("foreground", &ProgressBar::foreground).Required();
    type.Field("thumb", &ProgressBar::thumb);
    type.Field("steps", &ProgressBar::steps);
    type.Operation("SetValue", &ProgressBar::SetValue);
}

void ProgressBar::SetValue(float newValue) {
    newValue = std::isnan(newValue) ? 0 : Clamp01(newValue);
    if (const auto intervals = static_cast<float>(steps - 1); intervals > 0) {
        // Five steps make four intervals, so 0.6 becomes 2.4, then 2, then 0.5. With 0 or 1 steps
        // there is no rounding.
        newValue = Round(newValue * intervals) / intervals;
    }
    // This also ends the loop when a listener sets the same value again.
    if (newValue == value) return;
    value = newValue;
    Arrange();
    OnChanged(value);
    onChange();
}

std::array<Vec2, 2> ProgressBar::Course() const {
    const bool isUpright = foreground->fill == Fill::Vertical;
    const Vec2 low = PointOf(foreground->LocalRect(), isUpright ? Pivot::Bottom : Pivot::Left);
    const Vec2 high = PointOf(foreground->LocalRect(), isUpright ? Pivot::Top : Pivot::Right);
    return foreground->invertFill ? std::array{high, low} : std::array{low, high};
}

void ProgressBar::Arrange() {
    if (!foreground) return;
    foreground->fillAmount = value;
    if (!thumb) return;
    // The foreground usually stretches with the bar, and its own turn comes only after this one.
    ForEachUiComponent(foreground->GetObject(), [this](UiComponent& component) {
        // The bar may sit on the foreground's own object, where arranging itself would never end.
        if (&component != this) component.Arrange();
    });
    const auto [start, end] = Course();
    const Vec2 point = Lerp(start, end, value);
    const Transform& space = thumb->GetObject().Parent()->GetTransform();
    PlacePivot(thumb->GetObject(), RectToSpace({point, point}, foreground->GetTransform(), space).min);
}
