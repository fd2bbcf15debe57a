/*
 * Moves the panel a share of the remaining way each frame, keeps a scroll view on the same object
 * parked meanwhile, and switches itself off on arrival.
 */
#include "engine/ui/panel_spring.h"

#include "engine/ui/scroll_view.h"

void PanelSpring::Describe(Type<PanelSpring>& type) {
    type.Field("target", &PanelSpring::target);
    type.Field("strength", &PanelSpring::strength);
}

PanelSpring& PanelSpring::Begin(SceneObject& panelObject, Vec3 target, float strength) {
    PanelSpring& spring = *panelObject.GetOrAddComponent<PanelSpring>();
    spring.target = target;
    spring.strength = strength;
    spring.OnFinished.Clear();
    spring.SetEnabled(true);
    return spring;
}

void PanelSpring::OnFrame() {
    constexpr float ARRIVAL_DISTANCE = 0.25f;  // layout pixels
    if (const Ref<ScrollView> view = GetComponent<ScrollView>()) view->Park();

    const Vec2 remaining = Vec2(target - GetTransform().LocalPosition()) / Vec2(GetTransform().LocalScale());
    // A scale of zero makes the distance infinite or NaN, so the spring waits.
    if (!std::isfinite(Length(remaining))) return;
    const bool arrives = Length(remaining) < ARRIVAL_DISTANCE;
    GetComponent<Panel>()->MoveContent(remaining * (arrives ? 1 : 1 - std::exp(-strength * Time::UnscaledDelta())));
    if (!arrives) return;
    // This comes before the event, so that a listener can start another spring without having it
    // switched off.
    SetEnabled(false);
    OnFinished();
}
