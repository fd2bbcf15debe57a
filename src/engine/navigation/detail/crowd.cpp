#include "engine/navigation/detail/crowd.h"

#include "engine/navigation/nav_agent.h"

namespace {

constexpr float CELL_SIZE = 3;
constexpr float LOOK_AHEAD = 1.75f;
constexpr int MAX_AVOIDED = 8;
constexpr float ELBOW_ROOM = 0.05f;
constexpr float OVERLAP_TOLERANCE = 0.01f;
constexpr float SEPARATION_SPEED = 2;   // for walkers that were put down inside each other
constexpr float STOPPING_TIME = 0.12f;  // seconds kept clear ahead

constexpr float PATIENCE = 0.4f;  // seconds held up before a walker starts to shove
constexpr float SHOVE_REACH = 0.2f;
constexpr float SHOVE_TIME = 0.2f;  // seconds
constexpr float SHOVE_SPEED_SHARE = 0.7f;

/// A way of turning aside. Right comes first and wins a tie, so two who meet head on choose opposite sides.
struct Swerve {
    explicit Swerve(float degrees)
        : forward(std::cos(degrees * DEGREES_TO_RADIANS)),
          right(std::sin(degrees * DEGREES_TO_RADIANS)),
          worth(forward + (degrees > 0 ? 0.38f : 0.33f)) {}

    float forward;
    float right;
    float worth;  // of each unit of free way; above 0 even sideways, or nobody would get round what he touches
};

const std::array SWERVES{Swerve(15),  Swerve(-15), Swerve(35),  Swerve(-35), Swerve(55),
                         Swerve(-55), Swerve(75),  Swerve(-75), Swerve(95),  Swerve(-95)};

Vec3 RightOf(Vec3 heading) {
    return {heading.z, 0, -heading.x};
}

int CellOf(float coordinate) {
    return FloorToInt(coordinate / CELL_SIZE);
}

/// How many times `motion` fits before a point at the origin comes within `distance` of `offset`.
float TimeToContact(Vec3 offset, float distance, Vec3 motion) {
    const float approach = Dot(offset, motion);
    if (approach <= 0) return UNLIMITED;
    const float gap = SqrLength(offset) - distance * distance;
    if (gap <= 0) return 0;
    const float discriminant = approach * approach - SqrLength(motion) * gap;
    return discriminant > 0 ? gap / (approach + std::sqrt(discriminant)) : UNLIMITED;
}

/// How far it still wants to go; infinite while the end is far.
float WayLeft(const Walker& walker) {
    if (!walker.follower.HasPath() || walker.agent.isStopped) return 0;
    const float left = walker.follower.DistanceToNearEnd() - walker.agent.stoppingDistance;
    return left > 1e-3f ? left : 0;
}

WalkerRank RankOf(const Walker& walker) {
    if (walker.shovedFor > 0) return walker.shoveRank;
    return {walker.agent.priority, WayLeft(walker) > 0, walker.seniority};
}

bool Insists(const Walker& walker) {
    return walker.heldUp > PATIENCE || walker.shovedFor > 0;
}

}  // namespace

void Crowd::Track(Walker& walker) {
    const Vec3 position = walker.follower.Position();
    const int bucket = walker.follower.IsOnMesh() ? BucketOf(CellOf(position.x), CellOf(position.z)) : -1;
    largestRadius = std::max(largestRadius, walker.agent.radius);
    if (bucket == walker.bucket) return;
    if (walker.bucket >= 0) {
        Walker** link = &buckets[walker.bucket];
        while (*link != &walker) link = &(*link)->nextInBucket;
        *link = walker.nextInBucket;
    }
    walker.bucket = bucket;
    if (bucket >= 0) walker.nextInBucket = std::exchange(buckets[bucket], &walker);
}

void Crowd::Advance(Walker& walker, float deltaTime) {
    PathFollower& follower = walker.follower;
    const NavAgent& agent = walker.agent;
    const Vec3 start = follower.Position();
    const float wayLeft = WayLeft(walker);
    const bool isShoved = walker.shovedFor > 0;
    const float longestStep = (std::max(agent.speed, Length(walker.velocity)) + SEPARATION_SPEED) * deltaTime;
    FindNeighbours(walker, longestStep + (wayLeft > 0 ? LOOK_AHEAD : SHOVE_REACH));

    const Vec3 toCorner = Flat(follower.NextCorner() - start);
    const Vec3 heading = Normalized(isShoved ? walker.shoveVelocity : toCorner);
    // Braking a little early leaves some acceleration for steering, without which it could circle its goal.
    const float speed = wayLeft > 0 ? std::min(agent.speed, std::sqrt(1.5f * agent.acceleration * wayLeft)) : 0;
    const Vec3 wanted = isShoved ? walker.shoveVelocity : speed > 0 ? Steer(walker, heading, speed) : Vec3{};
    const bool hasShoved = Insists(walker) && (isShoved || speed > 0) && ShoveThoseAhead(walker, heading);

    Vec3 step = MoveTowards(Flat(walker.velocity), wanted, agent.acceleration * deltaTime) * deltaTime;
    if (!isShoved && wayLeft > 0 && SqrLength(step) >= wayLeft * wayLeft) step = ClampLength(toCorner, wayLeft);
    const Vec3 separation = Separation(walker, deltaTime);
    Step(walker, step + separation);

    // Being pushed apart is not walking, and must not build up into a run.
    const Vec3 moved = follower.Position() - start;
    walker.velocity = ClampLength(separation == Vec3{} ? moved : step, Length(step)) / deltaTime;
    const bool isSlow = !neighbours.empty() && Dot(moved, heading) < 0.3f * speed * deltaTime;
    walker.heldUp = hasShoved ? 2 * PATIENCE : Clamp(walker.heldUp + (isSlow ? 1 : -0.5f) * deltaTime, 0, 2 * PATIENCE);
    walker.shovedFor = std::max(walker.shovedFor - deltaTime, 0.0f);

    follower.Review();
    if (speed > 0 && !isShoved && (WayLeft(walker) == 0 || follower.CurrentCrossing())) {
        walker.velocity = {};
        walker.heldUp = 0;
    }
    Track(walker);
}

void Crowd::Displace(Walker& walker, Vec3 offset) {
    FindNeighbours(walker, Length(offset));
    Step(walker, Flat(offset));
    Track(walker);
}

void Crowd::FindNeighbours(const Walker& walker, float range) {
    neighbours.clear();
    const Vec3 position = walker.follower.Position();
    const float reach = std::min(range + walker.agent.radius + largestRadius, CELL_SIZE * (GRID_SIDE / 2 - 1));
    const int firstX = CellOf(position.x - reach), lastX = CellOf(position.x + reach);
    for (int z = CellOf(position.z - reach), lastZ = CellOf(position.z + reach); z <= lastZ; ++z) {
        for (int x = firstX; x <= lastX; ++x) {
            for (Walker* other = buckets[BucketOf(x, z)]; other; other = other->nextInBucket) {
                const Vec3 offset = other->follower.Position() - position;
                const float contact = walker.agent.radius + other->agent.radius;
                const float sqrDistance = SqrLength(Flat(offset));
                if (other == &walker || sqrDistance > (contact + range) * (contact + range)) continue;
                if (offset.y >= walker.agent.height || -offset.y >= other->agent.height) continue;
                neighbours.push_back({other, Flat(offset), std::sqrt(sqrDistance), contact});
            }
        }
    }
}

// Of a fan of directions, takes the one whose free way brings it farthest.
Vec3 Crowd::Steer(const Walker& walker, Vec3 heading, float speed) {
    const PathFollower& follower = walker.follower;
    const Vec3 toCorner = Flat(follower.NextCorner() - follower.Position());
    const float horizon = follower.IsEndInSight() ? std::min(LOOK_AHEAD, Length(toCorner)) : LOOK_AHEAD;

    avoided.clear();
    for (const Neighbour& other : neighbours) {
        // There is no way round someone who stands on the goal, and no need of one round someone who must make way.
        if (follower.IsEndInSight() && Distance(other.offset, toCorner) < other.contactDistance) continue;
        if (Insists(walker) && RankOf(walker) > RankOf(*other.walker)) continue;
        if (Dot(other.offset, heading) > -other.contactDistance) avoided.push_back(other);
    }
    if (Count(avoided) > MAX_AVOIDED) {
        std::ranges::nth_element(avoided, avoided.begin() + MAX_AVOIDED, {}, &Neighbour::distance);
        avoided.resize(MAX_AVOIDED);
    }

    Vec3 best = heading;
    float bestFree = FreeDistance(heading, speed, horizon);
    if (bestFree >= horizon) return heading * speed;

    // Holding the present course counts for something, so that it does not dither between two sides.
    const Vec3 course = Normalized(Flat(walker.velocity));
    const auto worthOf = [&](const Swerve& swerve, Vec3 direction) {
        return swerve.worth + 0.15f * Dot(direction, course);
    };
    float bestScore = bestFree * worthOf(Swerve(0), heading);
    for (const Swerve& swerve : SWERVES) {
        const Vec3 direction = heading * swerve.forward + RightOf(heading) * swerve.right;
        const float worth = worthOf(swerve, direction);
        if (horizon * worth <= bestScore) continue;
        float free = FreeDistance(direction, speed, horizon);
        if (free * worth > bestScore) free = follower.Clearance(direction, free);
        if (free * worth <= bestScore) continue;
        best = direction;
        bestFree = free;
        bestScore = free * worth;
    }
    return best * std::min(speed, bestFree / STOPPING_TIME);
}

float Crowd::FreeDistance(Vec3 direction, float speed, float horizon) const {
    float free = horizon;
    for (const Neighbour& other : avoided) {
        if (Dot(other.offset, direction) <= 0) continue;
        const Vec3 closing = direction * speed - Flat(other.walker->velocity);
        free = std::min(free, speed * TimeToContact(other.offset, other.contactDistance + ELBOW_ROOM, closing));
    }
    return free;
}

bool Crowd::ShoveThoseAhead(const Walker& walker, Vec3 heading) {
    WalkerRank rank = RankOf(walker);
    --rank.directness;
    bool hasShoved = false;
    for (const Neighbour& other : neighbours) {
        const Vec3 away = Normalized(other.offset);
        const bool isInTheWay = other.distance < other.contactDistance + SHOVE_REACH && Dot(away, heading) > 0.1f;
        if (!isInTheWay || rank < RankOf(*other.walker)) continue;
        const Vec3 aside = RightOf(heading) * Sign(Dot(away, RightOf(heading)));
        other.walker->shovedFor = SHOVE_TIME;
        other.walker->shoveRank = rank;
        other.walker->shoveVelocity =
            Normalized(away + (aside + heading) * 0.5f) * walker.agent.speed * SHOVE_SPEED_SHARE;
        hasShoved = true;
    }
    return hasShoved;
}

Vec3 Crowd::Separation(const Walker& walker, float deltaTime) const {
    Vec3 push;
    for (const Neighbour& other : neighbours) {
        const float overlap = other.contactDistance - other.distance;
        if (overlap <= 2 * OVERLAP_TOLERANCE || other.walker->agent.priority < walker.agent.priority) continue;
        // Walkers on the very same spot fan out by the golden angle.
        const Vec3 away = other.distance > 1e-4f ? -other.offset / other.distance
                                                 : Euler(0, 137.5f * walker.seniority, 0) * WORLD_FORWARD;
        push += away * overlap;
    }
    return ClampLength(push, SEPARATION_SPEED * deltaTime);
}

Vec3 Crowd::SlideAlongNeighbours(Vec3 step) const {
    Vec3 moved;
    for (int contacts = 0; contacts < 3; ++contacts) {
        const Neighbour* first = nullptr;
        float share = 1;
        for (const Neighbour& other : neighbours) {
            if (IsInside(other)) continue;
            const float time = TimeToContact(other.offset - moved, other.contactDistance, step);
            if (time >= share) continue;
            share = time;
            first = &other;
        }
        moved += step * share;
        if (!first) break;
        // A hair outwards, or rounding could have it meet the same neighbour again.
        const Vec3 normal = Normalized(moved - first->offset);
        step = ProjectOnPlane(step * (1 - share), normal) + normal * 1e-5f;
    }
    return moved;
}

void Crowd::Step(Walker& walker, Vec3 step) {
    if (step == Vec3{}) return;
    const Vec3 start = walker.follower.Position();
    walker.follower.WalkTowards(start + SlideAlongNeighbours(step));

    // The edge of the mesh may have turned the step into someone.
    const Vec3 moved = Flat(walker.follower.Position() - start);
    const bool intrudes = std::ranges::any_of(neighbours, [&](const Neighbour& other) {
        return !IsInside(other) &&
               Distance(other.offset, moved) < std::min(other.distance, other.contactDistance - OVERLAP_TOLERANCE);
    });
    if (intrudes) walker.follower.WalkTowards(start);
}

int Crowd::BucketOf(int cellX, int cellZ) {
    return (cellZ & (GRID_SIDE - 1)) * GRID_SIDE + (cellX & (GRID_SIDE - 1));
}

// Those that were put down well inside each other are not solid to each other, or a heap could never come apart.
bool Crowd::IsInside(const Neighbour& other) {
    return other.distance < other.contactDistance / 2;
}
