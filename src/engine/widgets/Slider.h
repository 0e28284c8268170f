#pragma once

#include "engine/Texture.h"
#include "engine/widgets/Widget.h"

namespace simmer {

/// Picks a whole value from 0 to a maximum. Anchored at its centre and as large as its track.
class Slider : public Widget {
public:
    /// `fill` may be empty.
    static Ref<Slider> create(const Picture& track, const Picture& fill, const Picture& knob);

    /// 100 until set.
    void setMaximum(int maximum);
    /// Does not call the handler.
    void setValue(int value);
    int value() const;
    void setChangeHandler(std::function<void(int value)> handler);
};

} // namespace simmer
