#pragma once

#include "engine/core.h"
#include "engine/render/material.h"

class Camera;
class Renderer;

/// Tints its object's material for a moment, as a hit flashes, and then gives it back its colour and goes.
class BlinkComponent : public Component {
public:
    static constexpr float TIME_TO_RETURN = 0.3f;  // seconds of game time

    static void Describe(Type<BlinkComponent>& type);

    /// Holds the tint for a whole flash again.
    void keepHighlight() { time = 0; }

    Color defaultBlinkcolor{0.3f, 0.3f, 0.3f, 0.5f};

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    Color rememberedColor;
    float time = 0;
    float timeToReturn = TIME_TO_RETURN;
    Ref<Renderer> ownRenderer;
};

/// Gives every material of its object's renderer another shader as the scene starts.
class ReplaceShader : public Component {
public:
    static void Describe(Type<ReplaceShader>& type);

    std::string shaderName;

private:
    void OnStart() override;
};

/// Turns the soft edges of the water shaders on or off, where the water meets what lies in it.
class EdgeBlend : public Component {
public:
    static constexpr std::string_view EDGE_BLEND_ON = "WATER_EDGEBLEND_ON";
    static constexpr std::string_view EDGE_BLEND_OFF = "WATER_EDGEBLEND_OFF";

    static void Describe(Type<EdgeBlend>& type);

    /// Sets the keywords of the water shaders from `edgeBlend`.
    void UpdateShader();
    /// As a camera is about to draw a piece of water: a soft edge needs that camera to keep its depth.
    void WaterTileBeingRendered(Ref<Transform> tile, Ref<Camera> camera);

    bool edgeBlend = true;
};

/// Sends the picture of the camera on its object through a full-screen material while it is enabled.
class FXPost : public Component {
public:
    static void Describe(Type<FXPost>& type);

    Material MatFX{"unlit"};  // a copy goes to the camera as it is enabled

private:
    void OnEnable() override;
    void OnDisable() override;
};
