/*
 * Registers a camera position and its two links as fields of the type.
 */
#include "game/input_camera/camera/camera_position_data.h"

void CameraPositionData::Describe(Type<CameraPositionData>& type) {
    type.Field("myPosition", &CameraPositionData::myPosition);
    type.Field("last", &CameraPositionData::last);
    type.Field("next", &CameraPositionData::next);
}
