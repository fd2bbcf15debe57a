#pragma once

#include "engine/core.h"
#include "game/input_camera/camera/sight_fade.h"

class Renderer;

/// Lets scenery that stands between the camera and the hero be seen through while it does.
class ObjectHideComponent : public Component {
public:
    static constexpr float MAX = 1.0f;

    static void Describe(Type<ObjectHideComponent>& type);

    /// Set by `CameraClearSight` while the view to the hero meets this object, until a physics step's view misses it.
    bool isClear = false;
    bool isChanged = false;  // faded out, or fading
    bool hasStarted = false;
    bool swapShader = false;  // its own shaders are back
    float elementColor = MAX;
    std::string transparentShader = "transparent";  // while it is faded

private:
    void OnCreate() override;
    void OnFrame() override;

    void SetAlpha(float alpha);
    float CurrentAlpha() const;

    Ref<Renderer> ownRenderer;
    std::vector<int> myMaterials;  // the indices, among the renderer's, of those that have a colour
    std::vector<Color> allColors;  // with alpha 1
    std::vector<std::string> currentShaders;
    SightFade fade;
};
