#pragma once

#include <string>
#include <vector>

#include "engine/render/gpu/gpu_object.h"

class Shader;

/// What the graphics context holds of a shader.
class GpuProgram {
public:
    static constexpr int SHADOW_MAP_UNIT = 0;
    /// Above those that materials use: the fewest units a context may have is 16.
    static constexpr int SCENE_DEPTH_UNIT = 15;

    /// Makes it the current program, compiling it first if need be. False, with one logged error, if it is faulty.
    bool Use(const Shader& shader, const std::vector<std::string>& keywords);

    int jointsLocation = -1;
    std::vector<int> locations;  // of the shader's properties, in their order

private:
    bool Build(const Shader& shader);

    GpuObject program{GpuObject::Kind::Program};
    std::vector<std::string> builtWith;
    bool works = false;
};
