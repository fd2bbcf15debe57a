#pragma once

#include "engine/core.h"

class Renderer;

/// Takes the sunlight off an object's materials while it stands in a shadow volume (a trigger tagged "ShadowBox"),
/// fading over about a fifth of a second, and gives it back as the object leaves. It can also hold the object in
/// light or shade for good, and then ignores the volumes.
class ObjectDynamicLighting : public Component {
public:
    enum class ForceShadow { NONE, ALWAYS_LIGHT, ALWAYS_UMBRA };

    static constexpr std::string_view UMBRA = "_Umbra";
    static constexpr std::string_view SHADOW_BOX_TAG = "ShadowBox";
    static constexpr float TWEEN_PERIOD = 0.02f;  // seconds of game time between steps of the fade
    static constexpr float TWEEN_STEP = 0.1f;

    static void Describe(Type<ObjectDynamicLighting>& type);

    void SetLight();
    void SetUmbra();
    /// One step of each fade; the last one ends the repetition.
    void TweenToLight();
    void TweenToUmbra();
    /// Writes the shade that the fade has reached.
    void SetByTween();

    float Tween() const { return tween; }

    Ref<SceneObject> meshObject;  // whose renderer's materials it shades
    ForceShadow forceAlways = ForceShadow::NONE;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void WriteUmbra(float value);

    Ref<Renderer> allMeshMaterials;  // the renderer whose materials are shaded, taken at creation
    float tween = 0;                 // the shade, from 0 in light to 1
    RoutineHandle tweenToLight;
    RoutineHandle tweenToUmbra;
};
