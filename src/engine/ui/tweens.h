#pragma once

#include "engine/ui/tween.h"

/// A tween of one value of its own object.
template <class Value>
class ValueTween : public Tween {
public:
    static void Describe(Type<ValueTween>& type);

    /// Writes the value without moving the tween.
    virtual void SetValue(Value value) = 0;

    Value from{};
    Value to{};

private:
    void Apply(float blend) final;
};

extern template class ValueTween<float>;
extern template class ValueTween<Vec2>;
extern template class ValueTween<Vec3>;
extern template class ValueTween<Color>;

/// Of the widget or panel; without one, of the main colour of the renderers at and below its object.
class AlphaTween : public ValueTween<float> {
public:
    void SetValue(float alpha) override;
};

class ColorTween : public ValueTween<Color> {
public:
    void SetValue(Color color) override;
};

class WidthTween : public ValueTween<float> {
public:
    void SetValue(float width) override;
};

class HeightTween : public ValueTween<float> {
public:
    void SetValue(float height) override;
};

/// Local, like the next two.
class PositionTween : public ValueTween<Vec3> {
public:
    void SetValue(Vec3 position) override;
};

class ScaleTween : public ValueTween<Vec3> {
public:
    void SetValue(Vec3 scale) override;
};

/// Between angles in degrees, so it can turn all the way round.
class RotationTween : public ValueTween<Vec3> {
public:
    void SetValue(Vec3 angles) override;
};

/// Of the `Anchor`.
class AnchorOffsetTween : public ValueTween<Vec2> {
public:
    void SetValue(Vec2 offset) override;
};
