/*
 * Gathers textured quads and turns each run that shares a texture, scissor box and stencil state
 * into one indexed draw call. A frame runs from beginFrame, which binds the program and buffers
 * that flush relies on, through use and add, to endFrame. Whatever would change how queued quads
 * come out calls flush first, and new code that touches such state must do the same.
 */
#include "engine/render/Gpu.h"

#include "base/Log.h"
#include "engine/Stage.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <ctime>

namespace simmer {
namespace {

/// As many as 16-bit indices can reach.
constexpr int kMostQuads = 16384;
constexpr int kIndicesPerQuad = 6;

enum Attribute { kPosition, kCoordinates, kTint };

/// This thread's processor time, which stands still while it waits.
double threadSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// `pixelSize` is 2 / size, so pixels 0 to size land on -1 to 1: on a surface 800 wide, x = 600
// gives 600 * 2 / 800 - 1 = 0.5.
constexpr const char* kVertexShader = R"(
uniform vec2 pixelSize;
attribute vec2 position;
attribute vec2 coordinates;
attribute vec4 tint;
varying vec2 at;
varying vec4 color;
void main() {
    at = coordinates;
    color = tint;
    gl_Position = vec4(position * pixelSize - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 at;
varying vec4 color;
void main() {
    gl_FragColor = texture2D(picture, at) * color;
})";

bool openHiddenContext()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The environment's choice of driver still wins.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    return window && SDL_GL_CreateContext(window);
}

/// 0 on failure.
GLuint buildProgram()
{
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    // Bindings take effect at the next link, so they must come before it. describe relies on these
    // numbers.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kCoordinates, "coordinates");
    glBindAttribLocation(program, kTint, "tint");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked ? program : 0;
}

void describe(Attribute attribute, int count, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(attribute);
    // Everything but floats is normalized, so a tint byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

} // namespace

Gpu* Gpu::get()
{
    // Runs once, so a failure is remembered too, and later calls return null without another try.
    static Gpu* const gpu = []() -> Gpu* {
        if (!glGetString(GL_VERSION) && !openHiddenContext()) {
            logLine("Cannot draw without OpenGL ES 2: {}", SDL_GetError());
            return nullptr;
        }
        const GLuint program = buildProgram();
        if (!program)
            logLine("Cannot draw: the graphics driver refused the shaders");
        return program ? new Gpu(program) : nullptr;
    }();
    return gpu;
}

Gpu::Gpu(unsigned program) : program_(program), white_(Texture::create(Image::filled(1, 1, {})))
{
    // Quad 1 gets 4, 5, 6, 4, 6, 7. The last quad ends at 16384 * 4 - 1 = 65535, the largest
    // GLushort.
    std::vector<GLushort> indices;
    for (int first = 0; first < kMostQuads * 4; first += 4)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(first + corner));
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
}

void Gpu::beginFrame(Size pixels, Rgba background)
{
    frame_ = Stage::get().frameCount();
    drawCalls_ = 0;
    drawCallSeconds_ = 0;
    glViewport(0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    // glClear obeys the scissor box, so the last frame's clip would leave old pixels standing. It
    // obeys the colour mask as well, so a frame has to end in Stencil::Test.
    glDisable(GL_SCISSOR_TEST);
    const auto share = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    glClearColor(share(background.color.r), share(background.color.g), share(background.color.b),
                 share(background.alpha));
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glUseProgram(program_);
    glUniform2f(glGetUniformLocation(program_, "pixelSize"), 2 / pixels.width, 2 / pixels.height);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    describe(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(kCoordinates, 2, GL_FLOAT, offsetof(Vertex, coordinates));
    describe(kTint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
}

void Gpu::endFrame()
{
    // The store may delete textures that queued quads still name, so those are drawn first.
    flush();
    store_.endFrame();
}

const TextureSlot& Gpu::use(Texture& texture)
{
    const auto& slot = texture.slot();
    if (!slot || slot->name == 0) {
        // An upload may repack the shared page, which moves pictures and deletes the old texture
        // under the queued quads.
        flush();
        store_.upload(texture);
    }
    // Pictures on the shared page have one name, so changing between them does not break the
    // batch.
    if (slot->name != batch_.texture) {
        flush();
        batch_.texture = slot->name;
    }
    batch_.texel = slot->texel;
    slot->lastDrawn = frame_;
    return *slot;
}

void Gpu::add(const Quad& quad)
{
    if (batch_.quads.size() == kMostQuads)
        flush();
    batch_.quads.push_back(quad);
}

void Gpu::flush()
{
    if (batch_.quads.empty())
        return;
    glBindTexture(GL_TEXTURE_2D, batch_.texture);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(batch_.quads) * sizeof(Quad), batch_.quads.data(), GL_STREAM_DRAW);
    const double before = threadSeconds();
    glDrawElements(GL_TRIANGLES, static_cast<int>(batch_.quads.size()) * kIndicesPerQuad, GL_UNSIGNED_SHORT, nullptr);
    drawCallSeconds_ += threadSeconds() - before;
    if (recording_)
        recording_->push_back(batch_);
    batch_.quads.clear();
    ++drawCalls_;
}

// Collects only what is flushed while `draw` runs, so `draw` must end with a flush or its last
// quads are missing. Calls cannot nest, as the inner one ends the recording.
std::vector<Gpu::Batch> Gpu::record(const std::function<void()>& draw)
{
    std::vector<Batch> batches;
    recording_ = &batches;
    draw();
    recording_ = nullptr;
    return batches;
}

void Gpu::setScissor(Rect pixels)
{
    flush();
    // Edges are rounded rather than sizes, so that clips sharing an edge neither overlap nor leave
    // a gap: 0.4 to 10.6 becomes 0 to 11, and the next one starts at 11.
    const auto whole = [](float edge) { return static_cast<int>(std::lround(edge)); };
    glScissor(whole(pixels.x), whole(pixels.y), whole(pixels.right()) - whole(pixels.x),
              whole(pixels.top()) - whole(pixels.y));
}

void Gpu::setStencil(Stencil mode, int depth)
{
    flush();
    const bool colours = mode == Stencil::Test;
    (colours && depth == 0 ? glDisable : glEnable)(GL_STENCIL_TEST);
    glColorMask(colours, colours, colours, colours);
    // Raise at depth 0 turns a mask's pixels to 1, Test at 1 draws there, and Lower at 1 puts them
    // back to 0. As only equal values pass, a pixel under two overlapping quads of a mask still
    // changes once.
    glStencilFunc(GL_EQUAL, depth, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, colours ? GL_KEEP : mode == Stencil::Raise ? GL_INCR : GL_DECR);
}

} // namespace simmer
