/*
 * Decodes PNG and SVG into plain pixels and writes PNG files, by way of SDL surfaces. Surfaces and
 * streams go through Checked, which turns null into an exception, and then into an owner that
 * frees them even when a later step throws.
 */
#include "engine/render/image.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

template <class T>
T* Checked(T* made) {
    if (!made) throw std::runtime_error(SDL_GetError());
    return made;
}

Surface Own(SDL_Surface* surface) {
    return {Checked(surface), SDL_FreeSurface};
}

Stream Open(std::string_view bytes) {
    // The stream reads the bytes where they are, so they must outlive it. SDL makes no stream of
    // zero bytes, so empty input throws.
    return {Checked(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))), SDL_RWclose};
}

Image ToImage(const Surface& decoded) {
    const Surface surface = Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Image image(surface->w, surface->h);
    // Copied row by row, because a surface may pad its rows: the pitch can exceed four bytes times
    // the width.
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(image.Pixel(0, y),
                    static_cast<const char*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                    static_cast<size_t>(image.width) * 4);
    }
    return image;
}

}  // namespace

Image Image::FromPng(std::string_view bytes) {
    return ToImage(Own(IMG_LoadPNG_RW(Open(bytes).get())));
}

Image Image::FromSvg(std::string_view text, int width, int height) {
    return ToImage(Own(IMG_LoadSizedSVG_RW(Open(text).get(), width, height)));
}

void Image::SavePng(const std::string& file) const {
    // The surface borrows the pixels and does not free them.
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height,
                                                                   32, width * 4, SDL_PIXELFORMAT_RGBA32));
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

Color Image::ColorAt(int x, int y) const {
    const uint8_t* pixel = Pixel(x, y);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}
