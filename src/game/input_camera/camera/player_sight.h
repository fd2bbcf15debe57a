#pragma once

#include "engine/core.h"
#include "game/input_camera/camera/sight_fade.h"

class Renderer;

/// The fade of `ObjectHideComponent` for one renderer, which keeps the see-through shader once it has it.
class PlayerSight : public Component {
public:
    static constexpr float MAX = 1.0f;

    static void Describe(Type<PlayerSight>& type);

    bool isClear = false;  // nothing in the game sets it
    bool isChanged = false;
    bool hasStarted = false;
    float elementColor = MAX;  // the alpha last applied
    std::string transparentShader = "transparent";

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Renderer> ownRenderer;
    SightFade fade;
};
