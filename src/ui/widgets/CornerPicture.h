#pragma once

#include "engine/Sprite.h"

namespace simmer {

/// A picture that a centred dialog shows in the screen's lower-left corner, at its own size however the dialog is
/// scaled. It lies behind the dialog's background and does not count towards its bounding box.
class CornerPicture : public Sprite {
public:
    static Ref<CornerPicture> addTo(Node* dialog, const Picture& picture);

    void update(float dt) override;
};

} // namespace simmer
