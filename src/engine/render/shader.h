#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/data/content.h"
#include "engine/render/gpu/gpu_program.h"

/// A file of shaders/, with both stages in it. What it declares is known without a graphics context.
class Shader {
public:
    static constexpr ResourceKind KIND{"shaders", ".glsl"};

    /// `Fade` is see-through as one skin; `Alpha` blends every triangle.
    enum class Blend { Opaque, Fade, Alpha };

    /// A uniform that a material or a global value can set.
    struct Property {
        enum class Kind { Float, Vector, Texture };

        std::string name;
        int id = 0;
        Kind kind = Kind::Float;
        Vec4 fallback;
    };

    explicit Shader(const std::string& file);

    const std::string& File() const { return file; }
    const std::string& Source() const { return source; }
    const std::vector<Property>& Properties() const { return properties; }
    /// Null when it declares none of that name.
    const Property* FindProperty(std::string_view name) const;

    Blend blend = Blend::Opaque;
    bool twoSided = false;
    bool onTop = false;

private:
    friend class Device;

    void Include(const std::string& path, std::vector<std::string>& included);
    void ReadPragma(const std::vector<std::string_view>& words);
    void ReadUniform(std::string_view line);

    std::string file;
    std::string source;
    std::vector<Property> properties;
    mutable GpuProgram gpu;
};
