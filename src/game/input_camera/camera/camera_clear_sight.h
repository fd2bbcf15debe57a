#pragma once

#include "game/core/core_behaviour.h"

class ObjectHideComponent;

/// On the game camera: marks the scenery that its view of the hero passes through, so that it fades.
class CameraClearSight : public CoreBehaviour {
public:
    static void Describe(Type<CameraClearSight>& type);

    Ref<Transform> player;  // the hero's, when the scene gives none
    float distanceToPlayer = 0;
    LayerMask occluderMask = LayerMask::All();

private:
    void OnStart() override;
    void OnDisable() override;
    void onFixedUpdate() override;

    void ClearMarks();

    /// Those that the last step's view met. A mark lasts until a step's view misses the object, so that it holds
    /// between physics steps at any frame rate.
    std::vector<Ref<ObjectHideComponent>> marked;
    std::vector<Ref<ObjectHideComponent>> seen;
};
