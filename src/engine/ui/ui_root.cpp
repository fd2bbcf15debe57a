/*
 * Relates layout pixels, screen pixels and world units to each other, and ties a root to the UI
 * system and its camera. Enabling enters it with both and disabling takes it out again; in
 * between, its drawing is passed on to the system.
 */
#include "engine/ui/ui_root.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

void UiRoot::Describe(Type<UiRoot>& type) {
    type.Base<Panel>();
    type.Field("camera", &UiRoot::camera).Required();
    type.CreatedFirst();
}

Ref<Camera> UiRoot::FirstCamera() {
    const std::vector<Ref<UiRoot>>& roots = Service<UiSystem>().Roots();
    return roots.empty() ? Ref<Camera>() : roots.front()->camera;
}

Ref<Camera> UiRoot::CameraForLayer(int layer) {
    for (const Ref<UiRoot>& root : Service<UiSystem>().Roots()) {
        if (root->camera && root->camera->cullingMask.Has(layer)) return root->camera;
    }
    return {};
}

float UiRoot::PixelScale() {
    // The smaller scale wins, so that both least sizes fit: a screen of 800 by 720 gets 0.83 and a
    // layout of 960 by 864.
    const Vec2 scales = glm::max(Screen::Size(), Vec2(1)) / Vec2(LEAST_LAYOUT_WIDTH, LAYOUT_HEIGHT);
    return std::min(scales.x, scales.y);
}

Vec2 UiRoot::LayoutSize() {
    return glm::max(Screen::Size(), Vec2(1)) / PixelScale();
}

Vec2 UiRoot::WorldToScreen(Vec2 point) {
    // The world's origin is the middle of the screen: at 1280 by 720 the point (0, 1) becomes
    // (640, 720).
    return (point * Screen::Size().y + Screen::Size()) * 0.5f;
}

Vec3 UiRoot::ScreenToWorld(Vec2 pixel) {
    return {(pixel * 2.0f - Screen::Size()) / Screen::Size().y, 0};
}

void UiRoot::Arrange() {
    const Vec3 scale(WorldScale());
    if (GetTransform().LocalScale() != scale) GetTransform().SetLocalScale(scale);
}

void UiRoot::OnEnable() {
    Service<UiSystem>().AddRoot(*this);
    if (camera) camera->AddDrawer(this);
}

void UiRoot::OnDisable() {
    Service<UiSystem>().RemoveRoot(*this);
    if (camera) camera->RemoveDrawer(this);
}

void UiRoot::Draw(Canvas& canvas, const Camera& /*viewer*/) {
    Service<UiSystem>().Draw(*this, canvas);
}
