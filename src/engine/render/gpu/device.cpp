/*
 * Carries out draw calls with OpenGL and creates its objects when they are first needed.
 * BeginFrame sets the state that holds for the whole frame; then a target is chosen, cleared and
 * given its frame values before Draw is called. Meshes and textures are uploaded when they are
 * bound, and again once they have changed. Colours are multiplied by their alpha throughout: in
 * uploads, in clears and in the blend function, which must stay in step. Much state stays as the
 * last call left it, so a method sets whatever it relies on.
 */
#include "engine/render/gpu/device.h"

#include <cstddef>
#include <cstring>

#include <epoxy/gl.h>

#include "engine/base/text.h"

namespace {

constexpr int SAMPLES = 4;

/// The context wants the bottom row first; and colours that are multiplied by their alpha filter without dark fringes.
std::vector<uint8_t> ForUpload(const Image& image) {
    std::vector<uint8_t> bytes(image.pixels.size());
    uint8_t* to = bytes.data();
    for (int y = image.height - 1; y >= 0; --y) {
        const uint8_t* from = image.Pixel(0, y);
        for (int x = 0; x < image.width; ++x, from += 4, to += 4) {
            // Adding 127 rounds to the nearest: 201 at alpha 128 is 100.9 and becomes 101, where
            // plain division would give 100.
            for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    return bytes;
}

// Applies to the texture bound to the active unit, so bind first.
void SetSampling(GLint minification) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The framebuffer must be bound already, as the new buffer is attached to the current one. With 0
// samples it is an ordinary buffer, without multisampling.
void Attach(GpuObject& buffer, GLenum attachment, GLenum format, int samples, const Texture& like) {
    buffer.Create();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, like.Width(), like.Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

/// True when it is new, and so needs its attachments.
bool BindFramebuffer(GpuObject& framebuffer) {
    const bool isNew = framebuffer.Create();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    return isNew;
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Locations count up from 0 in the order of this list, which the shaders' inputs must match. Each
// pointer remembers the vertex buffer bound at this moment, so that has to be bound before.
void DescribeVertex() {
    const std::pair<int, size_t> attributes[] = {{3, offsetof(Vertex, position)}, {3, offsetof(Vertex, normal)},
                                                 {4, offsetof(Vertex, color)},    {2, offsetof(Vertex, uv)},
                                                 {1, offsetof(Vertex, glow)},     {1, offsetof(Vertex, joint)}};
    for (GLuint location = 0; const auto& [size, offset] : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offset));
    }
}

}  // namespace

Device::Device(const ShaderValues& globals, const std::vector<std::string>& keywords)
    : globals(globals), keywords(keywords), white(Image(1, 1)) {
    // One white pixel stands in for a missing texture, since multiplying by white changes nothing.
    std::ranges::fill(white.Edit().pixels, 255);
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    isSoftware = Contains(driver, "llvmpipe") || Contains(driver, "softpipe") || Contains(driver, "SwiftShader");
}

Device::~Device() {
    GpuObject::AbandonAll();
}

void Device::BeginFrame() {
    GpuObject::DeleteReleased();
    statistics = {};
    // By default a sampler repeats and magnifies smoothly, but its minification expects mipmaps,
    // which not every texture here has.
    if (repeating.Create()) glSamplerParameteri(repeating.Name(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glFrontFace(GL_CW);
    // Equal depth must pass, or the second drawing in Draw would be hidden by the depth its first
    // has just laid down.
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_SCISSOR_TEST);
}

void Device::TargetScreen(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

void Device::TargetTexture(const Texture& texture, bool multisample) {
    GpuTexture& gpu = texture.gpu;
    // Binding creates the texture and gives it storage, without which it could not be attached
    // below. It uses the first unit that SetUniforms hands out, so the shadow map keeps its own.
    Bind(texture, GpuProgram::SHADOW_MAP_UNIT + 1);
    if (BindFramebuffer(gpu.framebuffer)) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.pixels.Name(), 0);
        Attach(gpu.depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, 0, texture);
    }
    // The sample framebuffer is bound last and so receives the drawing; without `multisample` the
    // condition stops early and the plain one stays bound.
    if (multisample && BindFramebuffer(gpu.sampleFramebuffer)) {
        Attach(gpu.sampleColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, SAMPLES, texture);
        Attach(gpu.sampleDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, SAMPLES, texture);
    }
    glViewport(0, 0, texture.Width(), texture.Height());
}

void Device::Resolve(const Texture& texture) {
    const int width = texture.Width(), height = texture.Height();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, texture.gpu.sampleFramebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, texture.gpu.framebuffer.Name());
    // Blitting from several samples to one merges them. Just the colour is carried over, and
    // reading and drawing stay bound to different framebuffers until the next target is chosen.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Device::TargetShadowMap(int size) {
    if (BindFramebuffer(shadowFramebuffer)) {
        shadowMap.Create();
        glActiveTexture(GL_TEXTURE0 + GpuProgram::SHADOW_MAP_UNIT);
        glBindTexture(GL_TEXTURE_2D, shadowMap.Name());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
        SetSampling(GL_LINEAR);
        // Sampling now returns the outcome of a depth comparison instead of a depth, and the
        // linear filter blends neighbouring outcomes into a softer edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap.Name(), 0);
    }
    glViewport(0, 0, size, size);
    Clear(std::nullopt);
}

void Device::CopyDepth(const Texture& texture, bool multisample) {
    const int width = texture.Width(), height = texture.Height();
    // Storage made by glTexStorage2D cannot be resized, so a picture of another size needs a new
    // texture, and a new framebuffer to hold it.
    if (sceneDepthSize != glm::ivec2(width, height)) {
        sceneDepth.Release();
        sceneDepthFramebuffer.Release();
        sceneDepthSize = {width, height};
    }
    glActiveTexture(GL_TEXTURE0 + GpuProgram::SCENE_DEPTH_UNIT);
    const bool isNew = sceneDepth.Create();
    glBindTexture(GL_TEXTURE_2D, sceneDepth.Name());
    if (isNew) {
        // Of the same format as the depth of the pictures, or the copy fails.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, width, height);
        SetSampling(GL_NEAREST);
        // Blended depths at an outline would belong to neither surface, so magnification is set
        // back from linear.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    if (BindFramebuffer(sceneDepthFramebuffer)) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, sceneDepth.Name(), 0);
    }
    const GpuObject& drawn = multisample ? texture.gpu.sampleFramebuffer : texture.gpu.framebuffer;
    // Just the reading side changes; the drawing side is still the scene depth's framebuffer,
    // bound above.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn.Name());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    // What follows must go on into the same picture, so its framebuffer is bound again for both.
    glBindFramebuffer(GL_FRAMEBUFFER, drawn.Name());
}

void Device::Clear(const std::optional<Color>& color) {
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    // Clearing obeys the depth mask, which a see-through drawing leaves off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Device::SetClip(const std::optional<Rect>& clip) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    // The edges are rounded, not the width, so clips that share an edge leave no gap. From 10.4 to
    // 20.6 gives left 10 and width 21 - 10 = 11. A negative width would be an error, hence the
    // floor of 0.
    const int left = RoundToInt(clip->min.x), bottom = RoundToInt(clip->min.y);
    glScissor(left, bottom, std::max(RoundToInt(clip->max.x) - left, 0), std::max(RoundToInt(clip->max.y) - bottom, 0));
}

void Device::SetFrame(const FrameValues& values) {
    frameValues.Create();
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameValues.Name());
    // Specifying the buffer afresh lets draws already issued keep the values they were given.
    glBufferData(GL_UNIFORM_BUFFER, sizeof values, &values, GL_STREAM_DRAW);
}

void Device::Draw(const DrawCall& call) {
    const Shader& shader = call.material->GetShader();
    if (call.mesh->indices.empty() || !shader.gpu.Use(shader, keywords)) return;
    Bind(*call.mesh);
    // Checked after Bind, which sets the uploaded count. It also keeps the unsigned subtraction
    // below from wrapping round.
    if (call.firstIndex >= call.mesh->gpu.indexCount) return;
    SetUniforms(shader.gpu, call);

    const bool transparent = call.IsTransparent();
    const bool onTop = shader.onTop || call.onTop;
    // Shapes drawn on top may wind either way, so neither side is culled.
    Switch(GL_CULL_FACE, !shader.twoSided && !call.onTop);
    Switch(GL_DEPTH_TEST, !onTop);
    Switch(GL_BLEND, transparent);
    // A mirroring matrix turns the winding of every triangle round, so the other side has to be
    // culled.
    glCullFace(IsMirroring(call.matrix) ? GL_FRONT : GL_BACK);

    // The default count means all the rest: from index 90 of 120 it comes to 30.
    const auto count = static_cast<int>(std::min(call.indexCount, call.mesh->gpu.indexCount - call.firstIndex));
    const auto drawTriangles = [&](bool writeDepth) {
        glDepthMask(writeDepth);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, BufferOffset(call.firstIndex * sizeof(uint32_t)));
        ++statistics.drawCalls;
        statistics.triangles += count / 3;
    };
    // Applies for instance to an opaque shader faded by its tint. The mesh is drawn twice, first
    // into the depth alone, and then just its nearest surface passes the test. Both drawings count
    // in the statistics.
    if (transparent && shader.blend != Shader::Blend::Alpha && !onTop) {
        // Depth goes first, or a fading model would show its insides.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        drawTriangles(true);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    drawTriangles(!transparent);
}

Image Device::ReadScreen(int width, int height) {
    Image upsideDown(width, height), image(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.pixels.data());
    // OpenGL reads the bottom row first, while an Image starts with the top one.
    for (int y = 0; y < height; ++y)
        std::memcpy(image.Pixel(0, y), upsideDown.Pixel(0, height - 1 - y), static_cast<size_t>(width) * 4);
    // Blending can leave any alpha on the screen; the returned image is made opaque.
    for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

void Device::Bind(const Mesh& mesh) {
    GpuMesh& gpu = mesh.gpu;
    const bool isNew = gpu.layout.Create();
    glBindVertexArray(gpu.layout.Name());
    // The version tells whether the mesh was committed again since its last upload. One that was
    // is taken to change often, and so is uploaded as a stream from then on.
    if (!isNew && gpu.version == mesh.version) return;

    gpu.vertices.Create();
    gpu.indices.Create();
    const GLenum usage = isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices).size_bytes(), mesh.vertices.data(), usage);
    // The layout remembers this binding, so it must be bound first, and Draw then needs to bind
    // nothing more.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(), usage);
    if (isNew) DescribeVertex();
    gpu.version = mesh.version;
    gpu.indexCount = static_cast<uint32_t>(mesh.indices.size());
}

void Device::Bind(const Texture& texture, int unit) {
    const bool isNew = texture.gpu.pixels.Create();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.gpu.pixels.Name());
    if (!isNew && !texture.isEdited) return;

    texture.isEdited = false;
    const Image image = texture.ToImage();
    const std::vector<uint8_t> bytes = ForUpload(image);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    // Encoded textures alone get mipmaps; with a mipmap filter, one without them would be
    // incomplete and could not be sampled properly.
    SetSampling(texture.encoded ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (texture.encoded) glGenerateMipmap(GL_TEXTURE_2D);
}

void Device::SetUniforms(const GpuProgram& program, const DrawCall& call) {
    // A mesh without joints is drawn as if it had a single one, the call's matrix.
    const std::span<const Mat4> joints = call.joints.empty() ? std::span(&call.matrix, 1) : call.joints;
    glUniformMatrix4fv(program.jointsLocation, static_cast<GLsizei>(joints.size()), GL_FALSE, &joints[0][0].x);

    int unit = GpuProgram::SHADOW_MAP_UNIT;
    for (size_t i = 0; const Shader::Property& property : call.material->GetShader().Properties()) {
        // The index moves on even when the property is skipped, as locations run parallel to the
        // properties. A negative one means the program does not use it.
        const GLint location = program.locations[i++];
        if (location < 0) continue;
        // The material's own value wins over the global one, and the shader's fallback comes last.
        const ShaderValues::Value* given = call.material->Find(property.id);
        if (!given) given = globals.Find(property.id);
        Vec4 value = given ? given->numbers : property.fallback;
        if (property.id == HashName(Material::MAIN_COLOR)) value *= call.tint.ToVec4();

        switch (property.kind) {
            case Shader::Property::Kind::Float: glUniform1f(location, value.x); break;
            case Shader::Property::Kind::Vector: glUniform4fv(location, 1, &value.x); break;
            case Shader::Property::Kind::Texture: {
                const Texture* texture = given ? given->texture.Get() : nullptr;
                if (call.texture && property.id == HashName(Material::MAIN_TEXTURE)) texture = call.texture;
                Bind(texture ? *texture : white, ++unit);
                glUniform1i(location, unit);
                // A sampler overrules the clamping set on the texture itself. Binding 0 matters as
                // much, since the unit may still hold the sampler of an earlier draw.
                glBindSampler(unit, call.material->RepeatsTexture() ? repeating.Name() : 0);
                break;
            }
        }
    }
}
