/*
 * Keeps a lookup from projectile ids to template objects and makes copies of the templates on
 * request. The lookup is filled once, at creation, so an entry added to projectilesRegister later
 * is not found.
 */
#include "game/characters/combat/projectiles_manager.h"

void ProjectilesManager::ProjectileRegisterStruct::Describe(Type<ProjectileRegisterStruct>& type) {
    type.Field("id", &ProjectileRegisterStruct::id);
    type.Field("templateObject", &ProjectileRegisterStruct::templateObject).Required();
}

void ProjectilesManager::Describe(Type<ProjectilesManager>& type) {
    type.Field("projectilesHolder", &ProjectilesManager::projectilesHolder);
    type.Field("projectilesRegister", &ProjectilesManager::projectilesRegister);
}

void ProjectilesManager::OnCreate() {
    if (!ClaimInstance()) return;
    for (const ProjectileRegisterStruct& entry : projectilesRegister)
        projectiles.TryAdd(entry.id, entry.templateObject);
}

Ref<SceneObject> ProjectilesManager::InstantiateProjectile(std::string_view projectileId) const {
    const Ref<SceneObject>* original = projectiles.Find(projectileId);
    // An unknown id is answered quietly and left to the caller to report. Only a known id whose
    // template is empty or cannot be copied is logged here.
    if (!original) return {};
    const Ref<SceneObject> copy = *original ? Instantiate(**original, projectilesHolder) : Ref<SceneObject>();
    if (!copy) Log::Error("[ProjectilesManager] The projectile {} could not be made.", projectileId);
    return copy;
}
