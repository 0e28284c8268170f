#pragma once

#include "ui/BaseView.h"

namespace simmer {

/// Shows a photo of the restaurant, to be saved and, from the age of 13, shared. It stays open afterwards.
class SharePhotoView : public TitledView {
public:
    /// `size` is that of the scene in the shot. Null without a shot.
    static Ref<SharePhotoView> create(Texture* shot, Size size);
    SharePhotoView(Texture& shot, Size size);
    ~SharePhotoView() override;

private:
    /// The button hands the photo to the host before it runs `share`.
    Ref<Button> addShareButton(const std::string& name, float x, Callback share);
    void buildShareButtons();
    void instagrammButtonPressed();

    Image picture_;
    Ref<Button> photoAppButton_;
};

} // namespace simmer
