#pragma once

#include <optional>
#include <vector>

#include "engine/core.h"

namespace SmartObjects {

class SmartObject;

/// The hero's side of an interaction: the one smart object he is walking to, played as soon as he has arrived, and
/// the one he last used.
class SmartObjectsInteractor : public Component {
public:
    static constexpr float SQR_DISTANCE_TO_FIND_NEAREST = 5;

    static void Describe(Type<SmartObjectsInteractor>& type);

    /// Refused while the object is busy or disabled. A pending object before it keeps this interactor until it is
    /// cleaned or used.
    void SetSmartObjectToInteract(Ref<SmartObject> smartObject);
    void CleanSmartObjectToInteract();
    bool IsCloseToLastInteraction(float sqrDistance) const;
    Ref<SmartObject> LastSmartObjectInteracted() const { return lastSmartObjectInteracted; }
    Ref<SmartObject> SmartObjectToInteract() const { return smartObjectToInteract; }
    /// Among `allSmartObjects`, which nothing fills yet.
    Ref<SmartObject> FindNearestSmartObject() const;

    static inline std::optional<std::vector<Ref<SmartObject>>> allSmartObjects;  // made on the first frame

private:
    void OnFrame() override;

    Ref<SmartObject> smartObjectToInteract;
    Ref<SmartObject> lastSmartObjectInteracted;
};

}  // namespace SmartObjects
