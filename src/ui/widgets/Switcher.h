#pragma once

#include "ui/Builders.h"

namespace simmer {

/// An on/off switch whose knob slides and cross-fades between two pictures. It starts off.
class Switcher : public Node {
public:
    using ChangeCallback = std::function<void(Switcher*, bool on)>;

    static Ref<Switcher> create(Size size, const Picture& on, const Picture& off, ChangeCallback callback);
    Switcher(Size size, const Picture& on, const Picture& off, ChangeCallback callback);

    /// Does not call back.
    void setSwitcherState(bool on, bool animated);
    bool getSwitcherState() const { return on_; }
    void setSize(Size size) final;

private:
    void onTap();

    ChangeCallback callback_;
    Ref<Node> knob_;
    Ref<Sprite> onPicture_;
    Ref<Sprite> offPicture_;
    bool on_ = false;
};

} // namespace simmer
