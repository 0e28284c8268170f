#pragma once

#include "screens/Requests.h"
#include "ui/BaseView.h"

namespace simmer {

class GiftDescriptor;
struct GiftNotificationMessage;

/// Announces a gift. Unless it is declined, it waits among the player's gifts.
class NewGiftView : public BaseView {
public:
    /// Null for a catalogue gift that the catalogue lacks.
    static Ref<NewGiftView> create(const GiftNotificationMessage& gift);
    NewGiftView(const GiftNotificationMessage& gift, const GiftDescriptor& descriptor);

    /// Makes Accept lead on to the player's gifts.
    void showMyGiftsViewOnClose() { showsMyGifts_ = true; }

private:
    void acceptButtonPressed();
    void declineButtonPressed();

    std::uint32_t entryID_;
    bool showsMyGifts_ = false;
    Requests requests_{this};
};

} // namespace simmer
