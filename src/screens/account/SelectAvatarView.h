#pragma once

#include "ui/BaseView.h"

namespace simmer {

/// The choice between the two cashiers. It is pushed on a ProfileView, which applies it.
class SelectAvatarView : public TitledView {
public:
    static Ref<SelectAvatarView> create();
    SelectAvatarView();

    static Picture pictureOf(int avatarId);

private:
    void backButtonPressed() { hide(); }
    void changeButtonPressed(int avatarId);
};

} // namespace simmer
