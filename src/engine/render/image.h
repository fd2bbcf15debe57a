#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

/// Pixels in memory: four bytes each (red, green, blue, opacity), the top row first.
struct Image {
    Image() = default;
    /// Transparent black.
    Image(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height * 4) {}

    /// From the bytes of a PNG file. Throws std::runtime_error with the reason, as the next two do.
    static Image FromPng(std::string_view bytes);
    /// Draws the picture as large as fits the size without stretching it.
    static Image FromSvg(std::string_view text, int width, int height);
    void SavePng(const std::string& file) const;

    uint8_t* Pixel(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* Pixel(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    Color ColorAt(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};
