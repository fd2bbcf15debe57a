#include "engine/ui/tweens.h"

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
        SetValue(from * (1 - blend) + to * blend);
    }
}

template class ValueTween<float>;
template class ValueTween<Vec2>;
template class ValueTween<Vec3>;
template class ValueTween<Color>;

void AlphaTween::SetValue(float alpha) {
    GetComponent<Widget>()->SetAlpha(alpha);
}

void ColorTween::SetValue(Color color) {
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
    GetTransform().SetLocalRotation(Euler(angles));
}

void AnchorOffsetTween::SetValue(Vec2 offset) {
    GetComponent<Anchor>()->offset = offset;
}
