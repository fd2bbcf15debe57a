#pragma once

#include <array>
#include <compare>
#include <vector>

#include "engine/navigation/detail/path_follower.h"

class NavAgent;

/// Who makes way for whom; the greater is in the right. No two walkers rank the same, so none wait for each other.
struct WalkerRank {
    auto operator<=>(const WalkerRank&) const = default;

    int priority = 0;
    bool isWalking = false;
    int seniority = 0;
    int directness = 0;  // one less for each walker that has passed the shove on
};

/// The part of an agent that the crowd moves.
struct Walker {
    explicit Walker(const NavAgent& agent) : agent(agent) {}

    const NavAgent& agent;
    PathFollower follower;
    Vec3 velocity;
    int seniority = 0;
    float heldUp = 0;  // seconds

    // A shoved walker steps aside, and shoves others with the rank of the one it makes way for.
    float shovedFor = 0;  // seconds
    Vec3 shoveVelocity;
    WalkerRank shoveRank;

    int bucket = -1;
    Walker* nextInBucket = nullptr;
};

/// Moves walkers so that they steer round each other, never overlap, and make way when one is stuck.
///
/// They move one after the other, each treating the rest as solid, which is what rules out overlaps.
class Crowd {
public:
    /// Call after a walker's place has changed by other means, or it has come onto or left the mesh.
    void Track(Walker& walker);
    /// One frame of following its path.
    void Advance(Walker& walker, float deltaTime);
    /// Moves it as far as the mesh and the others allow.
    void Displace(Walker& walker, Vec3 offset);

private:
    struct Neighbour {
        Walker* walker;
        Vec3 offset;  // level, from the walker in question
        float distance;
        float contactDistance;
    };

    static constexpr int GRID_SIDE = 64;  // cells, after which the grid repeats
    static constexpr int GRID_CELLS = GRID_SIDE * GRID_SIDE;

    static int BucketOf(int cellX, int cellZ);
    static bool IsInside(const Neighbour& other);

    void FindNeighbours(const Walker& walker, float range);
    Vec3 Steer(const Walker& walker, Vec3 heading, float speed);
    float FreeDistance(Vec3 direction, float speed, float horizon) const;
    bool ShoveThoseAhead(const Walker& walker, Vec3 heading);
    Vec3 Separation(const Walker& walker, float deltaTime) const;
    Vec3 SlideAlongNeighbours(Vec3 step) const;
    void Step(Walker& walker, Vec3 step);

    std::array<Walker*, GRID_CELLS> buckets{};
    float largestRadius = 0;
    std::vector<Neighbour> neighbours;
    std::vector<Neighbour> avoided;
};
