#pragma once

#include "engine/render/TextureStore.h"

#include <functional>
#include <vector>

namespace simmer {

struct Vertex {
    /// Premultiplied.
    struct Tint {
        std::uint8_t r, g, b, a;
    };

    Vec2 position;
    Vec2 coordinates;
    Tint tint;
};

/// The triangles a-b-c and a-c-d.
struct Quad {
    Vertex a, b, c, d;
};

/// Gathers quads and sends them to OpenGL ES 2 in as few draw calls as their textures and clips allow.
class Gpu {
public:
    enum class Stencil { Test, Raise, Lower };

    /// What one draw call draws.
    struct Batch {
        unsigned texture;
        Vec2 texel;
        std::vector<Quad> quads;
    };

    /// Starts on the current context, or on a hidden one. Null, with a log line, when there is no way to draw.
    static Gpu* get();
    explicit Gpu(unsigned program);

    /// Clears the bound framebuffer and makes its pixels the space of all positions.
    void beginFrame(Size pixels, Rgba background);
    void endFrame();

    /// Makes this the texture of the quads that follow. The slot holds until the next call.
    const TextureSlot& use(Texture& texture);
    Texture& whitePixel() { return *white_; }
    void add(const Quad& quad);
    void flush();

    void setScissor(Rect pixels);
    /// Quads reach only the pixels whose stencil value is `depth`, and colour them or change that value by one.
    void setStencil(Stencil mode, int depth);

    /// Of the last frame.
    int drawCalls() const { return drawCalls_; }
    /// Of the last frame: this thread's processor time inside the draw calls themselves. With a software renderer that
    /// is its vertex stage and the setting up and binning of triangles, the work that a graphics card would do.
    double drawCallSeconds() const { return drawCallSeconds_; }
    std::size_t textureBytes() const { return store_.bytesHeld(); }
    /// For measuring: the draw calls that `draw` makes.
    std::vector<Batch> record(const std::function<void()>& draw);

private:
    unsigned program_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    TextureStore store_;
    Ref<Texture> white_;
    Batch batch_{};
    std::vector<Batch>* recording_ = nullptr;
    std::uint64_t frame_ = 0;
    int drawCalls_ = 0;
    double drawCallSeconds_ = 0;
};

} // namespace simmer
