/*
 * Reads gravity and the layers that ignore each other from physics.xml, then decides whether two
 * colliders may meet. The matrix starts full, and each rule takes pairs out of it.
 */
#include "engine/physics/detail/physics_rules.h"

#include "engine/data/xml_file.h"
#include "engine/physics/detail/collider_index.h"

PhysicsRules::PhysicsRules() {
    const XmlFile file("physics.xml");
    const DataNode root = file.Root("Physics");
    root.AllowOnly("gravity");
    gravity = root.Get<Vec3>("gravity");
    partners.fill(LayerMask::All());
    for (const DataNode& rule : root.Children()) {
        if (rule.Name() != "Ignore") rule.Fail("expected <Ignore>");
        rule.AllowOnly("between and");
        const auto these = rule.Get<LayerMask>("between");
        const auto those = rule.Get<LayerMask>("and");
        for (int layer = 0; layer < LAYER_COUNT; ++layer) {
            // Clearing both directions keeps the matrix symmetric, so CanMeet gets the same answer
            // whichever collider comes first.
            if (these.Has(layer)) partners[layer] = partners[layer] & ~those;
            if (those.Has(layer)) partners[layer] = partners[layer] & ~these;
        }
    }
}

bool PhysicsRules::CanMeet(const ColliderProxy& a, const ColliderProxy& b) const {
    return &a != &b && !(a.carrier && a.carrier == b.carrier) &&
           partners[a.collider.GetLayer()].Has(b.collider.GetLayer());
}
