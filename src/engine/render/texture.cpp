/*
 * Finds a picture's size from its file without decoding the pixels, which waits for ToImage.
 * Scaled copies of an SVG share its encoded text and are kept by scale step.
 */
#include "engine/render/texture.h"

#include "engine/core.h"
#include "engine/data/xml_file.h"

namespace {

constexpr float LONGEST_SIDE = 4096;
/// Scales are rounded up to steps of this many per doubling, so that a window being resized makes few copies.
constexpr float SCALE_STEPS = 4;

Vec2 SvgSize(const std::string& file) {
    const XmlFile document(file);
    const DataNode root = document.Root("svg");
    const std::optional<DataNode> viewBox = root.Attribute("viewBox");
    if (!viewBox || root.Attribute("width")) return {root.Get<float>("width"), root.Get<float>("height")};
    const auto box = viewBox->As<Vec4>();
    return {box.z, box.w};
}

Vec2 PngSize(std::string_view bytes) {
    // A PNG holds its width at byte 16 and its height at byte 20, highest byte first. Other data
    // gives a size of 0, which the constructor rejects.
    if (bytes.size() < 24 || !bytes.starts_with("\x89PNG")) return {};
    const auto numberAt = [&](size_t offset) {
        uint32_t number = 0;
        for (const char byte : bytes.substr(offset, 4)) number = number << 8 | static_cast<uint8_t>(byte);
        return number;
    };
    return Vec2(numberAt(16), numberAt(20));
}

}  // namespace

Texture::Texture(const std::string& file)
    : isVector(file.ends_with(".svg")), encoded(std::make_shared<std::string>(Service<Content>().Read(file))) {
    const Vec2 size = isVector ? SvgSize(file) : PngSize(*encoded);
    // Written as a negation so that a size that is not a number fails too.
    if (!(size.x >= 1 && size.y >= 1 && size.x <= LONGEST_SIDE && size.y <= LONGEST_SIDE)) {
        throw ContentError(file, 1, fmt::format("not a picture of 1 to {} pixels a side", LONGEST_SIDE));
    }
    width = CeilToInt(size.x);
    height = CeilToInt(size.y);
}

// Width and height are declared before the image, so they are read before it is moved from.
Texture::Texture(Image image) : width(image.width), height(image.height), image(std::move(image)) {}

Texture::Texture(const Texture& original, float scale)
    : width(CeilToInt(original.width * scale)),
      height(CeilToInt(original.height * scale)),
      isVector(true),
      encoded(original.encoded) {}

const Texture& Texture::AtScale(float scale) const {
    if (!isVector) return *this;
    const int largest = FloorToInt(std::log2(LONGEST_SIDE / std::max(width, height)) * SCALE_STEPS);
    // Scale 3 gives 6.34 steps, rounded up to 7, a copy at 2^(7/4) = 3.36. The 0.01 keeps rounding
    // errors from pushing an exact step up to the next.
    const int step = std::min(CeilToInt(std::log2(std::max(scale, 0.125f)) * SCALE_STEPS - 0.01f), largest);
    if (step == 0) return *this;
    std::unique_ptr<Texture>& copy = scaled[step];
    if (!copy) copy.reset(new Texture(*this, std::exp2(step / SCALE_STEPS)));
    return *copy;
}

Image Texture::ToImage() const {
    if (!encoded) return image;
    return isVector ? Image::FromSvg(*encoded, width, height) : Image::FromPng(*encoded);
}

Image& Texture::Edit() {
    isEdited = true;
    return image;
}
