/*
 * Turns the list filled in by the scene into a lookup by move type and serves copies of the
 * templates from it. Starting a move goes through InstantiateSpecialAttack, which sets up the
 * copy's level and then its owner. The parry and block questions read the template itself, so they
 * need no running instance and take no account of the performer's level.
 */
#include "game/characters/special_attacks/special_attacks_manager.h"

#include "game/characters/special_attacks/special_attack_base.h"

namespace SpecialAttack {

void SpecialAttacksManager::SpecialAttackInspectorStruct::Describe(Type<SpecialAttackInspectorStruct>& type) {
    type.Field("id", &SpecialAttackInspectorStruct::id);
    type.Field("templateObject", &SpecialAttackInspectorStruct::templateObject);
}

void SpecialAttacksManager::Describe(Type<SpecialAttacksManager>& type) {
    type.Field("specialAttacksSetup", &SpecialAttacksManager::specialAttacksSetup);
}

void SpecialAttacksManager::OnCreate() {
    // A component that does not become the instance leaves its lookup empty.
    if (!ClaimInstance()) return;
    for (const SpecialAttackInspectorStruct& entry : specialAttacksSetup) {
        // The first template registered for a type stays in force.
        if (!specialAttacksDictionary.TryAdd(entry.id, entry.templateObject))
            Log::Error("[SpecialAttacksManager] The special attack {} is registered twice.", EnumName(entry.id));
    }
}

Ref<SceneObject> SpecialAttacksManager::InstantiateSpecialAttack(SpecialAttackType id, int level,
                                                                 Ref<SceneObject> owner) const {
    const Ref<SceneObject>* original = specialAttacksDictionary.Find(id);
    // A type listed without a template object counts as not registered.
    if (!original || !*original) {
        Log::Error("[SpecialAttacksManager] The special attack {} is not registered.", EnumName(id));
        return {};
    }
    const Ref<SceneObject> copy = Instantiate(**original);
    // A copy that lacks the component is still returned, without level or owner; the caller has to
    // check for it and destroy the copy.
    if (const Ref<SpecialAttackBase> move = copy->GetComponent<SpecialAttackBase>()) {
        move->Setup(level);
        move->SetOwner(owner);
    }
    return copy;
}

namespace {

// Null when the template, its component or its levels are missing. The check for levels is what
// keeps FirstLevel from reading an empty list. The pointer is borrowed from the template and owns
// nothing.
const SpecialAttackBase* TemplateOf(const OrderedMap<SpecialAttackType, Ref<SceneObject>>& dictionary,
                                    SpecialAttackType id) {
    const Ref<SceneObject>* original = dictionary.Find(id);
    if (!original || !*original) return nullptr;
    const Ref<SpecialAttackBase> move = (*original)->GetComponent<SpecialAttackBase>();
    return move && !move->levelData.empty() ? move.Get() : nullptr;
}

}  // namespace

// A move that cannot be looked up is logged and counts as one that cannot be parried.
bool SpecialAttacksManager::CanSpecialAttackBeParried(SpecialAttackType id) const {
    const SpecialAttackBase* move = TemplateOf(specialAttacksDictionary, id);
    if (!move) Log::Error("[SpecialAttacksManager] The special attack {} is not registered.", EnumName(id));
    return move && move->FirstLevel().canBeParried;
}

// Gives the same answer of false, after logging, for a move that cannot be looked up.
bool SpecialAttacksManager::CanSpecialAttackBeBlocked(SpecialAttackType id) const {
    const SpecialAttackBase* move = TemplateOf(specialAttacksDictionary, id);
    if (!move) Log::Error("[SpecialAttacksManager] The special attack {} is not registered.", EnumName(id));
    return move && move->FirstLevel().canBeBlocked;
}

}  // namespace SpecialAttack
