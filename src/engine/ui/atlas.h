#pragma once

#include "engine/core.h"

/// One drawing of an atlas.
struct AtlasSprite {
    std::string svg;
    Vec2 size;    // layout pixels
    Vec4 border;  // left, bottom, right, top: the rim that keeps its size when the sprite is stretched
};

/// A handle on a folder of ui/atlases/, whose SVG files are its sprites. They are drawn and packed as they are first
/// shown, at the size they have on the screen.
class Atlas {
public:
    /// Throws when the folder has no sprites or one of them is faulty.
    static Atlas Load(std::string_view name);

    /// Null when there is no such sprite, and for an empty handle.
    const AtlasSprite* Find(std::string_view spriteName) const;
    bool Contains(std::string_view spriteName) const { return Find(spriteName) != nullptr; }

    explicit operator bool() const { return sprites != nullptr; }
    bool operator==(const Atlas&) const = default;

private:
    using Sprites = std::map<std::string, AtlasSprite, std::less<>>;
    struct Shelf;

    const Sprites* sprites = nullptr;  // kept as long as the world
};

void ReadValue(Atlas& atlas, const DataNode& node);
