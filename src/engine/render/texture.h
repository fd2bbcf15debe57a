#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/data/content.h"
#include "engine/render/gpu/gpu_object.h"
#include "engine/render/image.h"

/// A picture to draw with. A file is decoded only when it is first drawn, but its size is known from the start.
class Texture {
public:
    static constexpr ResourceKind KIND{"resources", ".svg .png"};

    explicit Texture(const std::string& file);
    /// For pixels that code makes, and for a camera to draw into.
    explicit Texture(Image image);

    /// In pixels; for an SVG, the size that it gives itself.
    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return Vec2(width, height); }

    /// An SVG drawn afresh at no less than that multiple of its size, and kept. Any other texture gives itself.
    const Texture& AtScale(float scale) const;
    Image ToImage() const;
    /// The pixels of a texture that was made from an image, to change before the next drawing. Keep their size.
    Image& Edit();

private:
    friend class Device;

    Texture(const Texture& original, float scale);

    int width = 0;
    int height = 0;
    bool isVector = false;
    std::shared_ptr<const std::string> encoded;
    Image image;
    mutable std::map<int, std::unique_ptr<Texture>> scaled;
    mutable bool isEdited = false;
    mutable GpuTexture gpu;
};
