/*
 * Turns by speed times frame time, so 90 degrees per second over 0.02 seconds gives 1.8 degrees.
 * The order y, x, z matters, because turns about different axes do not commute.
 */
#include "game/input_camera/effects/rotate_object.h"

void RotateObject::Describe(Type<RotateObject>& type) {
    type.Field("rotationSpeedX", &RotateObject::rotationSpeedX);
    type.Field("rotationSpeedY", &RotateObject::rotationSpeedY);
    type.Field("rotationSpeedZ", &RotateObject::rotationSpeedZ);
}

void RotateObject::OnFrame() {
    Transform& transform = GetTransform();
    const float delta = Time::Delta();
    if (rotationSpeedY > 0) transform.Rotate(AngleAxis(rotationSpeedY * delta, {0, 1, 0}));
    if (rotationSpeedX > 0) transform.Rotate(AngleAxis(rotationSpeedX * delta, {1, 0, 0}));
    if (rotationSpeedZ > 0) transform.Rotate(AngleAxis(rotationSpeedZ * delta, {0, 0, 1}));
}
