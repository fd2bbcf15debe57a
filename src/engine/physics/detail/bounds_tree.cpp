/*
 * Wraps Bullet's dynamic box tree so that colliders can be looked up by place. Each leaf carries a
 * pointer to its proxy, and the caller keeps the leaf that Insert returns in order to move or
 * remove it later. Both searches walk the tree through Collect, skip branches whose box fails
 * their test, and append to the list they are given.
 */
#include "engine/physics/detail/bounds_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/detail/bullet_math.h"

namespace {

constexpr float SLACK = 0.25f;  // room to move in before a leaf must be sorted in again
constexpr int MIN_REBUILD_SIZE = 32;

btDbvtVolume ToVolume(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

template <class Test>
void Collect(const btDbvtNode* node, const Test& passes, std::vector<ColliderProxy*>& found) {
    for (; node && passes(node->volume); node = node->childs[1]) {
        if (node->isleaf()) return found.push_back(static_cast<ColliderProxy*>(node->data));
        Collect(node->childs[0], passes, found);
    }
}

}  // namespace

BoundsTree::BoundsTree() : tree(std::make_unique<btDbvt>()) {}

BoundsTree::~BoundsTree() = default;

btDbvtNode* BoundsTree::Insert(ColliderProxy& proxy, const Bounds& bounds) {
    ++insertedSinceRebuild;
    return tree->insert(ToVolume(bounds), &proxy);
}

void BoundsTree::Move(btDbvtNode* leaf, const Bounds& bounds) {
    btDbvtVolume volume = ToVolume(bounds);
    // A leaf that leaves its stored box gets one with this much room around it, so searches can
    // also return colliders slightly out of range.
    tree->update(leaf, volume, SLACK);
}

void BoundsTree::Remove(btDbvtNode* leaf) {
    tree->remove(leaf);
    insertedSinceRebuild = std::max(insertedSinceRebuild - 1, 0);
}

void BoundsTree::Balance() {
    // After a rebuild at 40 leaves, 40 more make 80, and 40 reaches 80 / 2, so the tree is
    // rebuilt.
    if (insertedSinceRebuild < std::max(MIN_REBUILD_SIZE, tree->m_leaves / 2)) return tree->optimizeIncremental(1);
    insertedSinceRebuild = 0;
    tree->optimizeTopDown(8);  // Bullet's default takes cubic time over groups of 128
}

void BoundsTree::FindInside(const Bounds& bounds, std::vector<ColliderProxy*>& found) const {
    const btDbvtVolume wanted = ToVolume(bounds);
    Collect(tree->m_root, [&](const btDbvtVolume& volume) { return Intersect(volume, wanted); }, found);
}

void BoundsTree::FindAlong(const Bounds& bounds, Vec3 direction, float distance,
                           std::vector<ColliderProxy*>& found) const {
    // A component of 0 would give infinity, and infinity times 0 is not a number, which would
    // spoil the comparisons below.
    const Vec3 pace = glm::clamp(1.0f / direction, -1e30f, 1e30f);
    const auto isCrossed = [&](const btDbvtVolume& volume) {
        const Vec3 a = (FromBullet(volume.Mins()) - bounds.max - 1e-3f) * pace;
        const Vec3 b = (FromBullet(volume.Maxs()) - bounds.min + 1e-3f) * pace;
        const Vec3 in = glm::min(a, b), out = glm::max(a, b);
        return std::max({in.x, in.y, in.z, 0.0f}) <= std::min({out.x, out.y, out.z, distance});
    };
    Collect(tree->m_root, isCrossed, found);
}
