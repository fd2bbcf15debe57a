/*
 * Owns the navigation mesh and steps the agents on it. Changes to the surface, volumes and links
 * only raise `isBakeDue`; the work is done when CurrentMesh is next called. The first bake
 * collects the scenery and builds the mesh, later ones keep it and merely update the marks and
 * connections. Animate watches the features for movement, then lets the agents catch up and
 * advance in two passes.
 */
#include "engine/navigation/navigation_system.h"

#include "engine/navigation/detail/crowd.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_features.h"
#include "engine/navigation/nav_surface.h"

namespace {

/// A volume that stands on the ground must take in the mesh there, which may lie a little lower.
constexpr float VOLUME_SLACK = 0.5f;

// This goes by the objects' own switches, since the mesh may be asked for before the colliders have been created.
void GatherScenery(const SceneObject& object, bool isScenery, const NavSurface& surface,
                   std::vector<NavSolid>& solids) {
    if (!object.IsActive()) return;
    // The rule on an object outranks its own Mover or NavObstacle, and the result is handed down
    // until a child overrules it. A bridge with a Mover and `include` set counts, and so do the
    // colliders below it.
    if (object.GetComponent<Mover>() || object.GetComponent<NavObstacle>()) isScenery = false;
    if (const Ref<NavScenery> rule = object.GetComponent<NavScenery>()) isScenery = rule->include;
    if (isScenery && surface.layers.Has(object.layer)) {
        for (const Ref<Collider>& collider : object.GetComponents<Collider>()) {
            if (collider->isTrigger || !collider->IsEnabled()) continue;
            if (auto shape = collider->Snapshot()) {
                solids.push_back({std::move(shape), surface.walkableLayers.Has(object.layer)});
            }
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) GatherScenery(object.Child(i), isScenery, surface, solids);
}

NavMark MarkOf(const NavVolume& volume, float cellSize) {
    const Transform& transform = volume.GetTransform();
    const Vec3 center = transform.PointToWorld(volume.center);
    // Only the turn about the vertical is kept, so a tilted volume still marks an upright shape.
    const Quat heading = LookRotation(Flat(transform.Forward()));
    // Any thinner, and it could slip between the cells.
    const Vec3 half = glm::max(glm::abs(volume.size * transform.Scale()) * 0.5f, 0.75f * cellSize);
    // With a cell size of 0.25 no half extent is below 0.1875. A volume 1 unit high gets a height
    // of 2 * 0.5 + 0.5 = 1.5.
    NavMark mark{.outline = {}, .height = 2 * half.y + VOLUME_SLACK, .area = volume.Area()};
    for (Vec3 corner : {Vec3{-1, 0, -1}, Vec3{-1, 0, 1}, Vec3{1, 0, 1}, Vec3{1, 0, -1}}) {
        mark.outline.push_back(center + heading * (corner * half));
    }
    return mark;
}

}  // namespace

NavigationSystem::NavigationSystem() : crowd(std::make_unique<Crowd>()) {}

NavigationSystem::~NavigationSystem() = default;

void NavigationSystem::Animate() {
    for (Feature& feature : features) {
        const std::uint32_t version = feature.component->GetTransform().Version();
        if (std::exchange(feature.poseVersion, version) != version) isBakeDue = true;
    }
    // All must stand where they really are before any steers round another.
    for (NavAgent* agent : agents) agent->CatchUp();
    const float deltaTime = Time::Delta();
    if (deltaTime <= 0) return;
    for (NavAgent* agent : agents) agent->Advance(deltaTime);
}

void NavigationSystem::Add(NavSurface& newSurface) {
    if (surface) return Log::Error("[NavSurface] {} is the scene's second surface.", newSurface.GetObject().Path());
    surface = &newSurface;
    isBakeDue = true;
}

void NavigationSystem::Remove(NavSurface& oldSurface) {
    if (surface != &oldSurface) return;
    // Agents let go of the mesh while it still exists.
    for (NavAgent* agent : agents) agent->LeaveMesh();
    surface = nullptr;
    mesh = nullptr;
}

void NavigationSystem::Add(NavFeature& feature) {
    // Counting starts at 1 and is shared with the agents, so feature ids are unique but may have
    // gaps.
    features.push_back({&feature, static_cast<unsigned>(++arrivals), feature.GetTransform().Version()});
    isBakeDue = true;
}

void NavigationSystem::Remove(NavFeature& feature) {
    std::erase_if(features, [&](const Feature& entry) { return entry.component == &feature; });
    isBakeDue = true;
}

void NavigationSystem::Add(NavAgent& agent) {
    // Later agents get lower numbers: the third arrival gets -3.
    agent.walker->seniority = -++arrivals;
    agents.push_back(&agent);
}

void NavigationSystem::Remove(NavAgent& agent) {
    RemoveFirst(agents, &agent);
}

NavMesh* NavigationSystem::CurrentMesh() {
    // The flag is lowered before the bake, so a call made during OnMeshChanged gets the new mesh
    // instead of baking again. Without a surface it is lowered as well, and adding one raises it.
    if (std::exchange(isBakeDue, false) && surface) Bake();
    return mesh.get();
}

Ref<NavLink> NavigationSystem::LinkOf(unsigned connection) const {
    const auto feature = std::ranges::find(features, connection, &Feature::id);
    // Null when the feature has gone since, or is no link.
    return feature != features.end() ? dynamic_cast<NavLink*>(feature->component) : nullptr;
}

void NavigationSystem::Bake() {
    if (!mesh) {
        // Written this way round so that NaN is refused too.
        if (!(surface->cellSize > 0)) return Log::Error("[NavSurface] The cell size must be above 0.");
        std::vector<NavSolid> solids;
        for (const Ref<SceneObject>& root : Scenes::Roots()) GatherScenery(*root, true, *surface, solids);
        mesh = std::make_unique<NavMesh>(*surface, std::move(solids));
    }

    std::vector<NavMark> marks;
    std::vector<NavConnection> connections;
    for (const Feature& feature : features) {
        if (const auto* volume = dynamic_cast<const NavVolume*>(feature.component)) {
            marks.push_back(MarkOf(*volume, surface->cellSize));
        }
        const auto* link = dynamic_cast<const NavLink*>(feature.component);
        // A link that lacks an end, or whose area can hold no mesh, connects nothing.
        if (link && link->start && link->end && link->area.value != Navigation::NOT_WALKABLE) {
            connections.push_back(
                {link->start->Position(), link->end->Position(), link->area.value, link->twoWay, feature.id});
        }
    }
    mesh->Update(std::move(marks), std::move(connections));
    for (NavAgent* agent : agents) agent->OnMeshChanged();
}
