#pragma once

#include "engine/Shapes.h"

namespace simmer {

/// A pie that grows clockwise from its start angle (0 is to the right, -90 the top). A full disc until first set.
class ProgressCircle : public Node {
public:
    using ProgressCircleMode = int;

    static Ref<ProgressCircle> create(float radius, float startDegrees, Rgba color);
    ProgressCircle(float radius, float startDegrees, Rgba color);

    /// 0 to 1, clamped.
    void setProgress(float progress);
    float getProgress() const { return progress_; }
    void setMode(ProgressCircleMode mode) { mode_ = mode; }
    ProgressCircleMode getMode() const { return mode_; }

private:
    float radius_;
    float startDegrees_;
    Rgba fill_;
    Ref<Shapes> shapes_;
    float progress_ = 0;
    ProgressCircleMode mode_ = 1;
};

} // namespace simmer
