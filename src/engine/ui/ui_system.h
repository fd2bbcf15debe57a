#pragma once

#include "engine/ui/pointer_router.h"
#include "engine/ui/sheets.h"
#include "engine/ui/ui_component.h"

class Canvas;
class TouchBox;
class UiRoot;

/// Runs the passes over all roots: the pointer's events as a frame begins, layout as it ends, and drawing. A service.
class UiSystem : public System {
public:
    void AddRoot(UiRoot& root);
    void RemoveRoot(UiRoot& root);
    /// From the lowest to the topmost, which is the order of their cameras.
    const std::vector<Ref<UiRoot>>& Roots() const { return roots; }

    Ref<TouchBox> TopmostBoxAt(Vec2 pixel);
    void Draw(UiRoot& root, Canvas& canvas);

    void BeginFrame() override;
    void EndFrame() override;

    PointerRouter router;

private:
    struct Item {
        UiComponent* component;
        Layering layering;
        int order;
    };

    /// Fills `items` with what can be seen below the root, in the order of drawing.
    void Gather(const UiRoot& root);
    void GatherBelow(const SceneObject& object, Layering layering);

    std::vector<Ref<UiRoot>> roots;
    std::vector<Item> items;
    Sheets sheets;
};
