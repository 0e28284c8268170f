#pragma once

#include "engine/render/Gpu.h"

namespace simmer::bench {

/// The least that a frame can cost: its quads ready-made, and all its pictures on one texture. It draws with the
/// program and the buffers that the engine's last frame has left bound.
class RawFrame {
public:
    /// The batches' textures must still be there.
    explicit RawFrame(const std::vector<Gpu::Batch>& batches);
    ~RawFrame();
    RawFrame(const RawFrame&) = delete;
    RawFrame& operator=(const RawFrame&) = delete;

    /// Clears the surface and makes one draw call.
    void draw() const;
    std::size_t quadCount() const { return quads_.size(); }

private:
    unsigned sheet_ = 0;
    std::vector<Quad> quads_;
};

} // namespace simmer::bench
