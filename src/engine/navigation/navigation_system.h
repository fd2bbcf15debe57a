#pragma once

#include "engine/core.h"

class Crowd;
class NavAgent;
class NavFeature;
class NavLink;
class NavMesh;
class NavSurface;

/// Keeps the mesh up to date and moves the agents, after the animators. Game code asks `Navigation` instead.
class NavigationSystem : public System {
public:
    NavigationSystem();
    ~NavigationSystem() override;

    void Animate() override;

    void Add(NavSurface& newSurface);
    void Remove(NavSurface& oldSurface);
    void Add(NavFeature& feature);
    void Remove(NavFeature& feature);
    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);

    /// Bakes what is due, so that many switches in a row cost one bake. Null in a scene without a surface.
    NavMesh* CurrentMesh();
    Crowd& GetCrowd() { return *crowd; }
    Ref<NavLink> LinkOf(unsigned connection) const;

private:
    struct Feature {
        NavFeature* component;
        unsigned id;
        std::uint32_t poseVersion;
    };

    void Bake();

    NavSurface* surface = nullptr;
    std::unique_ptr<NavMesh> mesh;
    bool isBakeDue = false;
    std::vector<Feature> features;
    std::vector<NavAgent*> agents;
    std::unique_ptr<Crowd> crowd;
    int arrivals = 0;
};
