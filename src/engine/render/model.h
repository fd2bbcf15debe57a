#pragma once

#include "engine/render/renderer.h"

/// The colours of the shapes that name a `dye`, in the models on and below its object. Each model takes them once.
class Dyes : public Component {
public:
    static constexpr int COUNT = 6;

    static void Describe(Type<Dyes>& type);

    void Apply(Mesh& mesh) const;

    Color dye1, dye2, dye3, dye4, dye5, dye6;
};

/// A mesh that is composed in content from coloured shapes; docs/content.md lists them.
class Model : public Renderer {
public:
    /// What is read from the shape elements, once for all copies of the component.
    struct Shapes {
        Mesh mesh;
        bool takesDye = false;
    };

    Model() : Renderer("lit") {}
    static void Describe(Type<Model>& type);

    /// In the object's own space. It can be read without a graphics context, and in a template.
    const Mesh& GetMesh() const;
    Bounds WorldBounds() const override;

    /// Scenery, which is merged with its neighbours and casts a shadow. One whose material changes leaves the merge
    /// by itself, and one that moves stops being static.
    bool isStatic = false;

private:
    DrawCall Prepare(const Camera& camera) override;

    std::shared_ptr<const Shapes> shapes;
    mutable std::optional<Mesh> dyed;
};

void ReadValue(Model::Shapes& shapes, const DataNode& model);
