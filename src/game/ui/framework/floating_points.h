#pragma once

#include "engine/core.h"

class Label;

/// Makes rising, fading texts from a template at viewport points.
class FloatingPointsController : public Component {
public:
    static void Describe(Type<FloatingPointsController>& type);

    /// Over the target, scattered a little; without one, over a random point near the origin, after an error.
    void Display(Ref<SceneObject> targetObject, std::string_view tex, float viewportOffsetHeight) const;
    void Display(std::string_view tex, float viewportOffsetHeight) const;

    bool floatingPointActive = true;
    Ref<SceneObject> floatPointsTemplate;
};

/// One floating text. Only copies move; each destroys itself once faded.
class FloatingPointsComponent : public Component {
public:
    static void Describe(Type<FloatingPointsComponent>& type);

    bool IsClone = false;
    Color color = Color::WHITE;  // at start
    float scroll = 0.05f;        // rise per second
    float duration = 1.5f;       // seconds of fading

private:
    void OnStart() override;
    void OnFrame() override;

    float alpha = 4;  // 1 once started
    Ref<Label> ownText;
};
