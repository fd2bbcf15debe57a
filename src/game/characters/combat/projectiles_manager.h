#pragma once

#include "engine/core.h"

/// Makes projectiles by the ids that the item catalogue uses.
class ProjectilesManager : public Component, public Singleton<ProjectilesManager> {
public:
    struct ProjectileRegisterStruct {
        static void Describe(Type<ProjectileRegisterStruct>& type);

        std::string id;
        Ref<SceneObject> templateObject;
    };

    static void Describe(Type<ProjectilesManager>& type);

    /// Empty for an unknown id.
    Ref<SceneObject> InstantiateProjectile(std::string_view projectileId) const;

    Ref<SceneObject> projectilesHolder;
    std::vector<ProjectileRegisterStruct> projectilesRegister;

private:
    void OnCreate() override;

    OrderedMap<std::string, Ref<SceneObject>> projectiles;
};
