/*
 * Shows received gifts in a paged grid and uses one when its cell is tapped. The constructor
 * requests the gifts and keeps them in gifts_, the list from which buildCells makes the cells. A
 * tap goes through itemSelected to useGift; once the gift is handed over, giftUsed removes its
 * entry and buildCells fills the grid anew.
 */
#include "screens/social/gifts/MyGiftsView.h"

#include "protocol/messages/GiftMessages.h"
#include "screens/social/PlayerRow.h"
#include "screens/social/ReceivedGift.h"
#include "ui/widgets/ActivityIndicator.h"
#include "ui/widgets/LevelUpViewItem.h"
#include "ui/widgets/PagedGrid.h"

namespace simmer {
namespace {

constexpr Size kInsert{403, 247};
constexpr float kInsertY = 149;
constexpr Size kPage{400, 244};
constexpr Vec2 kPagePosition{247, 148};
constexpr Vec2 kSpinnerPosition{247, 137};
constexpr int kColumns = 3;
constexpr int kRows = 2;
constexpr float kDotsGap = 10;
constexpr TextStyle kNoGiftsStyle = font::kHaas22.sized(20).colored(color::kAmber);

constexpr char kCellPicture[] = "Interface/MyGifts/MyGiftsItem.png";
constexpr float kNameY = 100;
constexpr float kNameRoom = 88;
constexpr float kIconY = 71;
constexpr float kIconSide = 65;
/// The foot of the name's band, below which a tall icon is moved.
constexpr float kIconCeiling = 90;
constexpr float kTotalY = 15;
constexpr float kTotalRoom = 96;
constexpr Vec2 kBowPivot{0.25f, 0.75f};
constexpr TextStyle kNameStyle = font::kHaas15.sized(12);
constexpr TextStyle kTotalStyle = font::kHaas15.sized(14).colored(color::kAmber);

} // namespace

Ref<MyGiftsItemView> MyGiftsItemView::create(const StackGift& stack, Selected selected)
{
    return stack.getGift() ? make<MyGiftsItemView>(stack, std::move(selected)) : nullptr;
}

MyGiftsItemView::MyGiftsItemView(const StackGift& stack, Selected selected)
    : Button(kCellPicture, kCellPicture), gift_(*stack.getGift())
{
    const float middle = width() / 2;
    // A gift that the catalogue lacks falls back to a default descriptor, so its cell is still
    // built.
    const GiftHandle known = descriptorOf(gift_);
    const GiftDescriptor gift = known ? *known : GiftDescriptor();

    const auto icon = addPicture(this, gift.getIcon(), {middle, kIconY});
    fitCropFrame(icon, gift.getIconRect(), kIconSide);
    // Measured after fitCropFrame, so that the height is the one shown. An icon 60 high would
    // reach 71 + 30 = 101, above 90, so its centre drops to 60; one 30 high ends at 86 and stays
    // at 71.
    const float iconHeight = croppedPart(icon->size(), gift.getIconRect()).height * icon->scale();
    icon->setY(std::min(kIconY, kIconCeiling - iconHeight / 2));
    addFittedLine(this, gift.getName(), kNameStyle, kNameRoom, {middle, kNameY}, anchor::kCenter);
    addFittedLine(this, stack.getTotalPlatesString(), kTotalStyle, kTotalRoom, {middle, kTotalY}, anchor::kCenter);
    addPicture(this, "Interface/MyGifts/MyGiftsBow.png", {0, height()}, kBowPivot);
    // bind_front stores its own copy of the gift, so the callback does not read it from the cell
    // later.
    onItemTap(this, std::bind_front(std::move(selected), getGift()));
}

Ref<MyGiftsView> MyGiftsView::create()
{
    return make<MyGiftsView>();
}

MyGiftsView::MyGiftsView() : TitledView("My Gifts")
{
    addInsert(background(), kInsert, centered(kInsertY));
    grid_ = place(background(), PagedGrid::create(kPage, kColumns, kRows), kPagePosition, anchor::kCenter);
    grid_->setBounce(true);
    spinner_ = place(background(), ActivityIndicator::create(), kSpinnerPosition);
    addPageDots(grid_, kDotsGap);

    const auto onGifts = [this](const UserGiftsMessage& reply) {
        gifts_ = reply.getGifts();
        spinner_->setVisible(false);
        buildCells();
    };
    // A failed request just hides the spinner; the text for an empty list appears only after a
    // reply.
    requests_.loadDirectly<UserGiftsMessage>(GetUserGiftsMessage{}, onGifts, [this] { spinner_->setVisible(false); });
}

MyGiftsView::~MyGiftsView() = default;

void MyGiftsView::buildCells()
{
    std::vector<Ref<Node>> cells;
    for (const StackGift& stack : StackGift::stackUp(gifts_))
        cells.push_back(MyGiftsItemView::create(stack, whileAlive(this, &MyGiftsView::itemSelected)));
    grid_->setCells(cells);

    if (cells.empty()) {
        // The notice needs a page to stand on, and without cells one has to be added by hand.
        grid_->addPage(Panel::create(kPage));
        addText(grid_->page(0), "No gifts", kNoGiftsStyle, kPage.center());
    }
}

void MyGiftsView::itemSelected(const GiftNotificationMessage& gift)
{
    useGift(requests_, gift, [this](std::uint32_t entryID) { giftUsed(entryID); });
}

void MyGiftsView::giftUsed(std::uint32_t entryID)
{
    // Just the entry with this ID goes, and buildCells stacks the rest again. An ID that is not
    // found leaves gifts_ as it is.
    if (const auto used = std::ranges::find(gifts_, entryID, &GiftNotificationMessage::entryID); used != gifts_.end())
        gifts_.erase(used);
    buildCells();
}

} // namespace simmer
