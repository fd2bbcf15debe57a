#pragma once

#include "engine/core.h"

class Collider;

namespace KiPowers {

class KiPowerBase;

/// The area of one level of a power. Only living enemies that enter it reach the power.
class KiPowerHitTrigger : public Component {
public:
    static void Describe(Type<KiPowerHitTrigger>& type);

    Ref<KiPowerBase> kiPower;  // found in the parents when not set

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace KiPowers
