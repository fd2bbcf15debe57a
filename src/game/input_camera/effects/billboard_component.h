#pragma once

#include "game/core/core_behaviour.h"

/// Hangs above and in front of its target and faces the main camera.
class BillboardComponent : public CoreBehaviour {
public:
    static constexpr Vec3 OFFSET{0, 0.75f, 1.4f};  // in its own space

    static void Describe(Type<BillboardComponent>& type);

    Ref<Transform> target;

private:
    void onUpdate() override;
};
