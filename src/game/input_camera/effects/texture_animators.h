#pragma once

#include "engine/core.h"

class ClipPlayer;
class Renderer;

/// Scrolls the texture and the normal map of its renderer's material at a steady rate from the start of the game.
class TextureScrollerComponent : public Component {
public:
    static constexpr std::string_view MAIN_TEXTURE_STRING = "_MainTex";
    static constexpr std::string_view NORMAL_MAP_STRING = "_BumpMap";

    static void Describe(Type<TextureScrollerComponent>& type);

    float xSpeed = 0;  // texture widths per second
    float ySpeed = 0;
    bool useNormalMap = false;  // not read: both maps always scroll

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Renderer> ownRenderer;
};

/// Scrolls the main texture of its renderer's material downwards, as falling water does.
class AnimationScrollTexture : public Component {
public:
    static void Describe(Type<AnimationScrollTexture>& type);

    float Speed = 0.25f;  // texture heights per second

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    Ref<Renderer> ownRenderer;
};

/// Shows one cell of a grid of pictures after the other, left to right and rows from the top.
class AnimatedTexture : public Component {
public:
    static void Describe(Type<AnimatedTexture>& type);

    int uvAnimationTileX = 24;  // columns
    int uvAnimationTileY = 1;   // rows
    float framesPerSecond = 10;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Renderer> ownRenderer;
};

/// The same flip-book, for the smaller sheets of effects.
class AnimationSpriteSheet : public Component {
public:
    static void Describe(Type<AnimationSpriteSheet>& type);

    int uvX = 4;  // columns
    int uvY = 2;  // rows
    float fps = 24;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Renderer> ownRenderer;
};

/// Keeps the clip player of its object playing.
class AnimationSpin : public Component {
public:
    static void Describe(Type<AnimationSpin>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<ClipPlayer> player;
};
