/*
 * Animates materials by moving texture offsets, and keeps one clip player running. The scrollers
 * and flip-books work out their state from the game clock instead of adding up steps, so
 * components with equal settings stay in step whenever they were created. Both flip-books share
 * ShowFrame and differ in their fields alone. The texture components need a renderer on their own
 * object, which they look up at creation and use unchecked.
 */
#include "game/input_camera/effects/texture_animators.h"

#include "engine/animation/clip_player.h"
#include "engine/render/renderer.h"

namespace {

/// Frames of `columns` by `rows` cells, the first at the top left, at `rate` frames per second of game time.
void ShowFrame(Renderer& renderer, int columns, int rows, float rate) {
    // An empty grid would make the remainder and the divisions below divide by zero.
    if (columns <= 0 || rows <= 0) throw std::invalid_argument(fmt::format("a sheet of {} by {} cells", columns, rows));
    // With 4 columns, 2 rows and 24 frames per second, 0.5 seconds gives 12 % 8 = 4, which is
    // column 0 of row 1.
    const int index = TruncateToInt(Time::Now() * rate) % (columns * rows);
    const float column = static_cast<float>(index % columns), row = static_cast<float>(index / columns);
    const Vec2 size(1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows));
    Material& material = renderer.GetMaterial();
    material.SetTextureScale(Material::MAIN_TEXTURE, size);
    // Offsets count from the bottom while rows count from the top, hence the subtraction: with 2
    // rows, row 0 lies at 0.5 and row 1 at 0.
    material.SetTextureOffset(Material::MAIN_TEXTURE, {column * size.x, 1 - size.y - row * size.y});
}

}  // namespace

void TextureScrollerComponent::Describe(Type<TextureScrollerComponent>& type) {
    type.Field("xSpeed", &TextureScrollerComponent::xSpeed);
    type.Field("ySpeed", &TextureScrollerComponent::ySpeed);
    type.Field("useNormalMap", &TextureScrollerComponent::useNormalMap);
}

void TextureScrollerComponent::OnCreate() {
    ownRenderer = GetComponent<Renderer>();
}

void TextureScrollerComponent::OnFrame() {
    const float time = Time::Now();
    const Vec2 offset(time * xSpeed, time * ySpeed);
    Material& material = ownRenderer->GetMaterial();
    // Both maps get the same offset, so the relief stays aligned with the picture.
    material.SetTextureOffset(MAIN_TEXTURE_STRING, offset);
    material.SetTextureOffset(NORMAL_MAP_STRING, offset);
}

void AnimationScrollTexture::Describe(Type<AnimationScrollTexture>& type) {
    type.Field("Speed", &AnimationScrollTexture::Speed);
}

void AnimationScrollTexture::OnCreate() {
    ownRenderer = GetComponent<Renderer>();
}

void AnimationScrollTexture::OnPhysicsStep() {
    // At the default speed the offset is -0.5 after 2 seconds.
    ownRenderer->GetMaterial().SetTextureOffset(Material::MAIN_TEXTURE, {0, -Time::Now() * Speed});
}

void AnimatedTexture::Describe(Type<AnimatedTexture>& type) {
    type.Field("uvAnimationTileX", &AnimatedTexture::uvAnimationTileX);
    type.Field("uvAnimationTileY", &AnimatedTexture::uvAnimationTileY);
    type.Field("framesPerSecond", &AnimatedTexture::framesPerSecond);
}

void AnimatedTexture::OnCreate() {
    ownRenderer = GetComponent<Renderer>();
}

void AnimatedTexture::OnFrame() {
    ShowFrame(*ownRenderer, uvAnimationTileX, uvAnimationTileY, framesPerSecond);
}

void AnimationSpriteSheet::Describe(Type<AnimationSpriteSheet>& type) {
    type.Field("uvX", &AnimationSpriteSheet::uvX);
    type.Field("uvY", &AnimationSpriteSheet::uvY);
    type.Field("fps", &AnimationSpriteSheet::fps);
}

void AnimationSpriteSheet::OnCreate() {
    ownRenderer = GetComponent<Renderer>();
}

void AnimationSpriteSheet::OnFrame() {
    ShowFrame(*ownRenderer, uvX, uvY, fps);
}

void AnimationSpin::Describe(Type<AnimationSpin>&) {}

void AnimationSpin::OnCreate() {
    player = GetComponent<ClipPlayer>();
}

void AnimationSpin::OnFrame() {
    // Asking in each frame spares the component from watching for the clip's end.
    player->Play();
}
