/*
 * Scales two screen areas to the camera's shape and draws them as tinted boxes in debug builds.
 * Each OnFrame turns the stored shares into pixels with the current screen size. The initialize
 * operations multiply the stored x itself, so a second call shifts the area again.
 */
#include "game/core/debug/screen_areas.h"

#include "engine/debug_gui/debug_panel.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace {

/// The main camera's width over its height, 0 without one.
float MainAspect() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Aspect() : 0;
}

/// 1.7 and more is about 16:9, 1.5 and more about 3:2.
float WideScreenFactor(float forSixteenNine, float forThreeTwo) {
    // Without a main camera the aspect is 0, which falls through to 1 and leaves x unchanged.
    const float aspect = MainAspect();
    return aspect >= 1.7f ? forSixteenNine : aspect >= 1.5f ? forThreeTwo : 1;
}

}  // namespace

void PlayerAreaComponent::Describe(Type<PlayerAreaComponent>& type) {
    type.Field("x", &PlayerAreaComponent::x);
    type.Field("y", &PlayerAreaComponent::y);
    type.Field("size", &PlayerAreaComponent::size);
    type.Operation("initialize", &PlayerAreaComponent::initialize);
}

void PlayerAreaComponent::initialize() {
    x *= WideScreenFactor(1.33f, 1.18f);
}

void PlayerAreaComponent::OnFrame() {
    if (!Application::IsDebugBuild()) return;
    const Vec2 screen = Screen::Size();
    // Both sides come from the height, so the box stays square: 0.45 of a 1080 pixel height is 486
    // each way.
    DebugGui::Box({x * screen.x, y * screen.y}, Vec2(size * screen.y), TINT);
}

void EnemyAreaComponent::Describe(Type<EnemyAreaComponent>& type) {
    type.Operation("initialize", &EnemyAreaComponent::initialize);
}

void EnemyAreaComponent::initialize() {
    x *= WideScreenFactor(0.96f, 0.985f);
}

void EnemyAreaComponent::OnFrame() {
    if (!Application::IsDebugBuild() || !showArea) return;
    const Vec2 screen = Screen::Size();
    const float left = x * screen.x;
    const float width = size * screen.y;
    DebugGui::Box({left, upperY * screen.y}, {width, sizeUpperY * screen.y}, UPPER_TINT);
    DebugGui::Box({left, y * screen.y}, {width, size * screen.y}, MAIN_TINT);
    DebugGui::Box({left, lowerY * screen.y}, {width, sizeLowerY * screen.y}, LOWER_TINT);
}
