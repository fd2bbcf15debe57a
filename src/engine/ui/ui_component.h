#pragma once

#include "engine/core.h"

class Painter;

/// What an object of the UI inherits from those above it. Things are drawn by rising panel depth, then widget depth,
/// then in hierarchy order; touches go the other way.
struct Layering {
    float alpha = 1;
    std::optional<Rect> clip;  // in the world
    int panelDepth = 0;
    int panelOrder = 0;  // keeps two panels of one depth from mixing
    int depth = 0;
    bool isLifted = false;  // being dragged: over everything, and never in the pointer's way
};

/// A component that takes part in the passes over a `UiRoot`'s objects. They visit parents first, and only what is
/// active and enabled.
class UiComponent : public Component {
public:
    /// Places and sizes things. Runs at the end of every frame, so call it only to read the result sooner.
    virtual void Arrange() {}
    /// Changes what its object and all below it inherit. `order` is the object's place in the hierarchy.
    virtual void PassDown(Layering& /*layering*/, int /*order*/) const {}
    virtual void Draw(Painter& /*painter*/) {}
};

/// The layout pass over an object and all below it.
void ArrangeBelow(const SceneObject& object);

/// The enabled ones of one object.
template <class Action>
void ForEachUiComponent(const SceneObject& object, Action action) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        auto* component = dynamic_cast<UiComponent*>(&object.ComponentAt(i));
        if (component && component->IsEnabled()) action(*component);
    }
}
