#pragma once

#include "base/Files.h"
#include "engine/Geometry.h"

#include <optional>

namespace simmer {

/// Pixels in memory: RGBA with straight alpha, rows from the top.
struct Image {
    static constexpr int kLargestSide = 4096;
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    Bytes pixels;

    /// PNG or JPEG, told by content. One that declares a side above `largestSide` is refused before it is decoded.
    static std::optional<Image> decode(ByteView bytes, int largestSide = kLargestSide);

    static Image filled(int width, int height, Rgba color);

    /// Counted from the top left.
    Rgba at(int x, int y) const;
    /// Averages when it shrinks and interpolates when it enlarges. Empty for a side below 1 or above kLargestSide.
    Image resized(int newWidth, int newHeight) const;
    Bytes encodePng() const;
    /// JPEG when the name ends in ".jpg", else PNG. Written safely.
    [[nodiscard]] bool save(const std::filesystem::path& path) const;
};

/// Between an Image's straight alpha and the multiplied form in which colours can be filtered and blended.
void premultiply(std::span<std::uint8_t> pixels);
void unpremultiply(std::span<std::uint8_t> pixels);

} // namespace simmer
