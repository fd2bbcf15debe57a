/*
 * Draws a texture at a resolution that suits its size on the screen, or the target of a camera
 * that `Arrange` keeps matched to the widget.
 */
#include "engine/ui/picture.h"

#include "engine/render/camera.h"
#include "engine/ui/painter.h"
#include "engine/ui/ui_root.h"

void Picture::Describe(Type<Picture>& type) {
    type.Base<ImageWidget>();
    type.Field("texture", &Picture::texture);
    type.Field("uvRect", &Picture::uvRect);
    type.Field("material", &Picture::material);
    type.Field("camera", &Picture::camera);
}

Vec2 Picture::NaturalSize() const {
    return texture && !camera ? texture->Size() * glm::abs(uvRect.Size()) : Vec2();
}

void Picture::Arrange() {
    ImageWidget::Arrange();
    if (!camera) return;
    camera->targetSize = glm::max(glm::round(Size() * UiRoot::PixelScale()), Vec2(1));
    // The target is looked up at each arrangement, so a replaced one is picked up here.
    if (texture != camera->Target()) texture = camera->Target();
}

void Picture::Draw(Painter& painter) {
    const Rect rect = DrawnRect();
    if ((!texture && !material) || !painter.CanSee(rect)) return;

    const Texture* shown = texture.Get();
    // A natural size above zero implies a texture and no camera. A texture drawn at twice its
    // natural size asks for twice the resolution.
    if (const Vec2 natural = NaturalSize(); natural.x > 0 && natural.y > 0) {
        const Vec2 stretch = rect.Size() / natural;
        shown = &texture->AtScale(painter.Resolution() * std::max(stretch.x, stretch.y));
    }
    painter.SetTexture(shown, material ? &*material : nullptr);
    DrawPatch(painter, rect, uvRect);
}
