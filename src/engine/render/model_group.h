#pragma once

#include "engine/render/model.h"

/// Draws the models on and below its object in one call, however they move. Those whose material or layer differs from
/// the first one's are drawn by themselves.
class ModelGroup : public Component {
private:
    friend class FramePainter;

    struct Member {
        const Mesh* mesh;
        uint64_t version;
        bool isMirrored;

        bool operator==(const Member&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;

    // The members are gathered anew for every drawing, and mean nothing after it.
    void Clear();
    bool Take(const Model& model);
    DrawCall Prepare();
    void Combine();

    std::vector<Member> members;
    std::vector<Mat4> joints;
    const Material* material = nullptr;
    int layer = 0;
    Bounds bounds;

    std::vector<Member> combinedFrom;
    Mesh combined;
};
