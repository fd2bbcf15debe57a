#pragma once

#include <memory>
#include <vector>

#include "engine/base/geometry.h"

struct btDbvt;
struct btDbvtNode;
struct ColliderProxy;

/// Finds colliders by their bounds. The order of what it finds is arbitrary, and differs between runs.
class BoundsTree {
public:
    BoundsTree();
    ~BoundsTree();

    btDbvtNode* Insert(ColliderProxy& proxy, const Bounds& bounds);
    void Move(btDbvtNode* leaf, const Bounds& bounds);
    void Remove(btDbvtNode* leaf);
    /// Keeps searches short: a little work each call, and a full rebuild once the tree has doubled.
    void Balance();

    void FindInside(const Bounds& bounds, std::vector<ColliderProxy*>& found) const;
    /// Adds what the bounds come across when moved along a direction of length 1.
    void FindAlong(const Bounds& bounds, Vec3 direction, float distance, std::vector<ColliderProxy*>& found) const;

private:
    std::unique_ptr<btDbvt> tree;
    int insertedSinceRebuild = 0;
};
