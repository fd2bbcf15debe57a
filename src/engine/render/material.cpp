/*
 * Keeps shader values by the hash of their names and reads materials from text. Setters go through
 * Slot, which finds or adds an entry; getters use Find and turn to the shader's default, or a
 * fixed one, when nothing was set. The tiling of a texture is an ordinary entry under a derived
 * name, so it is compared and copied with the rest.
 */
#include "engine/render/material.h"

#include "engine/core.h"

namespace {

// "_MainTex" gives the hash of "_MainTexTiling". The buffer holds 64 characters, so names of up to
// 58 fit with the suffix.
int TilingId(std::string_view textureName) {
    std::array<char, 64> name{};
    const auto written = fmt::format_to_n(name.data(), name.size(), "{}Tiling", textureName);
    return HashName({name.data(), written.out});
}

}  // namespace

void ShaderValues::SetVector(std::string_view name, Vec4 value) {
    Slot(HashName(name)).numbers = value;
}

void ShaderValues::SetTexture(std::string_view name, Resource<Texture> texture) {
    Slot(HashName(name)).texture = std::move(texture);
}

const ShaderValues::Value* ShaderValues::Find(int id) const {
    const auto found = std::ranges::find(values, id, &Value::id);
    return found != values.end() ? &*found : nullptr;
}

// Entries stay sorted by id, so two sets filled in different orders still compare equal. Adding
// one may move the others: a pointer from Find or a reference from here lasts only until the next
// addition.
ShaderValues::Value& ShaderValues::Slot(int id) {
    const auto place = std::ranges::lower_bound(values, id, {}, &Value::id);
    return place != values.end() && place->id == id ? *place : *values.insert(place, {.id = id});
}

const Shader& Material::GetShader() const {
    if (!shader) shader = Resource<Shader>::Load(shaderName);
    return *shader;
}

void Material::SetShader(std::string_view name) {
    // If loading throws, the old shader and its name both remain.
    shader = Resource<Shader>::Load(name);
    shaderName = shader.Name();
}

Vec4 Material::GetVector(std::string_view name) const {
    if (const Value* value = Find(HashName(name))) return value->numbers;
    const Shader::Property* property = GetShader().FindProperty(name);
    return property ? property->fallback : Vec4();
}

Color Material::GetColor(std::string_view name) const {
    // A colour neither set nor declared is white, where GetVector would return an empty vector.
    if (!Find(HashName(name)) && !HasProperty(name)) return Color::WHITE;
    const Vec4 channels = GetVector(name);
    return {channels.x, channels.y, channels.z, channels.w};
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
    // Read before Slot adds the entry, for once it exists Tiling no longer falls back to a scale
    // of 1. A first offset of (0.5, 0) is stored as (1, 1, 0.5, 0).
    const Vec4 tiling(GetTextureScale(name), offset);
    Slot(TilingId(name)).numbers = tiling;
}

void Material::SetTextureScale(std::string_view name, Vec2 scale) {
    const Vec4 tiling(scale, GetTextureOffset(name));
    Slot(TilingId(name)).numbers = tiling;
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
    const Vec4 tiling = Tiling(name);
    return {tiling.z, tiling.w};
}

Vec2 Material::GetTextureScale(std::string_view name) const {
    return Vec2(Tiling(name));
}

bool Material::RepeatsTexture() const {
    static const int id = TilingId(MAIN_TEXTURE);
    // That the entry exists is enough, so even setting a scale of 1 turns repetition on.
    return Find(id) != nullptr;
}

Vec4 Material::Tiling(std::string_view name) const {
    const Value* value = Find(TilingId(name));
    return value ? value->numbers : Vec4(1, 1, 0, 0);
}

void ReadValue(Material& material, const DataNode& node) {
    const std::vector<std::string_view> pieces = SplitList(node.Text(), ';');
    if (pieces.empty()) node.Fail("a material starts with the name of its shader");
    // Clears what the material held, so that no value from before survives the reading.
    material = {};
    material.SetShader(pieces[0]);
    for (const std::string_view piece : std::span(pieces).subspan(1)) {
        const std::vector<std::string_view> sides = SplitList(piece, ':');
        const Shader::Property* property = sides.size() == 2 ? material.GetShader().FindProperty(sides[0]) : nullptr;
        // The lines below use the property and the second side, so they rely on Fail not
        // returning.
        if (!property) node.Fail("\"{}\" sets no property of the shader {}", piece, pieces[0]);
        const DataNode value = node.WithText(sides[1]);
        // The kind the shader declares decides how the text is read; a vector is written as a
        // colour.
        switch (property->kind) {
            case Shader::Property::Kind::Float: material.SetFloat(sides[0], value.As<float>()); break;
            case Shader::Property::Kind::Vector: material.SetColor(sides[0], value.As<Color>()); break;
            case Shader::Property::Kind::Texture: material.SetTexture(sides[0], value.As<Resource<Texture>>()); break;
        }
    }
}
