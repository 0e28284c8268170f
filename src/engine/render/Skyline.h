#pragma once

#include <optional>
#include <vector>

namespace simmer {

/// Packs rectangles into a strip, each as near the strip's start as the outline of the earlier ones allows.
class Skyline {
public:
    struct Spot {
        int x;
        int y;
    };

    explicit Skyline(int width) : width_(width) {}

    /// Nothing when the rectangle would end beyond `limit`.
    std::optional<Spot> add(int width, int height, int limit);
    /// Where the furthest rectangle ends.
    int extent() const;

private:
    int width_;
    /// Each step lasts until the next one's x.
    std::vector<Spot> steps_{{0, 0}};
};

} // namespace simmer
