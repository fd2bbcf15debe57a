#pragma once

#include "engine/core.h"

class CharacterComponent;
class Collider;

namespace SpecialAttack {

class SpecialAttackBase;

/// The area of a move's level: it keeps the living hostiles of the performer that stand in it.
class SpecialAttackHitTrigger : public Component {
public:
    static void Describe(Type<SpecialAttackHitTrigger>& type);

    /// Each listed one is hit unless it dodges a move that can be dodged.
    void ApplyHitOnAllHostilesWithin() const;

    Ref<SpecialAttackBase> specialAttack;  // found in the parents when not set

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::vector<Ref<CharacterComponent>> hostilesOnTrigger;  // each once
};

}  // namespace SpecialAttack
