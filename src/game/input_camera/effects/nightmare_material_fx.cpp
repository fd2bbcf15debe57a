/*
 * Each frame the component writes global shader values: just the large added reach while
 * everything is shown, otherwise no added reach and its object's local position.
 */
#include "game/input_camera/effects/nightmare_material_fx.h"

#include "engine/render/render_system.h"

void NightmareMaterialFX::Describe(Type<NightmareMaterialFX>& type) {
    type.Field("ShowAll", &NightmareMaterialFX::ShowAll);
}

void NightmareMaterialFX::OnFrame() {
    ShaderValues& globals = Service<RenderSystem>().globals;
    if (ShowAll) {
        globals.SetFloat(SHOW, SHOW_EVERYTHING);
        return;
    }
    globals.SetFloat(SHOW, 0);
    globals.SetVector(REVEAL_POSITION, Vec4(GetTransform().LocalPosition(), 0));
}
