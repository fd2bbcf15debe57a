/*
 * Fades a renderer's coloured materials to a see-through alpha while isClear is set, and back when
 * it is cleared. OnCreate gathers the materials once; OnFrame turns each change of the flag into a
 * fade restart, and gives back the original shaders only when the fade to opaque has ended.
 */
#include "game/input_camera/camera/object_hide_component.h"

#include "engine/render/renderer.h"

void ObjectHideComponent::Describe(Type<ObjectHideComponent>& type) {
    type.Field("transparentShader", &ObjectHideComponent::transparentShader);
}

void ObjectHideComponent::OnCreate() {
    ownRenderer = GetComponent<Renderer>();
    if (!ownRenderer) return;
    for (int index = 0; index < Count(ownRenderer->materials); ++index) {
        const Material& material = ownRenderer->materials[index];
        if (!material.HasProperty(Material::MAIN_COLOR)) {
            Log::Warning("[ObjectHideComponent] _Color property is not set on the material of the renderer {}",
                         GetName());
            continue;
        }
        // The three lists grow together: entry i of each belongs to the same material.
        myMaterials.push_back(index);
        allColors.push_back(material.GetColor().WithAlpha(1));
        currentShaders.push_back(material.ShaderName());
    }
}

void ObjectHideComponent::OnFrame() {
    if (myMaterials.empty()) return;
    if (isClear && !isChanged) {
        for (const int index : myMaterials) ownRenderer->materials[index].SetShader(transparentShader);
        // Starting from the present alpha avoids a jump when a fade is reversed halfway. From 1 to
        // 0.3 the rate is 0.7 * 8 = 5.6, so it takes about 0.18 seconds.
        fade.Reset(CurrentAlpha(), SightFade::TRANSPARENT_ALPHA);
        isChanged = true;
        hasStarted = true;
    } else if (!isClear && isChanged) {
        fade.Reset(CurrentAlpha(), MAX);
        isChanged = false;
    }

    if (fade.IsRunning() && hasStarted) {
        swapShader = false;
        SetAlpha(fade.Advance(Time::Delta()));
    } else if (!isClear && hasStarted && !swapShader) {
        for (int i = 0; i < Count(myMaterials); ++i)
            ownRenderer->materials[myMaterials[i]].SetShader(currentShaders[i]);
        swapShader = true;
    }
}

float ObjectHideComponent::CurrentAlpha() const {
    return ownRenderer->materials[myMaterials.front()].GetColor().a;
}

void ObjectHideComponent::SetAlpha(float alpha) {
    elementColor = alpha;
    for (int i = 0; i < Count(myMaterials); ++i) {
        ownRenderer->materials[myMaterials[i]].SetColor(allColors[i].WithAlpha(alpha));
    }
}
