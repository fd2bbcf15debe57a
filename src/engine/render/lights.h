#pragma once

#include "engine/core.h"
#include "engine/render/mesh.h"
#include "engine/render/stage.h"

/// The scene's one light. It shines along its object's +z.
class Sun : public Component {
public:
    static void Describe(Type<Sun>& type);

    Color color{1, 0.9f, 0.75f};
    float intensity = 0.6f;
    bool castsShadows = true;  // of static models

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Gives the scene its ambient light and fog. Code that changes them later writes to the stage's `lighting`.
class Atmosphere : public Component, public Lighting {
public:
    static void Describe(Type<Atmosphere>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A soft, level spot of shade at the object's position.
class BlobShadow : public Component {
public:
    static void Describe(Type<BlobShadow>& type);

    void AddTo(Mesh& mesh) const;

    float radius = 0.6f;
    Color color{0.06f, 0.08f, 0.14f, 0.42f};

private:
    void OnEnable() override;
    void OnDisable() override;
};
