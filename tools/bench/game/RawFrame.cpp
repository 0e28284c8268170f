/*
 * Replays a recorded frame as one draw call. The constructor copies the textures of the batches
 * onto a single sheet, stacked along y, and rewrites the quads' texture coordinates to match; draw
 * then sends all quads in their recorded order, so that overlaps blend alike. Program, vertex
 * layout and index buffer are not set here: the engine must have drawn before, and its state must
 * still be bound.
 */
#include "bench/game/RawFrame.h"

#include "bench/window/PlainWindow.h"

#include <GLES2/gl2.h>

namespace simmer::bench {
namespace {

constexpr int kIndicesPerQuad = 6;

// Indices of 16 bits reach 65,536 vertices, which makes 16,384 quads the most for one call.
void drawQuads(GLuint texture, std::span<const Quad> quads)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<int>(quads.size()) * kIndicesPerQuad, GL_UNSIGNED_SHORT, nullptr);
}

GLuint makeSheet(Size size)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default filter wants mipmaps, and without them the sheet would sample as black. OpenGL
    // ES 2 also asks for clamping when a side is not a power of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<int>(size.width), static_cast<int>(size.height), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    return name;
}

/// By drawing, since OpenGL ES does not copy between formats.
void copyOnto(GLuint sheet, const std::map<GLuint, Rect>& places)
{
    constexpr Vertex::Tint kPlain{255, 255, 255, 255};
    constexpr Quad kWholeViewport{{{0, 0}, {0, 0}, kPlain},
                                  {{kWindowWidth, 0}, {1, 0}, kPlain},
                                  {{kWindowWidth, kWindowHeight}, {1, 1}, kPlain},
                                  {{0, kWindowHeight}, {0, 1}, kPlain}};
    GLuint target = 0;
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sheet, 0);
    glDisable(GL_SCISSOR_TEST);
    // Blending would mix translucent texels with the sheet's undefined contents.
    glDisable(GL_BLEND);
    for (const auto& [texture, place] : places) {
        glViewport(0, static_cast<int>(place.y), static_cast<int>(place.width), static_cast<int>(place.height));
        drawQuads(texture, {&kWholeViewport, 1});
    }
    glEnable(GL_BLEND);
    glViewport(0, 0, kWindowWidth, kWindowHeight);
    // Deleting the bound framebuffer also binds the default one again.
    glDeleteFramebuffers(1, &target);
}

} // namespace

RawFrame::RawFrame(const std::vector<Gpu::Batch>& batches)
{
    std::map<GLuint, Rect> places;
    Size size;
    for (const Gpu::Batch& batch : batches) {
        const Size pixels{std::round(1 / batch.texel.x), std::round(1 / batch.texel.y)};
        // A texture that is already placed takes no more room. One of 1024 by 1024 and then one of
        // 512 by 256 give a sheet of 1024 by 1280, with the second at y = 1024.
        if (places.emplace(batch.texture, Rect::of({0, size.height}, pixels)).second)
            size = {std::max(size.width, pixels.width), size.height + pixels.height};
    }
    sheet_ = makeSheet(size);
    copyOnto(sheet_, places);

    for (const Gpu::Batch& batch : batches) {
        const Rect place = places[batch.texture];
        for (Quad quad : batch.quads) {
            // On such a sheet the middle of the second texture, (0.5, 0.5), moves to x = 256 /
            // 1024 = 0.25 and y = (1024 + 128) / 1280 = 0.9.
            for (Vec2* at : {&quad.a.coordinates, &quad.b.coordinates, &quad.c.coordinates, &quad.d.coordinates})
                *at = {at->x * place.width / size.width, (place.y + at->y * place.height) / size.height};
            quads_.push_back(quad);
        }
    }
}

RawFrame::~RawFrame()
{
    glDeleteTextures(1, &sheet_);
}

void RawFrame::draw() const
{
    // A scissor box left over from the engine's frame would limit the clearing as well as the
    // quads.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    drawQuads(sheet_, quads_);
}

} // namespace simmer::bench
