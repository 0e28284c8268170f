/*
 * Clears the surface to black, even when no scene runs, and draws the running scene into the
 * letterbox area, so the bars are simply background left uncovered.
 */
#include "engine/render/Renderer.h"

#include "engine/Stage.h"
#include "engine/render/Canvas.h"
#include "engine/render/Gpu.h"

namespace simmer::renderer {

Rect letterbox(Size surfacePixels)
{
    const auto [width, height] = surfacePixels;
    const Size design = Stage::get().designSize();
    const float fit = std::min(width / design.width, height / design.height);
    // The design height was rounded up to a whole unit, which is no reason for bars.
    const auto side = [&](float units, float pixels) {
        // Less than two design units of slack are filled by stretching: a 1000 by 600 design on
        // 2000 by 1201 pixels has a fit of 2, and as 1201 - 1200 is under 4, the height becomes
        // 1201.
        return pixels - units * fit < 2 * fit ? pixels : std::round(units * fit);
    };
    const Size area{side(design.width, width), side(design.height, height)};
    return Rect::of({std::floor((width - area.width) / 2), std::floor((height - area.height) / 2)}, area);
}

void drawFrame(Size surfacePixels)
{
    Gpu* gpu = Gpu::get();
    if (!gpu || surfacePixels.width < 1 || surfacePixels.height < 1)
        return;
    gpu->beginFrame(surfacePixels, {kBlack});
    if (const Scene* scene = Stage::get().runningScene()) {
        const Rect area = letterbox(surfacePixels);
        const Size design = Stage::get().designSize();
        Canvas(*gpu, area)
            .drawTree(*scene, {{area.width / design.width, 0}, {0, area.height / design.height}, area.origin()});
    }
    gpu->endFrame();
}

} // namespace simmer::renderer
