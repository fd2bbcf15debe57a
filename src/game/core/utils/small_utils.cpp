#include "game/core/utils/small_utils.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"

namespace CameraExtension {

// The depth of the viewport is a distance d from the camera; the normalised one is that of clip space.

Vec3 WorldToNormalizedViewportPoint(const Camera& camera, Vec3 point) {
    const Vec3 viewport = camera.WorldToViewportPoint(point);
    const float n = camera.nearPlane;
    const float f = camera.farPlane;
    const float d = viewport.z;
    const float depth =
        camera.orthographic ? 2 * (d - n) / (f - n) - 1 : (f + n) / (f - n) + (1 / d) * (-2 * f * n / (f - n));
    return {viewport.x, viewport.y, depth};
}

Vec3 NormalizedViewportToWorldPoint(const Camera& camera, Vec3 point) {
    const float n = camera.nearPlane;
    const float f = camera.farPlane;
    const float z = point.z;
    const float d = camera.orthographic ? n + (z + 1) * (f - n) / 2 : (-2 * f * n / (f - n)) / (z - (f + n) / (f - n));
    return camera.ViewportToWorldPoint({point.x, point.y, d});
}

}  // namespace CameraExtension

namespace DateTimeUtils {

int GetIso8601WeekOfYear(DateTime time) {
    // 1 January of year 1 was a Monday. A week belongs to the year of its Thursday.
    const int64_t day = time.Ticks() / TimeSpan::TICKS_PER_DAY;
    const int64_t mondayBased = day % 7;
    const DateTime thursday = DateTime::FromTicks((day - mondayBased + 3) * TimeSpan::TICKS_PER_DAY);
    const int dayOfYear = (thursday - DateTime(thursday.Year(), 1, 1)).Days();
    return dayOfYear / 7 + 1;
}

}  // namespace DateTimeUtils

namespace AnimatorUtils {

Ref<Animator> findAnimator(Ref<SceneObject> character) {
    if (const Ref<Animator> own = character->GetComponent<Animator>()) return own;
    if (const Ref<Animator> below = character->GetComponentInChildren<Animator>()) return below;
    Log::Error("No Animator set on Player Tag or on his childrens");
    return {};
}

}  // namespace AnimatorUtils

void EngineEventInvoker::Describe(Type<EngineEventInvoker>& type) {
    type.Field("engineEvent", &EngineEventInvoker::engineEvent);
    type.Operation("InvokeEvent", &EngineEventInvoker::InvokeEvent);
}
