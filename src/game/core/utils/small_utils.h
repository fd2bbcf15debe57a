#pragma once

#include "engine/base/date_time.h"
#include "engine/core.h"

class Animator;
class Camera;

/// Viewport points whose depth runs from -1 on the near plane to 1 on the far one.
namespace CameraExtension {
Vec3 WorldToNormalizedViewportPoint(const Camera& camera, Vec3 point);
Vec3 NormalizedViewportToWorldPoint(const Camera& camera, Vec3 point);
}  // namespace CameraExtension

namespace Vector3ExtensionMethods {
inline float SqrDistanceTo(Vec3 vectorA, Vec3 vectorB, bool ignoreY = false) {
    return SqrLength(ignoreY ? Flat(vectorA - vectorB) : vectorA - vectorB);
}
}  // namespace Vector3ExtensionMethods

namespace DateTimeUtils {
int GetIso8601WeekOfYear(DateTime time);
}  // namespace DateTimeUtils

namespace AnimatorUtils {
/// On the object or an active descendant. Finding none is an error.
Ref<Animator> findAnimator(Ref<SceneObject> character);
}  // namespace AnimatorUtils

/// Lets an animation event or a control make any calls that content wires to it.
class EngineEventInvoker : public Component {
public:
    static void Describe(Type<EngineEventInvoker>& type);

    void InvokeEvent() const { engineEvent(); }

private:
    Calls engineEvent;
};
