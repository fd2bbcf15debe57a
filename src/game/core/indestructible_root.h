#pragma once

#include "engine/core.h"

/// The one object that survives scene loads, with the services that must. A later copy destroys itself.
class IndestructibleRoot : public Component, public Singleton<IndestructibleRoot> {
private:
    void OnCreate() override;
};

/// Makes the root when there is none yet, so that the game can start in any scene.
class IndestructibleRootCreator : public Component {
public:
    static void Describe(Type<IndestructibleRootCreator>& type);

    Ref<SceneObject> indestructibleRootTemplate;

private:
    void OnCreate() override;
};
