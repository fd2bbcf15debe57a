#pragma once

#include "engine/core.h"

namespace Ui {

/// Shows or hides a window's part, if the layout has it.
inline void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

/// The same for the object of a component.
template <class Part>
void SetActive(const Ref<Part>& part, bool active) {
    if (part) part->GetObject().SetActive(active);
}

}  // namespace Ui
