/*
 * Ties a game object to a walker on the navigation mesh. Most questions go through `CatchUp`,
 * which first brings the follower up to date with the mesh, the area mask and the transform.
 * `lastSeen` is what tells an outside move from the agent's own: when the object is elsewhere, the
 * follower is placed again. `Advance` and `Move` let the crowd shift the walker, and `PlaceObject`
 * then copies its position to the object. On a link the follower waits at the far end and leaves
 * the object alone until `CompleteLink`.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/detail/crowd.h"
#include "engine/navigation/nav_features.h"
#include "engine/navigation/navigation_system.h"

namespace {

constexpr float MIN_TURNING_SPEED = 0.1f;  // units per second; below it the direction of the walk is noise
constexpr float TILT_TOLERANCE = 1e-4f;

}  // namespace

void NavAgent::Describe(Type<NavAgent>& type) {
    type.CreatedFirst();
    type.Field("speed", &NavAgent::speed);
    type.Field("acceleration", &NavAgent::acceleration);
    type.Field("turnSpeed", &NavAgent::turnSpeed);
    type.Field("stoppingDistance", &NavAgent::stoppingDistance);
    type.Field("radius", &NavAgent::radius);
    type.Field("height", &NavAgent::height);
    type.Field("priority", &NavAgent::priority);
    type.Field("excludedAreas", &NavAgent::excludedAreas);
    type.Field("drivesRotation", &NavAgent::drivesRotation);
}

NavAgent::NavAgent() : walker(std::make_unique<Walker>(*this)) {}

// Defined here because the header only declares `Walker`, and deleting it takes the whole type.
NavAgent::~NavAgent() = default;

bool NavAgent::IsOnMesh() {
    return CatchUp().IsOnMesh();
}

bool NavAgent::SetDestination(Vec3 point) {
    return CatchUp().SetDestination(point);
}

void NavAgent::ClearPath() {
    walker->follower.ClearPath();
}

bool NavAgent::HasPath() {
    return CatchUp().HasPath();
}

bool NavAgent::IsPathPartial() {
    return CatchUp().IsPartial();
}

Vec3 NavAgent::PathEnd() {
    return HasPath() ? walker->follower.PathEnd() : GetTransform().Position();
}

Vec3 NavAgent::SteeringTarget() {
    if (const auto& crossing = walker->follower.CurrentCrossing()) return crossing->end;
    return HasPath() ? walker->follower.SteeringTarget() : GetTransform().Position();
}

float NavAgent::RemainingDistance() {
    if (!HasPath()) return 0;
    const PathFollower& follower = walker->follower;
    // On a link the follower already stands at the far end. With the object 3 units from there and
    // 5 to go beyond, the answer is 8.
    return follower.RemainingDistance() + (IsOnLink() ? Distance(GetTransform().Position(), follower.Position()) : 0);
}

Vec3 NavAgent::Velocity() const {
    return walker->velocity;
}

void NavAgent::SetVelocity(Vec3 velocity) {
    walker->velocity = velocity;
}

void NavAgent::Move(Vec3 offset) {
    if (IsOnLink()) return;
    // `IsOnMesh` also takes in an outside move before the offset is added. Past this line the
    // system is set, as an agent without one is off the mesh.
    if (!IsOnMesh()) return GetTransform().Translate(offset);
    system->GetCrowd().Displace(*walker, offset);
    PlaceObject();
}

bool NavAgent::Warp(Vec3 point) {
    // Forgets `lastSeen` and the crossing, either of which could keep `IsOnMesh` from placing the
    // walker anew.
    LeaveMesh();
    GetTransform().SetPosition(point);
    if (!IsOnMesh()) return false;
    GetTransform().SetPosition(walker->follower.Position());
    return true;
}

bool NavAgent::IsOnLink() const {
    return walker->follower.CurrentCrossing().has_value();
}

std::optional<LinkCrossing> NavAgent::CurrentLink() const {
    const auto& crossing = walker->follower.CurrentCrossing();
    if (!crossing) return {};
    return LinkCrossing{system->LinkOf(crossing->connection), crossing->start, crossing->end};
}

void NavAgent::CompleteLink() {
    if (!IsOnLink()) return;
    walker->follower.FinishCrossing();
    // Where the game has carried the object must not pass for an outside move, or `CatchUp` would
    // place the follower there instead of at the link's end.
    lastSeen = GetTransform().Position();
    PlaceObject();
}

void NavAgent::OnCreate() {
    Mover::OnCreate();
    // An area of 3 clears the bit worth 8.
    for (AreaIndex area : excludedAreas) areaMask &= ~(1 << area.value);
}

void NavAgent::OnEnable() {
    system = &Service<NavigationSystem>();
    system->Add(*this);
}

void NavAgent::OnDisable() {
    // Comes before the system is let go, because the crowd has to be told.
    LeaveMesh();
    std::exchange(system, nullptr)->Remove(*this);
}

PathFollower& NavAgent::CatchUp() {
    PathFollower& follower = walker->follower;
    if (!system) return follower;
    NavMesh* mesh = system->CurrentMesh();
    follower.SetAreas(areaMask);
    const Vec3 position = GetTransform().Position();
    // An empty `lastSeen` differs from every position and so forces a placement. On a link the
    // object is the game's to carry.
    if (position != lastSeen && !IsOnLink()) {
        // Stored even if there is no mesh near, so the search is not repeated until the object
        // moves or the mesh changes.
        lastSeen = position;
        follower.PlaceAt(mesh, position);
        system->GetCrowd().Track(*walker);
    }
    return follower;
}

void NavAgent::Advance(float deltaTime) {
    if (!walker->follower.IsOnMesh() || IsOnLink()) return;
    system->GetCrowd().Advance(*walker, deltaTime);
    PlaceObject();
    TurnObject(deltaTime);
}

void NavAgent::OnMeshChanged() {
    walker->follower.OnMeshChanged();
    system->GetCrowd().Track(*walker);
    // Makes the next `CatchUp` look for footing again even if the object has not moved.
    if (!walker->follower.IsOnMesh()) lastSeen.reset();
}

void NavAgent::LeaveMesh() {
    walker->follower.FinishCrossing();
    walker->follower.PlaceAt(nullptr, {});
    walker->velocity = {};
    walker->heldUp = walker->shovedFor = 0;
    lastSeen.reset();
    if (system) system->GetCrowd().Track(*walker);
}

void NavAgent::PlaceObject() {
    if (!drivesPosition || IsOnLink()) return;
    GetTransform().SetPosition(walker->follower.Position());
    lastSeen = GetTransform().Position();
}

void NavAgent::TurnObject(float deltaTime) {
    Transform& transform = GetTransform();
    if (drivesUpAxis && SqrLength(Flat(transform.Up())) > TILT_TOLERANCE * TILT_TOLERANCE) {
        transform.SetRotation(LookRotation(Flat(transform.Forward())));
    }
    const Vec3 walk = Flat(walker->velocity);
    if (drivesRotation && walker->follower.HasPath() && Length(walk) > MIN_TURNING_SPEED) {
        // At 540 degrees per second and 60 frames per second, this turns by at most 9 degrees a
        // frame.
        transform.SetRotation(RotateTowards(transform.Rotation(), LookRotation(walk), turnSpeed * deltaTime));
    }
}
