#pragma once

#include "screens/Requests.h"
#include "screens/social/gifts/StackGift.h"
#include "ui/BaseView.h"

namespace simmer {

class PagedGrid;

/// The cell of one stack.
class MyGiftsItemView : public Button {
public:
    using Selected = std::function<void(const GiftNotificationMessage&)>;

    /// A tap hands `selected` the stack's first gift. Null for an empty stack.
    static Ref<MyGiftsItemView> create(const StackGift& stack, Selected selected);
    MyGiftsItemView(const StackGift& stack, Selected selected);

    const GiftNotificationMessage& getGift() const { return gift_; }

private:
    GiftNotificationMessage gift_;
};

/// The gifts that the player has been sent and has yet to use.
class MyGiftsView : public TitledView {
public:
    static Ref<MyGiftsView> create();
    MyGiftsView();
    ~MyGiftsView() override;

private:
    void buildCells();
    void itemSelected(const GiftNotificationMessage& gift);
    void giftUsed(std::uint32_t entryID);

    std::vector<GiftNotificationMessage> gifts_;
    Ref<PagedGrid> grid_;
    Ref<Node> spinner_;
    Requests requests_{this};
};

} // namespace simmer
