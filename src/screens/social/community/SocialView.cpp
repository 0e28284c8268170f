/*
 * Asks the server for restaurants and lists them under a header, with a visit button on their
 * rows. The constructor sends the request; the reply goes to communityListReceived, which sizes
 * the list and places the rows from the top down. A tap on a visit button passes the player's ID
 * through the row's callback back to the dialog, which hands it to visitFrom.
 */
#include "screens/social/community/SocialView.h"

#include "screens/social/PlayerRow.h"

#include <algorithm>

namespace simmer {
namespace {

constexpr TextStyle kHeaderStyle = font::kHaas22.colored(color::kAmber).centered();
constexpr float kHeaderSideMargins = 20;
constexpr float kAboveHeader = 20;
constexpr float kBelowHeader = 10;
constexpr float kBelowRows = 5;
constexpr float kRowPitch = 52;

constexpr Vec2 kPortraitPosition{2, 2};
constexpr float kNameWidth = 220;
constexpr float kGapBeforeCount = 8;
constexpr Vec2 kStarPosition{305, 25};
constexpr float kStarGap = 22;
constexpr Vec2 kVisitPosition{363, 25};
constexpr char kRowPicture[] = "Interface/SocialScreen/SocialScreenItemBackground.png";

} // namespace

Ref<SocialViewItem> SocialViewItem::create(const PlayerLightInfoMessage& card, VisitCallback onVisit)
{
    return make<SocialViewItem>(card, std::move(onVisit));
}

SocialViewItem::SocialViewItem(const PlayerLightInfoMessage& card, VisitCallback onVisit)
    : Button(kRowPicture, kRowPicture)
{
    addButton(this, "Interface/SocialScreen/SocialScreenVisitButton.png", kVisitPosition,
              std::bind_front(std::move(onVisit), card.getPlayerID()), Click::AfterAction);
    // Made before the name, whose room depends on where the count begins. The count ends at 305 -
    // 22 = 283; one 40 wide begins at 243 and leaves the name 243 - 8 - 55 = 180.
    const auto popularity =
        addPopularity(this, card, "Interface/SocialScreen/SocialScreenPopularityStar.png", kStarPosition, kStarGap);
    // The name's box reaches past where a long count begins.
    addNameAndLevel(this, card, std::min(kNameWidth, popularity->boundingBox().x - kGapBeforeCount - kRowTextX));
    addPortrait(this, card, kPortraitPosition);
}

Ref<SocialView> SocialView::create()
{
    return make<SocialView>();
}

SocialView::SocialView()
    : ListDialog("Community", {.insert = {440, 238}, .insertY = 148, .list = {438, 236}, .listY = 146})
{
    getCommunity();
}

void SocialView::getCommunity()
{
    requests().loadDirectly<CommunityMessage>(
        GetCommunityMessage{}, [this](const auto& reply) { communityListReceived(reply); }, [this] { hideSpinner(); });
}

void SocialView::communityListReceived(const CommunityMessage& community)
{
    hideSpinner();
    const auto& cards = community.getPlayers();
    // The list then stays blank, without a header or a notice.
    if (cards.empty())
        return;

    const float middle = list()->width() / 2;
    auto header = makeText("Checkout other restaurants in Duvuvoveziv!",
                           kHeaderStyle.wrapped(list()->width() - kHeaderSideMargins));
    // With a header 30 high and four cards, aboveRows is 60 and the content 60 + 208 + 5 = 273. If
    // the list takes that height, the first row is centred at 273 - 60 - 26 = 187 and the last at
    // 31, which leaves 5 below it.
    const float aboveRows = kAboveHeader + header->height() + kBelowHeader;
    const float top = resizeList(aboveRows + kRowPitch * static_cast<float>(cards.size()) + kBelowRows);
    place(list(), header, {middle, top - kAboveHeader}, anchor::kTop);

    float y = top - aboveRows - kRowPitch / 2;
    for (const auto& card : cards) {
        place(list(), SocialViewItem::create(card, [this](std::uint32_t id) { visitButtonPressed(id); }), {middle, y});
        y -= kRowPitch;
    }
    // Resizing keeps the view where it was, so the list has to be moved to show the header.
    list()->scrollToTop();
}

void SocialView::visitButtonPressed(std::uint32_t playerID)
{
    visitFrom(this, playerID);
}

} // namespace simmer
