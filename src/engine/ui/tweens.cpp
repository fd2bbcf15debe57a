/*
 * Turns the eased factor of a tween into a value between `from` and `to` and writes it to one
 * property of the object. `Apply` does the blending for all kinds, and `SetValue` of each kind
 * knows where the result goes.
 */
#include "engine/ui/tweens.h"

#include "engine/render/renderer.h"
#include "engine/ui/anchor.h"

template <class Value>
void ValueTween<Value>::Describe(Type<ValueTween>& type) {
    type.template Base<Tween>();
    type.Field("from", &ValueTween::from);
    type.Field("to", &ValueTween::to);
}

template <class Value>
void ValueTween<Value>::Apply(float blend) {
    if constexpr (std::is_same_v<Value, Color>) {
        SetValue(Lerp(from, to, blend));
    } else {
        // The blend is not clamped: from 10 to 20, a blend of 1.1 gives 21.
        SetValue(from * (1 - blend) + to * blend);
    }
}

// The header declares these extern, so a new value type needs a line in both places.
template class ValueTween<float>;
template class ValueTween<Vec2>;
template class ValueTween<Vec3>;
template class ValueTween<Color>;

void AlphaTween::SetValue(float alpha) {
    if (const Ref<Widget> widget = GetComponent<Widget>()) {
        widget->SetAlpha(alpha);
        return;
    }
    // In the world it fades the main colour of everything drawn at and below its object, switched on or not.
    const float opacity = Clamp01(alpha);
    for (const Ref<Renderer>& renderer : GetObject().GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        for (Material& material : renderer->materials) {
            Color color = material.GetColor();
            color.a = opacity;
            material.SetColor(Material::MAIN_COLOR, color);
        }
    }
}

void ColorTween::SetValue(Color color) {
    // Replaces the alpha as well, so it competes with an `AlphaTween` on the same widget.
    GetComponent<Widget>()->color = color;
}

void WidthTween::SetValue(float width) {
    GetComponent<Widget>()->SetWidth(width);
}

void HeightTween::SetValue(float height) {
    GetComponent<Widget>()->SetHeight(height);
}

void PositionTween::SetValue(Vec3 position) {
    GetTransform().SetLocalPosition(position);
}

void ScaleTween::SetValue(Vec3 scale) {
    GetTransform().SetLocalScale(scale);
}

void RotationTween::SetValue(Vec3 angles) {
    // Converted only after blending: halfway from 0 to 360 degrees is half a turn, not standing
    // still.
    GetTransform().SetLocalRotation(Euler(angles));
}

void AnchorOffsetTween::SetValue(Vec2 offset) {
    GetComponent<Anchor>()->offset = offset;
}
