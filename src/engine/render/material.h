#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

class DataNode;

/// Values for the uniforms of shaders, by name.
class ShaderValues {
public:
    struct Value {
        int id = 0;
        Vec4 numbers;
        Resource<Texture> texture;

        bool operator==(const Value&) const = default;
    };

    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color value) { SetVector(name, value.ToVec4()); }
    void SetTexture(std::string_view name, Resource<Texture> texture);
    /// Null when it was never set. The id is the hash of the name.
    const Value* Find(int id) const;

    bool operator==(const ShaderValues&) const = default;

protected:
    Value& Slot(int id);

private:
    std::vector<Value> values;
};

/// A shader and values for it. It is a plain value: each renderer has its own, so changing one changes no other.
/// In content it is a shader's name and perhaps values: "unlit; _MainTex: effects/spark; _Color: gold 0.5".
class Material : public ShaderValues {
public:
    static constexpr std::string_view MAIN_COLOR = "_Color";
    static constexpr std::string_view MAIN_TEXTURE = "_MainTex";

    Material() = default;
    explicit Material(std::string_view shaderName) : shaderName(shaderName) {}

    const std::string& ShaderName() const { return shaderName; }
    const Shader& GetShader() const;
    /// The values stay. Throws when there is no such shader.
    void SetShader(std::string_view name);
    /// Whether its shader declares it.
    bool HasProperty(std::string_view name) const { return GetShader().FindProperty(name) != nullptr; }

    /// What was set, or else the shader's default.
    Vec4 GetVector(std::string_view name) const;
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name = MAIN_COLOR) const;

    using ShaderValues::SetColor;
    using ShaderValues::SetTexture;
    /// With an alpha below 1, even a solid shader is seen through.
    void SetColor(Color color) { SetColor(MAIN_COLOR, color); }
    void SetTexture(Resource<Texture> texture) { SetTexture(MAIN_TEXTURE, std::move(texture)); }

    /// Both are kept in the vector of the texture's name followed by "Tiling": scale in x and y, offset in z and w.
    void SetTextureOffset(std::string_view name, Vec2 offset);
    void SetTextureScale(std::string_view name, Vec2 scale);
    Vec2 GetTextureOffset(std::string_view name = MAIN_TEXTURE) const;
    Vec2 GetTextureScale(std::string_view name = MAIN_TEXTURE) const;
    /// Textures go on beyond their edges once the main one has been given an offset or a scale.
    bool RepeatsTexture() const;

    bool operator==(const Material& other) const {
        return shaderName == other.shaderName && ShaderValues::operator==(other);
    }

private:
    Vec4 Tiling(std::string_view name) const;

    std::string shaderName = "lit";
    mutable Resource<Shader> shader;  // loaded when first needed
};

void ReadValue(Material& material, const DataNode& node);
