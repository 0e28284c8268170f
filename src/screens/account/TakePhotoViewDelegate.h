#pragma once

namespace simmer {

/// Hears the two buttons of the viewfinder.
class TakePhotoViewDelegate {
public:
    virtual void takePhotoViewMakeShot() = 0;
    virtual void takePhotoViewClosed() = 0;

protected:
    ~TakePhotoViewDelegate() = default;
};

} // namespace simmer
