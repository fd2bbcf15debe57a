#pragma once

#include <cstddef>
#include <cstdint>

/// Owns one object of the graphics context. It may outlive the context or never meet one: it makes no graphics call
/// when it dies, but leaves the object for the next frame to delete. A copy starts out empty.
class GpuObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Sampler, Renderbuffer, Framebuffer, Program };

    explicit GpuObject(Kind kind) : kind(kind) {}
    GpuObject(const GpuObject& other) : kind(other.kind) {}
    GpuObject& operator=(const GpuObject& other);
    ~GpuObject() { Release(); }

    /// Makes the object unless the present context has it already; true when it did.
    bool Create();
    void Release();
    unsigned Name() const { return name; }

    static void DeleteReleased();
    /// Forgets every object, for the next drawing may happen in another context.
    static void AbandonAll();

private:
    Kind kind;
    unsigned name = 0;
    uint32_t context = 0;
};

/// Where the context's calls take a pointer into vertices or indices, they read it as an offset into the bound buffer.
inline const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): the API passes offsets so
}

/// What the graphics context holds of a mesh.
struct GpuMesh {
    GpuObject layout{GpuObject::Kind::VertexArray};
    GpuObject vertices{GpuObject::Kind::Buffer};
    GpuObject indices{GpuObject::Kind::Buffer};
    uint64_t version = 0;
    uint32_t indexCount = 0;
};

/// What it holds of a texture; all but the first only once a camera draws into it.
struct GpuTexture {
    GpuObject pixels{GpuObject::Kind::Texture};
    GpuObject framebuffer{GpuObject::Kind::Framebuffer};
    GpuObject depth{GpuObject::Kind::Renderbuffer};
    GpuObject sampleFramebuffer{GpuObject::Kind::Framebuffer};
    GpuObject sampleColor{GpuObject::Kind::Renderbuffer};
    GpuObject sampleDepth{GpuObject::Kind::Renderbuffer};
};
