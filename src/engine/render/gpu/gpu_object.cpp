/*
 * Makes graphics objects on demand and puts off their deletion. Each object remembers the number
 * of the context it was made in, and Create makes a new name only when that differs from the
 * present number. Release merely queues the name, and DeleteReleased later deletes what is queued,
 * so both it and Create need a current context.
 */
#include "engine/render/gpu/gpu_object.h"

#include <vector>

#include <epoxy/gl.h>

namespace {

struct ReleasedObject {
    GpuObject::Kind kind;
    GLuint name;
};

// Starts at 1, for 0 marks an object that holds nothing.
uint32_t presentContext = 1;
std::vector<ReleasedObject> released;

}  // namespace

GpuObject& GpuObject::operator=(const GpuObject& other) {
    if (this != &other) Release();
    return *this;
}

bool GpuObject::Create() {
    if (context == presentContext) return false;
    context = presentContext;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Sampler: glGenSamplers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    return true;
}

void GpuObject::Release() {
    // A name from an abandoned context is dropped, since the same number may now belong to another
    // object.
    if (context == presentContext) released.push_back({kind, name});
    context = 0;
    name = 0;
}

void GpuObject::DeleteReleased() {
    for (const auto& [kind, name] : released) {
        switch (kind) {
            case Kind::Buffer: glDeleteBuffers(1, &name); break;
            case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
            case Kind::Texture: glDeleteTextures(1, &name); break;
            case Kind::Sampler: glDeleteSamplers(1, &name); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
            case Kind::Program: glDeleteProgram(name); break;
        }
    }
    released.clear();
}

void GpuObject::AbandonAll() {
    ++presentContext;
    released.clear();
}
