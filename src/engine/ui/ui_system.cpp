/*
 * Keeps the roots in order of camera depth and runs the passes over them. `Gather` walks the
 * active objects of one root, hands the layering down by value and sorts what it found; drawing
 * follows that order forwards and the search for a touch box backwards, so what lies on top is hit
 * first. Both refill the shared `items`, so a component must not look for boxes from within its
 * `Draw`.
 */
#include "engine/ui/ui_system.h"

#include "engine/render/camera.h"
#include "engine/ui/painter.h"
#include "engine/ui/touch_box.h"
#include "engine/ui/ui_root.h"

namespace {

constexpr float LEAST_VISIBLE_ALPHA = 0.002f;

float CameraDepthOf(const Ref<UiRoot>& root) {
    return root->camera ? root->camera->depth : 0;
}

}  // namespace

void UiSystem::AddRoot(UiRoot& root) {
    // A root goes above those of equal depth. The depth places it only here, so changing it later
    // does not move the root.
    roots.insert(std::ranges::upper_bound(roots, CameraDepthOf(root), {}, CameraDepthOf), root);
}

void UiSystem::RemoveRoot(UiRoot& root) {
    std::erase(roots, Ref<UiRoot>(root));
}

void UiSystem::BeginFrame() {
    router.Update();
}

void UiSystem::EndFrame() {
    for (const Ref<UiRoot>& root : roots) ArrangeBelow(root->GetObject());
    sheets.Trim(UiRoot::PixelScale());
}

void UiSystem::Gather(const UiRoot& root) {
    items.clear();
    GatherBelow(root.GetObject(), {});
    std::ranges::sort(items, {}, [](const Item& item) {
        const Layering& layering = item.layering;
        return std::tuple(layering.isLifted, layering.panelDepth, layering.panelOrder, layering.depth, item.order);
    });
}

void UiSystem::GatherBelow(const SceneObject& object, Layering layering) {
    if (!object.IsActive()) return;
    const size_t first = items.size();
    ForEachUiComponent(object, [&](UiComponent& component) {
        const int order = Count(items);
        component.PassDown(layering, order);
        items.push_back({&component, {}, order});
    });
    if (layering.alpha < LEAST_VISIBLE_ALPHA) {
        // Takes back the object's own items; returning here also leaves out its children, so a
        // faded branch gets no touches.
        items.resize(first);
        return;
    }
    // Set only once all components have passed down, so a box that stands before its widget still
    // gets the widget's depth and alpha.
    for (Item& item : std::span(items).subspan(first)) item.layering = layering;
    for (int i = 0; i < object.ChildCount(); ++i) GatherBelow(object.Child(i), layering);
}

Ref<TouchBox> UiSystem::TopmostBoxAt(Vec2 pixel) {
    const Vec3 point = UiRoot::ScreenToWorld(pixel);
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        Gather(**root);
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            const Layering& layering = item->layering;
            if (layering.isLifted || (layering.clip && !layering.clip->Contains(Vec2(point)))) continue;
            auto* box = dynamic_cast<TouchBox*>(item->component);
            if (box && box->Contains(point)) return box;
        }
    }
    return {};
}

void UiSystem::Draw(UiRoot& root, Canvas& canvas) {
    Gather(root);
    Painter painter(canvas, sheets);
    for (const Item& item : items) {
        painter.Begin(item.component->GetTransform(), item.layering);
        item.component->Guarded([&] { item.component->Draw(painter); });
    }
}
