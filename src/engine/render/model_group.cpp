/*
 * Merges the meshes of several models into one, in which each vertex carries the number of the
 * matrix that moves it. The order is Clear, then Take for each model, then Prepare, which needs at
 * least one model taken. Meshes are merged again only when the list of members differs from the
 * last one merged; mere movement renews just the joints.
 */
#include "engine/render/model_group.h"

#include "engine/render/render_system.h"

void ModelGroup::Describe(Type<ModelGroup>& type) {
    type.Field("material", &ModelGroup::material);
}

void ModelGroup::Clear() {
    members.clear();
    joints.clear();
    bounds = {};
}

bool ModelGroup::Take(const Model& model) {
    if (model.materials.size() != 1 || members.size() == DrawCall::MAX_JOINTS) return false;
    if (members.empty()) {
        membersMaterial = &model.GetMaterial();
        layer = model.GetObject().layer;
    } else if (model.GetMaterial() != *membersMaterial || model.GetObject().layer != layer) {
        return false;
    }
    joints.push_back(model.GetTransform().Matrix());
    // The version is kept because a mesh can change behind the same pointer.
    members.push_back({&model.GetMesh(), model.GetMesh().Version(), IsMirroring(joints.back())});
    bounds.Include(model.WorldBounds());
    return true;
}

DrawCall ModelGroup::Prepare() {
    if (members != combinedFrom) Combine();
    if (!material) return {.mesh = &combined, .material = membersMaterial, .joints = joints};
    const Color tint = membersMaterial->HasProperty(Material::MAIN_COLOR) ? membersMaterial->GetColor() : Color::WHITE;
    return {.mesh = &combined, .material = &*material, .joints = joints, .tint = tint};
}

void ModelGroup::Combine() {
    combinedFrom = members;
    combined.Clear();
    for (float joint = 0; const Member& member : members) {
        const size_t firstVertex = combined.vertices.size(), firstIndex = combined.indices.size();
        combined.Append(*member.mesh);
        for (Vertex& vertex : std::span(combined.vertices).subspan(firstVertex)) vertex.joint = joint;
        // Append got no matrix here, so it could not allow for the mirroring that the joint
        // brings. Reversing 0 1 2, 3 4 5 into 5 4 3, 2 1 0 turns the corner order of each triangle
        // round, and mirroring then turns it back.
        if (member.isMirrored) std::ranges::reverse(std::span(combined.indices).subspan(firstIndex));
        ++joint;
    }
    combined.Commit();
}

void ModelGroup::OnEnable() {
    Service<RenderSystem>().stage.groups.push_back(this);
}

void ModelGroup::OnDisable() {
    std::erase(Service<RenderSystem>().stage.groups, this);
}
