/*
 * Makes suns, atmosphere and blob shadows known to the render system's stage while they are
 * enabled. Suns and blob shadows enter a pointer to themselves and must take it out again when
 * disabled, or the stage would keep it beyond their life. The atmosphere hands over a copy of its
 * values instead, and disabling it puts the defaults back.
 */
#include "engine/render/lights.h"

#include "engine/render/render_system.h"

void Sun::Describe(Type<Sun>& type) {
    type.Field("color", &Sun::color);
    type.Field("intensity", &Sun::intensity);
    type.Field("castsShadows", &Sun::castsShadows);
}

void Sun::OnEnable() {
    Service<RenderSystem>().stage.suns.push_back(this);
}

void Sun::OnDisable() {
    std::erase(Service<RenderSystem>().stage.suns, this);
}

void Atmosphere::Describe(Type<Atmosphere>& type) {
    type.CreatedFirst();
    type.Field("ambient", &Atmosphere::ambient);
    type.Field("groundBounce", &Atmosphere::groundBounce);
    type.Field("fogColor", &Atmosphere::fogColor);
    type.Field("fogStart", &Atmosphere::fogStart);
    type.Field("fogEnd", &Atmosphere::fogEnd);
    type.Field("mistHeight", &Atmosphere::mistHeight);
    type.Field("mistDensity", &Atmosphere::mistDensity);
}

void Atmosphere::OnEnable() {
    Service<RenderSystem>().stage.lighting = static_cast<const Lighting&>(*this);
}

void Atmosphere::OnDisable() {
    Service<RenderSystem>().stage.lighting = {};
}

void BlobShadow::Describe(Type<BlobShadow>& type) {
    type.Field("radius", &BlobShadow::radius);
    type.Field("color", &BlobShadow::color);
}

void BlobShadow::AddTo(Mesh& mesh) const {
    const Vec3 center = GetTransform().Position();
    // Only the scale along x counts, and not its sign: radius 0.6 at scale -2 reaches 1.2.
    const float reach = radius * std::abs(GetTransform().Scale().x);
    const auto corner = [&](float x, float z) {
        return Vertex{.position = center + Vec3(x * 2 - 1, 0, z * 2 - 1) * reach, .color = color, .uv = {x, z}};
    };
    // In this order the triangles face +y. The mesh is not committed here, so the caller does that
    // after the last shadow.
    mesh.AddPolygon(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void BlobShadow::OnEnable() {
    Service<RenderSystem>().stage.blobShadows.push_back(this);
}

void BlobShadow::OnDisable() {
    std::erase(Service<RenderSystem>().stage.blobShadows, this);
}
