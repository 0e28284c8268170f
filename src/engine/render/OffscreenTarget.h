#pragma once

#include "engine/Image.h"

namespace simmer {

/// While it lives, drawing goes to its pixels in place of the surface. The GPU must have been started.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    /// False when the GPU refused the size.
    bool isUsable() const;
    Image read() const;

private:
    int width_;
    int height_;
    int previous_ = 0;
    unsigned framebuffer_ = 0;
    unsigned colors_ = 0;
    unsigned stencil_ = 0;
};

} // namespace simmer
