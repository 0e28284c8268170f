/*
 * Tries each step's x as a left edge, rests the rectangle on the highest step beneath it, and
 * takes the lowest such place, the leftmost on a tie.
 */
#include "engine/render/Skyline.h"

#include <algorithm>

namespace simmer {

std::optional<Skyline::Spot> Skyline::add(int width, int height, int limit)
{
    std::optional<Spot> best;
    for (auto first = steps_.begin(); first != steps_.end() && first->x + width <= width_; ++first) {
        int y = 0;
        for (auto step = first; step != steps_.end() && step->x < first->x + width; ++step)
            y = std::max(y, step->y);
        if (y + height <= limit && (!best || y < best->y))
            best = Spot{first->x, y};
    }
    if (!best)
        return std::nullopt;

    const auto first = std::ranges::lower_bound(steps_, best->x, {}, &Spot::x);
    const auto beyond = std::ranges::upper_bound(steps_, best->x + width, {}, &Spot::x);
    // The old outline resumes at the right edge: a 4 by 3 rectangle on an empty strip turns {0, 0}
    // into {0, 3}, {4, 0}.
    const Spot after{best->x + width, beyond[-1].y};
    steps_.insert(steps_.erase(first, beyond), {{best->x, best->y + height}, after});
    return best;
}

int Skyline::extent() const
{
    return std::ranges::max(steps_, {}, &Spot::y).y;
}

} // namespace simmer
