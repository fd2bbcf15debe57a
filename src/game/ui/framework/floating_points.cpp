/*
 * Turns a world position into a short text that rises and fades on screen. The controller copies a
 * template, places the copy at viewport coordinates, marks it as a clone and switches it on; from
 * then on the copy's own component moves it, fades it and destroys it. The template carries the
 * same component but is not marked, so it stays where it is.
 */
#include "game/ui/framework/floating_points.h"

#include "engine/render/camera.h"
#include "engine/scene/random.h"
#include "engine/ui/label.h"

void FloatingPointsController::Describe(Type<FloatingPointsController>& type) {
    type.Field("floatingPointActive", &FloatingPointsController::floatingPointActive);
    type.Field("floatPointsTemplate", &FloatingPointsController::floatPointsTemplate);
}

namespace {

/// A copy of the template over a world point as the main camera sees it, a little scattered and kept on screen.
void MakeText(const SceneObject& original, Vec3 worldPoint, std::string_view text, float viewportOffsetHeight) {
    const Vec3 viewport = Camera::Main()->WorldToViewportPoint(worldPoint);
    // The scatter is even to both sides, but upwards only. A target seen at (0.5, 0.5) with no
    // offset gets a text at x 0.47 to 0.53 and y 0.6 to 0.7.
    const float x = std::clamp(viewport.x - 0.03f + Random::Range(0.0f, 0.06f), 0.05f, 0.95f);
    const float y = std::clamp(viewport.y + viewportOffsetHeight + Random::Range(0.1f, 0.2f), 0.05f, 0.9f);
    const Ref<SceneObject> copy = Instantiate(original, {x, y, 0}, Quat(1, 0, 0, 0));
    if (const Ref<FloatingPointsComponent> points = copy->GetComponent<FloatingPointsComponent>())
        points->IsClone = true;
    if (const Ref<Label> label = copy->GetComponent<Label>()) label->text = text;
    // The template may be kept switched off, out of sight.
    copy->SetActive(true);
}

}  // namespace

void FloatingPointsController::Display(Ref<SceneObject> targetObject, std::string_view tex,
                                       float viewportOffsetHeight) const {
    if (!floatingPointActive) return;
    try {
        if (!targetObject) {
            // The caller's height offset is dropped here, since it was meant for the target.
            Display(tex, 0);
            Log::Error("targetObject was null");
            return;
        }
        MakeText(*floatPointsTemplate, targetObject->GetTransform().Position(), tex, viewportOffsetHeight);
    } catch (const std::exception& error) {
        Log::Warning("Error {}", error.what());
    }
}

void FloatingPointsController::Display(std::string_view tex, float viewportOffsetHeight) const {
    if (!floatingPointActive) return;
    try {
        // Somewhere near the world's origin, seen through the camera like a target.
        const Vec3 point{Random::Range(0.0f, 2.0f), Random::Range(0.0f, 2.0f), Random::Range(0.0f, 2.0f)};
        MakeText(*floatPointsTemplate, point, tex, viewportOffsetHeight);
    } catch (const std::exception& error) {
        Log::Warning("Error {}", error.what());
    }
}

void FloatingPointsComponent::Describe(Type<FloatingPointsComponent>& type) {
    type.Field("IsClone", &FloatingPointsComponent::IsClone);
    type.Field("color", &FloatingPointsComponent::color);
    type.Field("scroll", &FloatingPointsComponent::scroll);
    type.Field("duration", &FloatingPointsComponent::duration);
}

void FloatingPointsComponent::OnStart() {
    ownText = GetComponent<Label>();
    if (ownText) ownText->color = color;
    alpha = 1;
}

void FloatingPointsComponent::OnFrame() {
    if (!IsClone) return;
    // The count falls from 1 by step / duration, so with a duration of 1.5 the text goes after
    // about 1.35 s. At a scroll of 0.05 it has then risen about 0.07, which keeps even one placed
    // at y 0.9 below the top edge.
    if (alpha <= 0.1f) {
        Destroy(GetObject());
        return;
    }
    const float step = Time::Delta();
    GetTransform().Translate({0, scroll * step, 0});
    alpha -= step / duration;
    // Each frame takes a share of the colour that is left, so the fade slows down, while alpha
    // falls evenly and alone decides when the text ends.
    if (ownText) ownText->color = Lerp(ownText->color, Color::CLEAR, step / duration);
}
