#pragma once

#include "base/Files.h"

#include <optional>

namespace simmer {

/// Pixels in memory: RGBA with straight alpha, rows from the top.
struct Image {
    static constexpr int kLargestSide = 4096;

    int width = 0;
    int height = 0;
    Bytes pixels;

    /// PNG or JPEG, told by content. One that declares a side above `largestSide` is refused before it is decoded.
    static std::optional<Image> decode(ByteView bytes, int largestSide = kLargestSide);

    Image resized(int newWidth, int newHeight) const;
    Bytes encodePng() const;
    /// JPEG when the name ends in ".jpg", else PNG. Written safely.
    [[nodiscard]] bool save(const std::filesystem::path& path) const;
};

} // namespace simmer
