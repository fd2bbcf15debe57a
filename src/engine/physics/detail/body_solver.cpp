#include "engine/physics/detail/body_solver.h"

#include <ranges>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/contact_tracker.h"
#include "engine/physics/detail/physics_rules.h"

namespace {

constexpr float WORLD_EXTENT = 10000;
constexpr int MAX_OBJECTS = 4096;
// Added to a body's path for the step, so that a neighbour is in the Bullet world before the two
// touch.
constexpr float NEIGHBOUR_REACH = 0.3f;
constexpr float IMPACT_DEPTH = 0.01f;  // how far a fast body is let into what stops it, so that they touch
// Bullet takes a mass of 0 for an immovable body, and forces are divided by the mass.
constexpr float MIN_MASS = 1e-4f;
constexpr float ROLLING_FRICTION = 0.02f;
constexpr float REST_SPEED = 0.15f;  // units and radians per second
/// What is moved once a frame covers uneven distances from step to step, which would toss whatever rides on it.
constexpr float VELOCITY_SMOOTHING = 0.2f;

bool IsSimulated(const ColliderProxy& proxy) {
    return proxy.body && proxy.body->IsSimulated();
}

bool IsSolidPart(const ColliderProxy* part) {
    return !part->collider.isTrigger;
}

PhysicsMaterial MaterialOf(const Collider& collider) {
    return collider.material ? *collider.material : PhysicsMaterial{};
}

btTransform PoseOf(const CollisionShape& shape) {
    return ToBullet(shape.SolverOrigin(), shape.Rotation());
}

/// Half the solid's least width: moving less than this, it cannot skip anything.
float Thickness(const Convex& solid) {
    // A sphere or capsule is thinnest across its radius. Of a box the smallest half extent counts,
    // so 1 x 0.2 x 1 gives 0.1. Other solids get a cautious guess, a quarter of their bounds.
    if (solid.core == Convex::Core::Segment) return solid.radius;
    const Vec3 half = solid.core == Convex::Core::Box ? solid.half : solid.WorldBounds().Size() * 0.25f;
    return std::min({half.x, half.y, half.z});
}

/// Keeps stand-ins from colliding with each other.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const auto isStandIn = [](const btBroadphaseProxy* proxy) {
            return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isKinematicObject();
        };
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && !(isStandIn(a) && isStandIn(b));
    }
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    // These are no limits: when a pool is full, Bullet takes further memory from the heap.
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace

/// A collider as Bullet sees it while a body is near: it pushes, and is not pushed.
struct StandIn {
    explicit StandIn(const ColliderProxy& proxy) : shape(proxy.shape), rigid(0, nullptr, &shape->SolverShape()) {
        rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet multiplies the values of both sides.
        rigid.setFriction(std::sqrt(MaterialOf(proxy.collider).friction));
        // As both sides are multiplied, 1 leaves the bounce to the body: 0.6 * 1 = 0.6.
        rigid.setRestitution(1);
    }

    // Must be declared before `rigid`, whose construction reads it. Sharing it keeps the geometry
    // alive after the collider has been given a new shape.
    std::shared_ptr<CollisionShape> shape;
    btRigidBody rigid;
    Vec3 velocity;
    int lastNeeded = 0;
};

struct BodySolver::Body {
    explicit Body(RigidBody& component) : component(component) {}

    // Compares exactly, without tolerance. This works because Advance stores what the transform
    // reports after it was set.
    bool WasMovedByOthers() const {
        return component.GetTransform().Position() != position || component.GetTransform().Rotation() != rotation;
    }

    RigidBody& component;
    // Gathered anew in each step, since these proxies exist only while their colliders are
    // switched on.
    std::vector<ColliderProxy*> parts;  // during a step

    // The rest is only for a body with solid parts.
    std::vector<std::shared_ptr<CollisionShape>> solids;
    // The order of these members matters: `rigid` points to the compound and the compound to the
    // solids, so they must be destroyed from the last to the first.
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    Vec3 centerOfMass;  // along the object's axes
    float mass = 0;
    Vec3 position;  // as the solver left the object
    Quat rotation;
    int neighbourCount = 0;
    bool hadGravity = true;
};

struct BodySolver::Dynamics {
    Dynamics() {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // Accelerate adds gravity itself, because bodies outside the Bullet world need it too and
        // each body can switch it off.
        world.setGravity({0, 0, 0});
        world.setForceUpdateAllAabbs(false);
    }

    bool Add(btRigidBody& rigid, int layer, LayerMask partners) {
        // A full world turns the object away, and the caller has to cope with it being absent.
        if (world.getNumCollisionObjects() >= MAX_OBJECTS) return false;
        rigid.isKinematicObject() ? world.addCollisionObject(&rigid, 1u << layer, partners.bits)
                                  : world.addRigidBody(&rigid, 1u << layer, partners.bits);
        return true;
    }

    // The world points to all the members above it and the broadphase's pair cache to the filter,
    // so the world must stay last and the filter first.
    PairFilter filter;
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    // Bullet's usual tree orders its pairs by address, which would make no two runs alike.
    bt32BitAxisSweep3 broadphase{ToBullet(Vec3(-WORLD_EXTENT)), ToBullet(Vec3(WORLD_EXTENT)), MAX_OBJECTS + 1, nullptr,
                                 true};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

BodySolver::BodySolver(ColliderIndex& index, const PhysicsRules& rules, ContactTracker& contacts)
    : index(index), rules(rules), contacts(contacts) {}

BodySolver::~BodySolver() = default;

void BodySolver::Add(RigidBody& body) {
    bodies.push_back(std::make_unique<Body>(body));
}

void BodySolver::Remove(RigidBody& component) {
    const auto body = std::ranges::find(bodies, &component, [](const auto& entry) { return &entry->component; });
    if (body == bodies.end()) return;
    // The Bullet world still points to the body, which must leave it before it is destroyed.
    Unload(**body);
    bodies.erase(body);
}

void BodySolver::Step(float deltaTime) {
    ++stepNumber;
    GatherParts();
    for (const auto& body : bodies) {
        // Must come before Accelerate, which divides by the mass set here; a new body starts with
        // 0.
        MatchShape(*body);
        Accelerate(*body, deltaTime);
        if (body->rigid) Load(*body);
    }
    for (const auto& body : bodies) {
        // Where a body has a `rigid`, `dynamics` exists as well, and PlaceStandIn counts on that.
        if (body->rigid) PlaceStandIns(*body, deltaTime);
    }
    // Before the simulation, or colliders that are no longer near would still push.
    RemoveUnusedStandIns();
    // With 0 substeps Bullet makes a single step of exactly deltaTime, instead of dividing time
    // into steps of its own.
    if (dynamics && dynamics->world.getNumCollisionObjects() > 0) dynamics->world.stepSimulation(deltaTime, 0);
    for (const auto& body : bodies) {
        if (body->component.IsSimulated()) Advance(*body, deltaTime);
    }
}

void BodySolver::GatherParts() {
    // Shapes, places and owners in the proxies must be up to date before they are read below.
    index.Refresh();
    for (const auto& body : bodies) {
        body->parts.clear();
        // The list stays empty, so MatchShape finds the solids gone and takes the body out of the
        // Bullet world.
        if (!body->component.IsSimulated()) continue;
        const auto gather = [&](const auto& self, const SceneObject& object) -> void {
            for (int i = 0; i < object.ComponentCount(); ++i) {
                const auto* collider = dynamic_cast<const Collider*>(&object.ComponentAt(i));
                ColliderProxy* part = collider ? ColliderIndex::ProxyOf(*collider) : nullptr;
                // Colliders below a nested rigid body belong to that one and are left out.
                if (part && part->shape && part->body == &body->component) body->parts.push_back(part);
            }
            for (int i = 0; i < object.ChildCount(); ++i) self(self, object.Child(i));
        };
        gather(gather, body->component.GetObject());
    }
}

void BodySolver::MatchShape(Body& body) {
    auto solidParts = body.parts | std::views::filter(IsSolidPart);
    const float mass = std::max(body.component.mass, MIN_MASS);
    // Shapes are compared by identity and in order, so nothing is rebuilt while the same shapes
    // and mass come back.
    if (mass == body.mass && std::ranges::equal(solidParts, body.solids, {}, &ColliderProxy::shape)) return;
    Unload(body);
    body.mass = mass;
    if (solidParts.empty()) return;

    Bounds bounds;
    for (const ColliderProxy* part : solidParts) {
        if (!part->shape->AsConvex()) {
            Log::Error("[RigidBody] The mesh collider of {} must be convex.", part->collider.GetObject().Path());
        }
        body.solids.push_back(part->shape);
        bounds.Include(part->shape->WorldBounds());
    }
    const Transform& transform = body.component.GetTransform();
    const btTransform pose = ToBullet(bounds.Center(), transform.Rotation());
    // Kept along the object's axes so that it turns with the object. For an unrotated object at
    // (0, 1, 0) with bounds centred on (0, 1.5, 0) it is (0, 0.5, 0). Load adds it to get Bullet's
    // position, and Advance takes it off again.
    body.centerOfMass = transform.DirectionToLocal(bounds.Center() - transform.Position());
    body.compound = std::make_unique<btCompoundShape>(false);
    for (const auto& solid : body.solids) {
        // Children are placed relative to the compound, so the world pose of each solid is taken
        // back through the body's pose.
        body.compound->addChildShape(pose.inverseTimes(PoseOf(*solid)), &solid->SolverShape());
    }

    // A body has one layer and one material in Bullet, and the first solid part decides both.
    const Collider& first = solidParts.front()->collider;
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body.compound.get());
    // Has to be known before the body is constructed from `info`, or it could not be made to spin.
    body.compound->calculateLocalInertia(mass, info.m_localInertia);
    info.m_startWorldTransform = pose;
    // The product of the two roots is the geometric mean: frictions of 0.4 and 0.9 meet as 0.6.
    info.m_friction = std::sqrt(MaterialOf(first).friction);
    info.m_restitution = MaterialOf(first).bounciness;
    info.m_rollingFriction = info.m_spinningFriction = ROLLING_FRICTION;
    info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = REST_SPEED;
    body.rigid = std::make_unique<btRigidBody>(info);
    if (!dynamics) dynamics = std::make_unique<Dynamics>();
    // When the world is full the body moves without the solver, until a change of mass or shapes
    // brings it here again.
    if (!dynamics->Add(*body.rigid, first.GetLayer(), rules.PartnersOf(first.GetLayer()))) body.rigid = nullptr;
}

void BodySolver::Accelerate(Body& body, float deltaTime) const {
    RigidBody& component = body.component;
    // A force counts for one step only, and is used up even when the body is not simulated.
    const Vec3 force = std::exchange(component.force, {});
    if (!component.IsSimulated()) {
        component.velocity = component.angularVelocity = {};
        return;
    }
    if (body.rigid && !body.rigid->isActive()) {
        // Gravity is no reason to wake. If it were added to a sleeping body, the velocity would no
        // longer be zero and the body could never rest.
        const bool isDisturbed = force != Vec3{} || component.velocity != Vec3{} ||
                                 component.angularVelocity != Vec3{} || component.useGravity != body.hadGravity ||
                                 body.WasMovedByOthers();
        if (!isDisturbed) return;
        body.rigid->activate();
    }
    body.hadGravity = component.useGravity;
    // Gravity is an acceleration and so is not divided by the mass, unlike the force.
    component.velocity += (force / body.mass + (component.useGravity ? rules.gravity : Vec3{})) * deltaTime;
    // A drag of 0.5 over 0.02 seconds keeps 99% of the speed. The clamp stops a large drag from
    // turning the motion round.
    component.velocity *= Clamp01(1 - component.drag * deltaTime);
    component.angularVelocity *= Clamp01(1 - component.angularDrag * deltaTime);
}

void BodySolver::Load(Body& body) {
    const Transform& transform = body.component.GetTransform();
    // Otherwise Bullet keeps its own pose, which spares it the rounding of a trip through the
    // transform.
    if (body.WasMovedByOthers()) {
        const Vec3 center = transform.Position() + transform.DirectionToWorld(body.centerOfMass);
        body.rigid->setCenterOfMassTransform(ToBullet(center, transform.Rotation()));
    }
    body.rigid->setLinearVelocity(ToBullet(body.component.velocity));
    body.rigid->setAngularVelocity(ToBullet(body.component.angularVelocity));
}

void BodySolver::PlaceStandIns(Body& body, float deltaTime) {
    Bounds bounds;
    for (const auto& solid : body.solids) bounds.Include(solid->WorldBounds());
    // At 10 units per second and a step of 0.02 seconds, the reach along that axis is 0.2 + 0.3 =
    // 0.5.
    ColliderIndex::Found& near =
        index.FindInside(Grown(bounds, glm::abs(body.component.velocity) * deltaTime + NEIGHBOUR_REACH));
    std::erase_if(near, [&](const ColliderProxy* other) {
        // A body with a `rigid` has at least one solid part, so `front` exists here.
        return other->collider.isTrigger || !rules.CanMeet(*body.parts.front(), *other);
    });
    // What a sleeping body lay on may have gone.
    if (std::exchange(body.neighbourCount, Count(near)) > Count(near)) body.rigid->activate();
    std::ranges::sort(near, {}, &ColliderProxy::serial);
    for (ColliderProxy* other : near) {
        if (!IsSimulated(*other)) PlaceStandIn(*other, deltaTime);
    }
}

void BodySolver::PlaceStandIn(ColliderProxy& proxy, float deltaTime) {
    if (!proxy.standIn || proxy.standIn->shape != proxy.shape) proxy.standIn = std::make_shared<StandIn>(proxy);
    // Several bodies may be near the same collider. Placing it again would smooth its velocity
    // twice.
    if (std::exchange(proxy.standIn->lastNeeded, stepNumber) == stepNumber) return;

    btRigidBody& rigid = proxy.standIn->rigid;
    const btTransform pose = PoseOf(*proxy.shape);
    // One that has just come in has no last pose and starts at rest, however far it was moved
    // before.
    btTransform before = rigid.isInWorld() ? rigid.getWorldTransform() : pose;
    Vec3& velocity = proxy.standIn->velocity;
    const Vec3 latest = FromBullet(pose.getOrigin() - before.getOrigin()) / deltaTime;
    // A jump of 0.1 in 0.02 seconds is 5 units per second. From rest the velocity becomes 1, and
    // after a second such step 0.2 of the way from 1 to 5, which is 1.8.
    velocity = rigid.isInWorld() ? Lerp(velocity, latest, VELOCITY_SMOOTHING) : Vec3{};
    // After the collider has stopped, it counts as moving until the smoothed velocity has died
    // down.
    const bool isMoving = !(pose == before) || Length(velocity) > 1e-3f;

    // Bullet works out the velocity of an active one from its last pose, and wakes what it touches.
    before.setOrigin(pose.getOrigin() - ToBullet(velocity * deltaTime));
    rigid.setWorldTransform(pose);
    // Only the origin was smoothed; the rotation is still that of the last step, so Bullet sees
    // the turn as it was.
    rigid.setInterpolationWorldTransform(before);
    // Bullet works out no velocity for a sleeping one, so an old value would go on dragging what
    // lies on it.
    rigid.setLinearVelocity({0, 0, 0});
    rigid.setAngularVelocity({0, 0, 0});
    rigid.forceActivationState(isMoving ? ACTIVE_TAG : ISLAND_SLEEPING);
    const int layer = proxy.collider.GetLayer();
    if (!rigid.isInWorld() && dynamics->Add(rigid, layer, rules.PartnersOf(layer))) standIns.push_back(proxy.standIn);
}

void BodySolver::RemoveUnusedStandIns() {
    std::erase_if(standIns, [&](const std::shared_ptr<StandIn>& standIn) {
        if (standIn->lastNeeded == stepNumber) return false;
        dynamics->world.removeCollisionObject(&standIn->rigid);
        return true;
    });
}

void BodySolver::Advance(Body& body, float deltaTime) {
    RigidBody& component = body.component;
    Transform& transform = component.GetTransform();
    // For a body without a `rigid` this is the whole motion; otherwise the solver's result
    // replaces it.
    Vec3 flight = component.velocity * deltaTime;
    Quat rotation = transform.Rotation();
    if (body.rigid) {
        component.velocity = FromBullet(body.rigid->getLinearVelocity());
        component.angularVelocity = FromBullet(body.rigid->getAngularVelocity());
        // A sleeping body has not moved, and leaving its transform alone avoids needless changes.
        if (!body.rigid->isActive()) return;
        rotation = FromBullet(body.rigid->getOrientation());
        // From the centre of mass back to the object's origin. With the centre at (0, 1.4, 0), an
        // unrotated offset of (0, 0.5, 0) and the object at (0, 1, 0), the flight is (0, -0.1, 0).
        flight =
            FromBullet(body.rigid->getCenterOfMassPosition()) - rotation * body.centerOfMass - transform.Position();
    } else if (component.angularVelocity != Vec3{}) {
        const float degrees = Length(component.angularVelocity) * deltaTime * RADIANS_TO_DEGREES;
        // Multiplied from the left, as the angular velocity is given along the world's axes.
        rotation = AngleAxis(degrees, Normalized(component.angularVelocity)) * rotation;
    }

    const Vec3 allowed = LimitFlight(body, flight);
    transform.SetPose(transform.Position() + allowed, rotation);
    // Read back instead of reusing the values passed in, so that rounding in the transform is not
    // taken for a move by others.
    body.position = transform.Position();
    body.rotation = transform.Rotation();
    // Bullet's body is drawn back by the part that was cut off, or it would run ahead of the
    // object.
    if (body.rigid && allowed != flight) body.rigid->translate(ToBullet(allowed - flight));
}

// A fast body ends its step in the first solid on its way. The solver takes it from there, or, if it is a trigger,
// the hooks get to see it where it struck before it flies on.
Vec3 BodySolver::LimitFlight(const Body& body, Vec3 flight) {
    const float length = Length(flight);
    // Visits the hits of the fast parts within a distance. It runs twice: once to find where the
    // flight ends, then again to report only what was met up to there.
    const auto forEachHit = [&](float distance, const auto& visit) {
        for (const ColliderProxy* part : body.parts) {
            const Convex* probe = part->shape ? part->shape->AsConvex() : nullptr;
            // This also lets a flight of length 0 pass before anything is divided by the length.
            if (!probe || length <= Thickness(*probe)) continue;
            for (const ColliderProxy* other : index.FindAlong(part->shape->WorldBounds(), flight / length, distance)) {
                // Two solids that are both simulated meet in the Bullet world, and stopping one
                // here would interfere.
                const bool isLeftToSolver = IsSolidPart(part) && IsSolidPart(other) && IsSimulated(*other);
                if (isLeftToSolver || !rules.CanMeet(*part, *other)) continue;
                if (const auto hit = other->shape->Sweep(*probe, flight / length, distance)) visit(*part, *other, *hit);
            }
        }
    };

    float allowed = length;
    forEachHit(length, [&](const ColliderProxy& part, const ColliderProxy& other, const SurfacePoint& hit) {
        // Triggers never stop a body. A trigger part does not stop its body either, unless the
        // body has no solids at all, like a projectile made of a trigger.
        const bool stops = IsSolidPart(&other) && (IsSolidPart(&part) || body.solids.empty());
        // The nearest stop wins: a hit at 0.8 allows 0.81, but never more than the full length.
        if (stops) allowed = std::min(allowed, hit.distance + IMPACT_DEPTH);
    });
    forEachHit(allowed, [&](const ColliderProxy& part, const ColliderProxy& other, const SurfacePoint& hit) {
        contacts.AddPassing(part, other, hit.point, hit.distance);
    });
    // An uncut flight is returned untouched, because Advance compares the two exactly to see
    // whether it was shortened.
    return allowed < length ? flight * (allowed / length) : flight;
}

// Goes from the outside in: the world points to the body, the body to the compound and the
// compound to the solids. The mass is left for MatchShape to set.
void BodySolver::Unload(Body& body) {
    if (body.rigid) dynamics->world.removeRigidBody(body.rigid.get());
    body.rigid = nullptr;
    body.compound = nullptr;
    body.solids.clear();
}
