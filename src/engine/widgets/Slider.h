#pragma once

#include "engine/Texture.h"
#include "engine/widgets/Widget.h"

namespace simmer {

/// Picks a whole value from 0 to a maximum. Anchored at its centre; the track is stretched to its size.
class Slider : public Widget {
public:
    static Ref<Slider> create(const Picture& track, const Picture& knob, Size size);
    Slider(const Picture& track, const Picture& knob, Size size);

    /// 100 until set.
    void setMaximum(int maximum);
    int maximum() const { return maximum_; }
    /// Does not call the handler.
    void setValue(int value);
    int value() const { return value_; }
    void setChangeHandler(std::function<void(int value)> handler);

    void setSize(Size size) override;

protected:
    bool contains(Vec2 local) const override;
    void onTouch(TouchPhase phase) override;

private:
    Ref<Node> track_;
    Ref<Node> knob_;
    int maximum_ = 100;
    int value_ = 0;
    std::function<void(int)> changeHandler_;
};

} // namespace simmer
