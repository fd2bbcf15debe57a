/*
 * Draws ImGui's finished triangles with its own shader program, straight onto the default
 * framebuffer. The constructor builds the program, the font texture and a vertex array that
 * remembers the vertex layout and the index buffer. Paint then uploads each draw list into the
 * same two buffers and issues a draw for each command with a visible clip rectangle. It leaves
 * blending on and depth testing and culling off, so drawing that follows must set what it needs.
 */
#include "engine/debug_gui/gui_painter.h"

#include <cstddef>

#include <epoxy/gl.h>
#include <imgui.h>

#include "engine/render/gpu/gpu_object.h"

namespace {

// Positions count from the top left, so y is turned over: on a screen of 800 by 600, (0, 0)
// becomes (-1, 1) and (800, 600) becomes (1, -1).
constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec2 fragmentUv;
out vec4 fragmentColor;
void main() {
    fragmentUv = uv;
    fragmentColor = color;
    gl_Position = vec4((position / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
uniform sampler2D font;
in vec2 fragmentUv;
in vec4 fragmentColor;
out vec4 result;
void main() { result = fragmentColor * texture(font, fragmentUv); })";

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader: it lives on while attached and goes when the program is deleted.
    glDeleteShader(shader);
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so color bytes from 0 to 255 reach the shader as 0 to
    // 1. The attribute keeps reading from the array buffer that is bound at this call.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(ImDrawVert), BufferOffset(offset));
}

}  // namespace

GuiPainter::GuiPainter(ImFontAtlas& font) : program(glCreateProgram()) {
    Attach(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    Attach(program, GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    glLinkProgram(program);

    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    font.GetTexDataAsRGBA32(&pixels, &width, &height);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter expects mipmaps. With only level 0 uploaded, the texture would count as
    // incomplete and the text would not show.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);

    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array records this binding, so it must be bound first, and Paint need not bind
    // the index buffer again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(ImDrawVert, pos));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(ImDrawVert, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(ImDrawVert, col));
    glBindVertexArray(0);
}

GuiPainter::~GuiPainter() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteTextures(1, &texture);
    glDeleteProgram(program);
}

void GuiPainter::Paint(const ImDrawData& data) const {
    const auto pixels = [&](float points) { return static_cast<GLint>(points * data.FramebufferScale.x); };
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, pixels(data.DisplaySize.x), pixels(data.DisplaySize.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that an opaque picture stays opaque: half coverage gives 0.5
    // + 1 * 0.5 = 1, where the color factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "screenSize"), data.DisplaySize.x, data.DisplaySize.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vertexArray);
    // Unlike the index buffer, this binding is not part of the vertex array, and the uploads below
    // go to whatever is bound.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);

    static_assert(sizeof(ImDrawIdx) == sizeof(GLushort));
    for (int index = 0; index < data.CmdListsCount; ++index) {
        const ImDrawList& list = *data.CmdLists[index];
        glBufferData(GL_ARRAY_BUFFER, list.VtxBuffer.size_in_bytes(), list.VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.IdxBuffer.size_in_bytes(), list.IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& command : list.CmdBuffer) {
            const ImVec4 clip = command.ClipRect;  // left, top, right, bottom
            // An empty area shows nothing, and glScissor rejects a negative width or height.
            if (clip.z <= clip.x || clip.w <= clip.y) continue;
            // The scissor box counts from the bottom: on a display 600 high, a clip from 100 to
            // 250 starts at 350 and is 150 high, before scaling to pixels.
            glScissor(pixels(clip.x), pixels(data.DisplaySize.y - clip.w), pixels(clip.z - clip.x),
                      pixels(clip.w - clip.y));
            // The command's offset counts indices and OpenGL wants bytes: index 6 lies at byte 12.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount), GL_UNSIGNED_SHORT,
                           BufferOffset(command.IdxOffset * sizeof(ImDrawIdx)));
        }
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
}
