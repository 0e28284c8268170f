#pragma once

#include "engine/Node.h"
#include "screens/account/TakePhotoViewDelegate.h"

namespace simmer {

/// The viewfinder over the whole screen. Either of its buttons removes it.
class TakePhotoView : public Node {
public:
    /// The delegate may be null, and must outlive the view.
    static Ref<TakePhotoView> create(TakePhotoViewDelegate* delegate);
    explicit TakePhotoView(TakePhotoViewDelegate* delegate);

    void update(float dt) final;

private:
    /// A part that keeps `margin` from the corner of the window that its anchor names.
    struct Pinned {
        Ref<Node> node;
        float margin;
    };

    void pin(const Ref<Node>& node, Vec2 corner, float margin);
    void closeButtonPressed();
    void takeButtonPressed();

    TakePhotoViewDelegate* delegate_;
    Ref<Node> center_;
    std::vector<Pinned> pinned_;
};

} // namespace simmer
