#pragma once

namespace simmer {

/// What the buttons of the heads-up display and of the visiting screen lead to.
class MainScreenInterfaceDelegate {
public:
    virtual void designButtonPressed() {}
    virtual void photoButtonPressed() {}
    virtual void homeButtonPressed() {}
    virtual void expandButtonPressed() {}

protected:
    ~MainScreenInterfaceDelegate() = default;
};

} // namespace simmer
