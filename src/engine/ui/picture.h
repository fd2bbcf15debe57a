#pragma once

#include "engine/render/material.h"
#include "engine/ui/image_widget.h"

class Camera;

/// Shows a whole texture, or what a camera sees.
class Picture : public ImageWidget {
public:
    static void Describe(Type<Picture>& type);

    Vec2 NaturalSize() const override;
    void Arrange() override;
    void Draw(Painter& painter) override;

    Resource<Texture> texture;
    Rect uvRect{{0, 0}, {1, 1}};       // the part of the texture that is shown
    std::optional<Material> material;  // for a shader of its own; it then needs no texture
    Ref<Camera> camera;  // its target becomes `texture`, and is kept at the size the widget has on the screen
};
