#pragma once

#include "engine/ui/image_widget.h"

class Camera;
class Material;
class Texture;

/// Shows a whole texture, or what a camera sees.
class Picture : public ImageWidget {
public:
    static void Describe(Type<Picture>& type);

    Vec2 NaturalSize() const override;
    void Arrange() override;
    void Draw(Painter& painter) override;

    Resource<Texture> texture;
    Rect uvRect{{0, 0}, {1, 1}};  // the part of the texture that is shown
    Resource<Material> material;  // for a shader of its own; it then needs no texture
    Ref<Camera> camera;           // draws into `texture`, which is kept at the widget's size on the screen
};
