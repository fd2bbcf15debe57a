#pragma once

#include <optional>

#include "engine/render/model.h"

/// Draws the models on and below its object in one call, however they move. Those whose material or layer differs from
/// the first one's are drawn by themselves.
class ModelGroup : public Component {
public:
    static void Describe(Type<ModelGroup>& type);

    /// With one, the models are drawn with it in place of their own, tinted by the colour of the first one's: a fade or
    /// a flash that changes their colours still shows. They are grouped by their own materials as before.
    std::optional<Material> material;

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
    const Material* membersMaterial = nullptr;
    int layer = 0;
    Bounds bounds;

    std::vector<Member> combinedFrom;
    Mesh combined;
};
