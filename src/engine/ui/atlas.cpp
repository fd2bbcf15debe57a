/*
 * Loads folders of SVG files as named sprites and hands out light handles on them. The first Load
 * of a name reads its folder and stores the sprites in a service of the world; later ones find
 * them there. Handles point into that store, so they must not outlive the world.
 */
#include "engine/ui/atlas.h"

#include "engine/data/xml_file.h"

namespace {

constexpr std::string_view EXTENSION = ".svg";

AtlasSprite ReadSprite(const std::string& file) {
    const XmlFile document(file);
    const DataNode root = document.Root("svg");
    const AtlasSprite sprite{Service<Content>().Read(file),
                             {root.Get<float>("width"), root.Get<float>("height")},
                             root.Get("data-border", Vec4())};
    // Borders of 10 left and 10 right need a width above 20; exactly 20 fails as well.
    if (sprite.border.x + sprite.border.z >= sprite.size.x || sprite.border.y + sprite.border.w >= sprite.size.y) {
        root.Fail("the size leaves nothing inside the border");
    }
    return sprite;
}

}  // namespace

/// The atlases that have been loaded. A service.
struct Atlas::Shelf {
    std::map<std::string, Sprites, std::less<>> atlases;
};

Atlas Atlas::Load(std::string_view name) {
    auto& atlases = Service<Shelf>().atlases;
    auto found = atlases.find(name);
    if (found == atlases.end()) {
        const std::string folder = fmt::format("ui/atlases/{}", name);
        Sprites sprites;
        for (const std::string& file : Service<Content>().List(folder)) {
            if (!file.ends_with(EXTENSION)) continue;
            // Skips the folder and its slash, then drops the extension:
            // "ui/atlases/icons/star.svg" becomes "star".
            const size_t nameStart = folder.size() + 1;
            sprites.emplace(file.substr(nameStart, file.size() - nameStart - EXTENSION.size()), ReadSprite(file));
        }
        if (sprites.empty()) throw std::runtime_error(fmt::format("there is no atlas \"{}\"", name));
        // Stored only once every sprite has been read, so a load that throws leaves no partial
        // atlas behind.
        found = atlases.emplace(name, std::move(sprites)).first;
    }
    Atlas atlas;
    // A map does not move its elements when others are added, so this pointer survives later
    // loads.
    atlas.sprites = &found->second;
    return atlas;
}

const AtlasSprite* Atlas::Find(std::string_view spriteName) const {
    if (!sprites) return nullptr;
    const auto found = sprites->find(spriteName);
    return found == sprites->end() ? nullptr : &found->second;
}

void ReadValue(Atlas& atlas, const DataNode& node) {
    // Empty text and "none" both give an empty handle, on which Find returns null.
    atlas = node.Text().empty() || node.Text() == "none" ? Atlas() : Atlas::Load(node.Text());
}
