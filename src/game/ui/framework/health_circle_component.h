#pragma once

#include "engine/core.h"

class CharacterComponent;
class Renderer;

/// The ring under a character that shows its health, and its Ki when asked, each with a trailing band of what was
/// lost lately. It never turns with the character. The ring's material has the floats "_Cutoff" and "_Cutoff2".
class HealthCircleComponent : public Component {
public:
    static void Describe(Type<HealthCircleComponent>& type);

    Ref<SceneObject> observed;  // the hero when empty
    Ref<Renderer> meshRenderer;
    int healthMaterialIndex = 0;
    int healthBgMaterialIndex = 1;
    int kiMaterialIndex = 2;
    int kiBgMaterialIndex = 3;
    bool showKiUi = true;
    float smoothFactor = 5;  // added to the gap, per second, as the band falls

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    /// The band falls towards the fraction and jumps up to it at once.
    static float FollowBand(float band, float fraction, float frameTime, float smoothFactor);
    bool HasMaterials(int first, int second) const;

    float healthBgValue = 1;  // the trailing fractions
    float kiBgValue = 1;
    Ref<CharacterComponent> character;
    Quat startRotation;
};
