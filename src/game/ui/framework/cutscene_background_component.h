#pragma once

#include "engine/core.h"

class Picture;

/// Swings the colour of the picture on its object between two colours, leaving its alpha alone.
class CutsceneBackgroundComponent : public Component {
public:
    static void Describe(Type<CutsceneBackgroundComponent>& type);

    Color a;
    Color b;
    float amount = 1.5f;  // sweeps per second; its sign is the direction

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Picture> tex;
    float i = 0;  // from 0 at `a` to 1 at `b`
};
