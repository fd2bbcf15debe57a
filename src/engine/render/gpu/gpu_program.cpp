/*
 * Compiles one shader text twice, as vertex and as fragment stage, links the two and looks up the
 * uniforms. Use does so only when the keywords or the context have changed, and otherwise just
 * makes the program current. The outcome is remembered, so a faulty shader is logged once and not
 * tried again until one of them changes.
 */
#include "engine/render/gpu/gpu_program.h"

#include <array>

#include <epoxy/gl.h>

#include "engine/base/log.h"
#include "engine/render/gpu/device.h"
#include "engine/render/shader.h"

bool GpuProgram::Use(const Shader& shader, const std::vector<std::string>& keywords) {
    if (keywords != builtWith) {
        // Once released, the program has no context, so Create below returns true and a build
        // follows.
        program.Release();
        builtWith = keywords;
    }
    if (program.Create()) works = Build(shader);
    if (works) glUseProgram(program.Name());
    return works;
}

bool GpuProgram::Build(const Shader& shader) {
    std::string preamble = fmt::format("precision highp float;\n#define MAX_JOINTS {}\n", DrawCall::MAX_JOINTS);
    for (const std::string& keyword : builtWith) preamble += fmt::format("#define {}\n", keyword);

    std::array<char, 2048> complaint{};
    for (const GLenum kind : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        // The version has to come first. The line directive restarts the count, so messages give
        // lines of the shader's own text.
        const std::array pieces{"#version 300 es\n",
                                kind == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n", preamble.c_str(),
                                "#line 1\n", shader.Source().c_str()};
        const GLuint stage = glCreateShader(kind);
        glShaderSource(stage, pieces.size(), pieces.data(), nullptr);
        glCompileShader(stage);
        GLint compiled = GL_FALSE;
        glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
        if (!compiled) glGetShaderInfoLog(stage, complaint.size(), nullptr, complaint.data());
        glAttachShader(program.Name(), stage);
        // This only marks the stage for deletion; it lives on while attached to the program.
        glDeleteShader(stage);
    }
    glLinkProgram(program.Name());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    if (!linked) {
        if (!complaint[0]) glGetProgramInfoLog(program.Name(), complaint.size(), nullptr, complaint.data());
        Log::Error("[Shader] {} does not compile: {}", shader.File(), complaint.data());
        return false;
    }

    glUseProgram(program.Name());
    glUniform1i(glGetUniformLocation(program.Name(), "shadowMap"), SHADOW_MAP_UNIT);
    glUniform1i(glGetUniformLocation(program.Name(), "sceneDepth"), SCENE_DEPTH_UNIT);
    jointsLocation = glGetUniformLocation(program.Name(), "joints");
    locations.clear();
    for (const Shader::Property& property : shader.Properties()) {
        // A property the program does not use gives -1 and keeps its place, so that indices match
        // those of Properties.
        locations.push_back(glGetUniformLocation(program.Name(), property.name.c_str()));
    }
    return true;
}
