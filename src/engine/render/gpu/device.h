#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/draw_call.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

/// The block "Frame" of the shaders, member for member.
struct FrameValues {
    Mat4 worldToClip;
    Mat4 worldToShadow;
    Vec4 eye;
    Vec4 viewPlane;
    Vec4 toSun;
    Vec4 sunColor;
    Vec4 skyAmbient;
    Vec4 groundAmbient;
    Vec4 fogColor;
    Vec4 fogRange{0, 0, 1, 0};
    Vec4 depthRange;  // near and far plane; z is 1 while `sceneDepth` holds the depth of what is solid
};

/// The only class that speaks to the graphics context. It uploads meshes, textures and shaders as they are first used.
class Device {
public:
    /// A context must be current. `globals` and `keywords` are read at every draw.
    Device(const ShaderValues& globals, const std::vector<std::string>& keywords);
    ~Device();

    /// Whether the processor does the drawing.
    bool IsSoftware() const { return isSoftware; }
    const DrawStatistics& Statistics() const { return statistics; }

    void BeginFrame();
    void TargetScreen(int width, int height);
    /// With `multisample`, the texture gets the picture only at Resolve.
    void TargetTexture(const Texture& texture, bool multisample);
    void Resolve(const Texture& texture);
    /// Clears it too.
    void TargetShadowMap(int size);
    /// Copies the depth drawn so far into the texture to `sceneDepth`, for shaders that see through to it. Drawing
    /// then goes on into the texture.
    void CopyDepth(const Texture& texture, bool multisample);

    /// Depth always, and colour when one is given.
    void Clear(const std::optional<Color>& color);
    /// In pixels from the lower left.
    void SetClip(const std::optional<Rect>& clip);
    void SetFrame(const FrameValues& values);
    void Draw(const DrawCall& call);
    Image ReadScreen(int width, int height);

private:
    void Bind(const Mesh& mesh);
    void Bind(const Texture& texture, int unit);
    void SetUniforms(const GpuProgram& program, const DrawCall& call);

    const ShaderValues& globals;
    const std::vector<std::string>& keywords;
    bool isSoftware = false;
    DrawStatistics statistics;
    Texture white;
    GpuObject frameValues{GpuObject::Kind::Buffer};
    GpuObject repeating{GpuObject::Kind::Sampler};
    GpuObject shadowMap{GpuObject::Kind::Texture};
    GpuObject shadowFramebuffer{GpuObject::Kind::Framebuffer};
    GpuObject sceneDepth{GpuObject::Kind::Texture};
    GpuObject sceneDepthFramebuffer{GpuObject::Kind::Framebuffer};
    glm::ivec2 sceneDepthSize{0};
};
