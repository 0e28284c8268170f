#pragma once

#include "engine/Texture.h"
#include "engine/render/Skyline.h"

#include <memory>
#include <vector>

namespace simmer {

/// Where a texture's pixels are on the GPU.
struct TextureSlot {
    /// Of a pixel position counted from the picture's top left.
    Vec2 coordinates(Vec2 pixel) const { return {(corner.x + pixel.x) * texel.x, (corner.y + pixel.y) * texel.y}; }

    /// The GL texture; 0 while the pixels are not there.
    unsigned name = 0;
    Vec2 corner;
    Vec2 texel;
    int width = 0;
    int height = 0;
    /// Two bytes a pixel in place of four.
    bool isPacked = false;
    std::uint64_t lastDrawn = 0;
};

/// Keeps the pictures in use on the GPU. Small ones and sheets share one page, so that a room full of different
/// pictures is one draw call. A full page is replaced by one that holds only what was drawn lately and is sized to suit
/// that.
class TextureStore {
public:
    TextureStore();

    /// May move other pictures, so whatever was drawn before must have been sent. Changes the bound texture.
    void upload(Texture& texture);
    /// Frees the textures of large pictures that are gone or have not been drawn for a while.
    void endFrame();
    std::size_t bytesHeld() const;

private:
    using Slots = std::vector<std::shared_ptr<TextureSlot>>;

    bool suitsPage(const Texture& texture) const;
    std::optional<Skyline::Spot> findRoom(const TextureSlot& slot);
    Slots takeSurvivors();
    int tightestWidth(const Slots& slots, const TextureSlot& newcomer) const;
    std::optional<Skyline::Spot> repack(const TextureSlot& newcomer);
    void settle(TextureSlot& slot, Skyline::Spot spot) const;

    int largestSide_;
    int narrowestPage_;
    int tallestPage_;
    int pageWidth_;
    int pageHeight_ = 0;
    unsigned page_ = 0;
    Skyline skyline_;
    Slots onPage_;
    Slots alone_;
    std::uint64_t previousFrame_ = 0;
    std::uint64_t crowdedUntil_ = 0;
    /// Since the last time that freed memory was returned.
    std::size_t bytesUploaded_ = 0;
};

} // namespace simmer
