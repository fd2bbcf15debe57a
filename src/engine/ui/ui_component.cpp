/*
 * Arranges an object before its children, which can therefore measure against a finished parent;
 * an inactive object ends its branch.
 */
#include "engine/ui/ui_component.h"

void ArrangeBelow(const SceneObject& object) {
    if (!object.IsActive()) return;
    ForEachUiComponent(object, [](UiComponent& component) { component.Guarded([&] { component.Arrange(); }); });
    for (int i = 0; i < object.ChildCount(); ++i) ArrangeBelow(object.Child(i));
}
