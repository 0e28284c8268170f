/*
 * Renders into an off-screen target and reads the pixels back as an image. Both entry points share
 * one routine that checks the size and the target, and differ only in what they draw while the
 * target exists.
 */
#include "engine/Snapshot.h"

#include "base/Log.h"
#include "engine/Stage.h"
#include "engine/render/Canvas.h"
#include "engine/render/Gpu.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"

namespace simmer {
namespace {

constexpr float kLargestSide = 8192;

std::optional<Image> capture(Size pixels, const std::function<void(Gpu&)>& draw)
{
    // A NaN side fails both comparisons, so it is refused like one that is too small or too large.
    const auto isSound = [](float side) { return side >= 1 && side <= kLargestSide; };
    if (Gpu* gpu = isSound(pixels.width) && isSound(pixels.height) ? Gpu::get() : nullptr) {
        const OffscreenTarget target(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
        if (target.isUsable()) {
            draw(*gpu);
            return target.read();
        }
    }
    logLine("Cannot draw a picture of {} x {} pixels off screen", pixels.width, pixels.height);
    return std::nullopt;
}

} // namespace

std::optional<Image> snapshot(Node& node, Size size)
{
    const float scale = Stage::get().contentScale();
    // Rounds up so that a partly covered last pixel is kept: 100.5 units at scale 1.5 give 151
    // pixels.
    const Size pixels{std::ceil(size.width * scale), std::ceil(size.height * scale)};
    return capture(pixels, [&](Gpu& gpu) {
        // Clears to zero alpha, so what the node does not cover stays transparent.
        gpu.beginFrame(pixels, {kBlack, 0});
        Canvas(gpu, Rect::of({}, pixels)).drawTree(node, {{scale, 0}, {0, scale}, {}});
        gpu.endFrame();
    });
}

std::optional<Image> screenshot()
{
    const Size pixels = Stage::get().pixelSize();
    return capture(pixels, [&](Gpu&) { renderer::drawFrame(pixels); });
}

} // namespace simmer
