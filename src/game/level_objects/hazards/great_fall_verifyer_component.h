#pragma once

#include "engine/core.h"

class Collider;

/// A kill volume below ledges and cliffs: whoever falls in, the hero or an enemy, dies at once, killed by the place.
class GreatFallVerifyerComponent : public Component {
public:
    static void Describe(Type<GreatFallVerifyerComponent>& type);

private:
    void OnTriggerEnter(Collider& other) override;
};
