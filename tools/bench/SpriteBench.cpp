/*
 * Compares drawing a crowded scene through the engine with sending the same quads to OpenGL ES in
 * one call. The scene is built and drawn once first, and its sprites are turned into triangles
 * that then stay as they are. Each pass times an engine frame and a raw one, in that order, as the
 * raw draw uses the state that the frame leaves behind.
 */
#include "bench/Measure.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/render/Gpu.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <random>

namespace simmer::bench {
namespace {

constexpr int kSprites = 1200;
constexpr int kPictures = 100;
constexpr int kSide = 64;
constexpr int kWalkers = 60;
constexpr Size kSurface{1024, 768};

Ref<Scene> crowdedScene(std::minstd_rand& dice)
{
    std::vector<Ref<Texture>> pictures;
    for (std::uint8_t shade = 0; shade < kPictures; ++shade)
        pictures.push_back(Texture::create(Image::filled(kSide, kSide, {{shade, 120, 60}, 200})));
    // The upper bound keeps the whole picture on the surface: x runs from 0 to 960 and y from 0 to
    // 704.
    const auto within = [&](float length) { return std::uniform_real_distribution(0.f, length - kSide)(dice); };
    auto scene = Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        const auto sprite = Sprite::fromTexture(pictures[dice() % kPictures]);
        sprite->setAnchor(anchor::kBottomLeft);
        sprite->setPosition({within(kSurface.width), within(kSurface.height)});
        scene->addChild(sprite, i);
    }
    return scene;
}

/// The scene's sprites as ready-made triangles on the page that holds their pictures.
std::vector<Vertex> trianglesOf(const Scene& scene)
{
    std::vector<Vertex> vertices;
    for (const auto& child : scene.children()) {
        // The slot is used without a check, so every picture must have one by now; the caller
        // draws the scene once before it asks for triangles.
        const TextureSlot& slot = *static_cast<Sprite&>(*child).texture()->slot();
        // Two triangles a sprite, 7200 vertices in all. The picture's y runs the other way: corner
        // (0, 0) takes its point (0, 64).
        for (const Vec2 corner : {Vec2{0, 0}, {kSide, 0}, {kSide, kSide}, {0, 0}, {kSide, kSide}, {0, kSide}})
            vertices.push_back(
                {child->toWorld(corner), slot.coordinates({corner.x, kSide - corner.y}), {255, 255, 255, 255}});
    }
    return vertices;
}

/// A whole frame, with some sprites changing their z, against the same quads in one raw draw call.
void SpriteFrame(benchmark::State& state)
{
    Gpu* gpu = Gpu::get();
    if (!gpu)
        return fail(state, "no OpenGL ES 2");
    const OffscreenTarget target(static_cast<int>(kSurface.width), static_cast<int>(kSurface.height));
    std::minstd_rand dice;
    const auto scene = crowdedScene(dice);
    // A copy, so the picks below do not depend on how the scene orders its children after a change
    // of z.
    const std::vector sprites = scene->children();
    Stage::get().replaceScene(scene);
    Stage::get().step(0);
    renderer::drawFrame(kSurface);
    const auto triangles = trianglesOf(*scene);

    std::vector<double> frames, raws, ratios;
    for (auto _ : state) {
        frames.push_back(secondsOf(Clock::Wall, [&] {
            for (int i = 0; i < kWalkers; ++i)
                sprites[dice() % kSprites]->setZ(static_cast<int>(dice() % kSprites));
            Stage::get().step(kFrameSeconds);
            renderer::drawFrame(kSurface);
            // Waits for the GPU, as the calls before it may return with their work still queued.
            glFinish();
        }));
        // The frame has left its program, buffer and page bound.
        raws.push_back(secondsOf(Clock::Wall, [&] {
            glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            glBufferData(GL_ARRAY_BUFFER, std::ssize(triangles) * sizeof(Vertex), triangles.data(), GL_STREAM_DRAW);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<int>(triangles.size()));
            glFinish();
        }));
        // The two times of one pass lie close together, so a spell of load tends to touch both.
        // Frames of 3, 4 and 8 ms over raw ones of 2, 4 and 4 have a median ratio of 1.5, while
        // their medians would give 1.
        ratios.push_back(frames.back() / raws.back());
    }
    state.counters["frame_ms"] = median(frames) * std::milli::den;
    state.counters["raw_ms"] = median(raws) * std::milli::den;
    state.counters["ratio"] = median(ratios);
    state.counters["draw_calls"] = gpu->drawCalls();
    atMost("Sprites: whole frame / its quads in one raw draw call", median(ratios), 1.5);
}
BENCHMARK(SpriteFrame)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace simmer::bench
