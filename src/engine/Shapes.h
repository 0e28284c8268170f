#pragma once

#include "engine/Node.h"

#include <span>

namespace simmer {

/// Filled shapes in the node's own space.
class Shapes : public Node {
public:
    static Ref<Shapes> create();

    void clear();
    /// A fan from the first point, so a pie may be concave.
    void fillPolygon(std::span<const Vec2> points, Rgba color);
    void fillCircle(Vec2 center, float radius, int segments, Rgba color);
    void fillRect(Rect rect, Rgba color);

    void draw(Canvas& canvas, const Transform& toCanvas) const override;

private:
    struct Fan {
        std::vector<Vec2> points;
        Rgba color;
    };

    std::vector<Fan> fans_;
};

} // namespace simmer
