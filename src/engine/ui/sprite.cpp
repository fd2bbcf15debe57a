/*
 * Draws one named drawing of an atlas as up to nine patches, and checks the names that templates
 * use. `Draw` looks the name up each time, gets the image from the painter's sheets at the
 * resolution it needs, and cuts both the widget and the image along the same borders.
 */
#include "engine/ui/sprite.h"

#include "engine/data/fault_list.h"
#include "engine/ui/painter.h"

void Sprite::Describe(Type<Sprite>& type) {
    type.Base<ImageWidget>();
    type.Field("atlas", &Sprite::atlas);
    type.Field("spriteName", &Sprite::spriteName);
}

void Sprite::CheckNames() {
    FaultList faults;
    for (const std::string& file : Service<Content>().List("ui")) {
        if (!file.ends_with(".xml")) continue;
        try {
            // The template's name is the file's without its ending: "shop.xml" loads "shop".
            const SceneObject& root = LoadTemplate(file.substr(0, file.rfind('.')));
            for (const Ref<Sprite>& sprite : root.GetComponentsInChildren<Sprite>(Search::IncludeInactive)) {
                if (!sprite->atlas || sprite->spriteName.empty() || sprite->atlas.Contains(sprite->spriteName))
                    continue;
                faults.Note(fmt::format("{}:1: the atlas of {} has no sprite \"{}\"", file, sprite->GetObject().Path(),
                                        sprite->spriteName));
            }
        } catch (const ContentError& error) {
            // A template that fails to load is noted like a wrong name, so the remaining files are
            // still checked.
            faults.Note(error.what());
        }
    }
    faults.ThrowIfAny();
}

Vec2 Sprite::NaturalSize() const {
    const AtlasSprite* sprite = atlas.Find(spriteName);
    return sprite ? sprite->size : Vec2();
}

void Sprite::Draw(Painter& painter) {
    const AtlasSprite* sprite = atlas.Find(spriteName);
    const Rect rect = DrawnRect();
    if (!sprite || !painter.CanSee(rect)) return;

    const Vec2 low(sprite->border.x, sprite->border.y);
    const Vec2 high(sprite->border.z, sprite->border.w);
    const bool isSliced = sprite->border != Vec4();
    const Vec2 stretch = rect.Size() / sprite->size;
    // A sliced sprite keeps its borders at their own size, so it is drawn unstretched. Otherwise
    // the larger stretch decides: 100 by 50 shown at 200 by 150 asks for 3.
    const Sheets::Entry& entry =
        painter.sheets.SpriteAt(*sprite, painter.Resolution(isSliced ? 1 : std::max(stretch.x, stretch.y)));
    if (!entry.texture) return;
    painter.SetTexture(entry.texture);

    // In a widget too small for them, the borders shrink.
    const Vec2 squeeze = rect.Size() / glm::max(low + high, rect.Size());
    // Borders of 30 and 30 in a width of 40 give a squeeze of 2/3, so each takes 20 and nothing is
    // left for the middle. With enough room the squeeze is 1.
    const std::array<Vec2, 4> lines{rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max};
    const Rect& uv = entry.uv;
    const Vec2 uvScale = uv.Size() / sprite->size;
    // These lines do not squeeze: a shrunken border still shows its whole part of the image.
    const std::array<Vec2, 4> uvLines{uv.min, uv.min + low * uvScale, uv.max - high * uvScale, uv.max};
    const Vec2 halfTexel = isSliced ? 0.5f / entry.texture->Size() : Vec2();
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cellOf = [&](const std::array<Vec2, 4>& grid) {
                return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            };
            // Without a border, the outer rows and columns are empty, and only the middle cell is
            // drawn.
            if (cellOf(lines).IsEmpty()) continue;
            // Stretching would smear the border's last texel far into the middle.
            const Vec2 inset = Vec2(column == 1, row == 1) * halfTexel;
            DrawPatch(painter, cellOf(lines), {cellOf(uvLines).min + inset, cellOf(uvLines).max - inset});
        }
    }
}
