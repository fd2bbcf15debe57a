/*
 * Turns the shape elements of a model in content into one mesh, with a run of indices for each
 * material. ReadValue fills a Shapes, which models hold by shared pointer. GetMesh hands out that
 * shared mesh, or a copy of the model's own once a Dyes component has coloured it.
 */
#include "engine/render/model.h"

#include "engine/render/shapes/shape_builder.h"
#include "engine/render/shapes/shape_element.h"

namespace {

constexpr int MOST_MATERIALS = 8;

}  // namespace

void Dyes::Describe(Type<Dyes>& type) {
    type.Field("dye1", &Dyes::dye1);
    type.Field("dye2", &Dyes::dye2);
    type.Field("dye3", &Dyes::dye3);
    type.Field("dye4", &Dyes::dye4);
    type.Field("dye5", &Dyes::dye5);
    type.Field("dye6", &Dyes::dye6);
}

void Dyes::Apply(Mesh& mesh) const {
    const std::array<Color, COUNT + 1> colors{Color::WHITE, dye1, dye2, dye3, dye4, dye5, dye6};
    // Entry 0 is white and a used dye is set to 0, so a second Apply changes no colour. A number
    // outside 0 to 6 makes `at` throw.
    for (Vertex& vertex : mesh.vertices) vertex.color = vertex.color * colors.at(std::exchange(vertex.dye, 0));
    mesh.Commit();
}

void Model::Describe(Type<Model>& type) {
    type.Base<Renderer>();
    type.Field("static", &Model::isStatic);
    type.Field("shapes", &Model::shapes).Inline();
}

const Mesh& Model::GetMesh() const {
    static const Mesh nothing;
    if (!shapes) return nothing;
    // Once the copy exists it stays, so later changes to the Dyes do not reach this model.
    if (shapes->takesDye && !dyed) {
        if (const Ref<Dyes> dyes = GetComponentInParents<Dyes>()) dyes->Apply(dyed.emplace(shapes->mesh));
    }
    return dyed ? *dyed : shapes->mesh;
}

Bounds Model::WorldBounds() const {
    return shapes ? Transformed(shapes->mesh.LocalBounds(), GetTransform().Matrix()) : Bounds();
}

DrawCall Model::Prepare(const Camera&) {
    return {.mesh = &GetMesh(), .matrix = GetTransform().Matrix()};
}

void ReadValue(Model::Shapes& shapes, const DataNode& model) {
    std::vector<Mesh> byMaterial(1);
    uint32_t seed = 0;
    for (ShapeElement& element : ShapeElement(model).Children()) {
        const auto material = static_cast<size_t>(element.Count("material", 0, 0, MOST_MATERIALS - 1));
        byMaterial.resize(std::max(byMaterial.size(), material + 1));
        // Seeds run 101, 202 and so on, so a shape inserted in front shifts the seeds of those
        // after it.
        byMaterial[material].Append(BuildShape(element, seed += 101));
    }
    Mesh& mesh = shapes.mesh = std::move(byMaterial[0]);
    for (const Mesh& part : std::span(byMaterial).subspan(1)) {
        // An unused material keeps its place as an empty run: 300 indices of material 0, none of 1
        // and some of 2 give the starts 300 and 300.
        mesh.materialStarts.push_back(static_cast<uint32_t>(mesh.indices.size()));
        mesh.Append(part);
    }
    mesh.Commit();
    shapes.takesDye = std::ranges::any_of(mesh.vertices, &Vertex::dye);
}
