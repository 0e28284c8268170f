/*
 * Redirects drawing into a texture with its own stencil buffer and reads the result back as an
 * upright, unpremultiplied image. Construction binds the framebuffer and destruction restores the
 * one before, so nested targets must end in reverse order. isUsable and read work on whatever
 * framebuffer is bound at the time, so call them while this target is the bound one.
 */
#include "engine/render/OffscreenTarget.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace simmer {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height)
{
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);

    glGenTextures(1, &colors_);
    glBindTexture(GL_TEXTURE_2D, colors_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors_, 0);

    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
}

OffscreenTarget::~OffscreenTarget()
{
    glBindFramebuffer(GL_FRAMEBUFFER, previous_);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
    glDeleteTextures(1, &colors_);
}

bool OffscreenTarget::isUsable() const
{
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

Image OffscreenTarget::read() const
{
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{width_} * Image::kChannels;
    Image image{width_, height_, Bytes(rowBytes * height_)};
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL's rows run from the bottom.
    const auto row = [&](int y) { return image.pixels.data() + rowBytes * y; };
    // Stops at the middle: with 5 rows, 0 swaps with 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < height_ / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(height_ - 1 - y));
    // Gpu blends premultiplied colours, so the pixels come back multiplied by their alpha.
    unpremultiply(image.pixels);
    return image;
}

} // namespace simmer
