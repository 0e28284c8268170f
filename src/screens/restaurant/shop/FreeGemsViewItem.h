#pragma once

#include "ui/Builders.h"

namespace simmer {

/// The row of one free-gem offer. With a reward of 0 it is checked off and takes no taps.
class FreeGemsViewItem : public Button {
public:
    static Ref<FreeGemsViewItem> create(const Picture& icon, int reward, const std::string& text);
    FreeGemsViewItem(const Picture& icon, int reward, const std::string& text);

    void setCallback(Callback callback) { onItemTap(this, std::move(callback), Click::OnRelease); }
};

} // namespace simmer
