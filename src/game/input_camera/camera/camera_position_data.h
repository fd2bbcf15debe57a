#pragma once

#include "engine/core.h"

/// One camera position in a chain that runs both ways.
class CameraPositionData : public Component {
public:
    static void Describe(Type<CameraPositionData>& type);

    Vec3 myPosition;
    Ref<CameraPositionData> last;
    Ref<CameraPositionData> next;
};
