#pragma once

#include "engine/ui/atlas.h"
#include "engine/ui/image_widget.h"

/// Shows a drawing of an atlas, nine-sliced if it has a border. A name that the atlas lacks shows nothing.
class Sprite : public ImageWidget {
public:
    static void Describe(Type<Sprite>& type);

    /// Throws for each sprite in the templates of ui/ that names a drawing its atlas lacks.
    static void CheckNames();

    Vec2 NaturalSize() const override;
    void Draw(Painter& painter) override;

    Atlas atlas;
    std::string spriteName;
};
