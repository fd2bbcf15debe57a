#pragma once

#include "engine/core.h"

/// Keeps a particle turned to the main camera, rolled by an angle of its own when told to.
class BillboardParticle : public Component {
public:
    static void Describe(Type<BillboardParticle>& type);

    bool randomRotationOn = false;
    float randomAngle = 0;  // degrees about its own z; drawn anew at creation when the roll is random

private:
    void OnCreate() override;
    void OnFrame() override;

    RandomStream random;
};

/// Keeps a quad upright with its face to a camera, turning about y alone.
class Billboard_Quad : public Component {
public:
    static void Describe(Type<Billboard_Quad>& type);

    Ref<SceneObject> Cam;  // the object tagged "MainCamera" when left empty

private:
    void OnCreate() override;
    void OnFrame() override;
};
