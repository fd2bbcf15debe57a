#pragma once

#include "engine/core.h"

/// Puts a touch marker, which faces the camera, over objects that scene data names.
class InputTouchColliderController : public Component {
public:
    static void Describe(Type<InputTouchColliderController>& type);

    /// The marker goes 1 above the object and 0.1 along z, as its child, with its tag unless that is "Player".
    void createTouchInfo(Ref<SceneObject> go);

    Ref<SceneObject> billboardInputTemplate;  // carries a BillboardComponent
};
