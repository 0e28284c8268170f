/*
 * Runs the dialog for inviting neighbours. The panel with the Chef ID field and the sharing
 * buttons sits at the top of a scrolling list, and the rows of friends who already play follow
 * below it. Friends arrive in two steps: the social network gives user ids, then the server turns
 * them into player cards, which reloadFriendsList lays out. Invitations from a row and from the
 * typed Chef ID both go through invite and end in inviteCallback, which takes an invited player
 * out of the list.
 */
#include "screens/social/invite/InviteView.h"

#include "engine/Settings.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"
#include "model/Player.h"
#include "model/Utility.h"
#include "platform/FacebookManager.h"
#include "platform/SettingsKeys.h"
#include "platform/SharingController.h"
#include "screens/social/PlayerRow.h"
#include "ui/dialogs/DialogView.h"
#include "ui/widgets/ActivityIndicator.h"

namespace simmer {
namespace {

constexpr int kChefIDLength = 6;
// Counts the first lookup too, so a failing one is repeated at most three times in a row.
constexpr int kMostLookups = 4;

constexpr Size kInsert{440, 240};
constexpr float kInsertY = 147;
constexpr Rect kList{36, 30, 423, 234};
constexpr float kRowStride = 52;

constexpr Size kPanel{423, 166};
constexpr float kSpinnerBelowPanel = 30;
constexpr Vec2 kOwnIDPosition{115, 150};
constexpr TextStyle kOwnIDStyle{"AlteHaasGrotesk_Bold.ttf", 0, 18, {244, 138, 0}};
constexpr Size kField{310, 36};
constexpr Vec2 kFieldPosition{166, 111};
constexpr float kFieldFontSize = 18;
constexpr Color kPlaceholderColor{124, 124, 124};
constexpr Vec2 kInvitePosition{372, 112};
constexpr Vec2 kEmailPosition{71, 26};
constexpr Vec2 kSMSPosition{210, 26};
constexpr Vec2 kSocialPosition{350, 26};

// Empty when there is no current player. The e-mail and SMS buttons call this at the tap, not when
// the panel is built.
std::string ownChefID()
{
    const Player* player = Player::getCurrentPlayer();
    return player ? player->getChefID() : "";
}

// Changes only a to z. Anything else passes through unaltered, so that the letter check in
// inviteTypedChefID can reject it.
char upperCased(char letter)
{
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

} // namespace

// Callers must be ready for null, which is what a user under 13 gets.
Ref<InviteView> InviteView::create()
{
    return Utility::IsUserUnder13() ? nullptr : make<InviteView>();
}

InviteView::InviteView() : TitledView("Invite Friends")
{
    addInsert(background(), kInsert, centered(kInsertY));
    list_ = place(background(), ScrollView::create(kList.size()), kList.origin());
    buildPanel();
    // Has to follow buildPanel, as it positions panel_, and precede the spinner, whose place is
    // measured from the panel.
    reloadFriendsList();
    spinner_ = place(list_, ActivityIndicator::create(), {kList.width / 2, panel_->position().y - kSpinnerBelowPanel});
    spinner_->setVisible(false);
    if (Settings::get().getBool(settingsKey::kSignedinFB))
        LoadUserFriends();
}

InviteView::~InviteView() = default;

void InviteView::buildPanel()
{
    panel_ = place(list_, Node::create());
    panel_->setSize(kPanel);
    addPicture(panel_, "Interface/InviteScreen/InviteFriendsPanel.png", {}, anchor::kBottomLeft);
    addText(panel_, ownChefID(), kOwnIDStyle, kOwnIDPosition, anchor::kLeft);

    const Font font{font::kQlassik.fontName, kFieldFontSize};
    chefIDField_ = place(panel_, TextField::create(font, kField, "Enter friend’s Chef ID"), kFieldPosition);
    chefIDField_->setPlaceholderColor(kPlaceholderColor);
    chefIDField_->setTextColor(color::kAmber);
    chefIDField_->setMaxLength(kChefIDLength);

    addButton(panel_, "Interface/InviteScreen/InviteFriendsInvite.png", kInvitePosition,
              [this] { inviteTypedChefID(); });
    addButton(panel_, "Interface/InviteScreen/InviteFriendsEmail.png", kEmailPosition,
              [] { SharingController::defaultController().inviteWithEmail(ownChefID()); });
    addButton(panel_, "Interface/InviteScreen/InviteFriendsText.png", kSMSPosition,
              [] { SharingController::defaultController().inviteWithSMS(ownChefID()); });
    addButton(panel_, "Interface/InviteScreen/InviteFriendsFBInvite.png", kSocialPosition,
              [this] { socialInvitation_.start(); });
}

void InviteView::reloadFriendsList()
{
    // Empties rows_ before the old rows are detached, leaving it ready for the new ones.
    for (const auto& row : std::exchange(rows_, {}))
        row->removeFromParent();
    // Heights are measured from the bottom. With two cards the content is 2 * 52 + 166 = 270 high,
    // the panel stands at 270 - 166 = 104, and the rows are centred at 78 and 26.
    list_->setContentExtent({kList.width, kRowStride * static_cast<float>(friendCards_.size()) + kPanel.height});
    list_->scrollToTop();

    float top = list_->contentExtent().height - kPanel.height;
    panel_->setPosition({0, top});
    for (const auto& card : friendCards_) {
        rows_.push_back(place(list_, InviteViewItem::create(card, this), {kList.width / 2, top - kRowStride / 2}));
        top -= kRowStride;
    }
}

void InviteView::LoadUserFriends()
{
    // The count is kept for the life of the view and isn't reset by a success. It limits the
    // retries in friendsListCallback, not calls made from elsewhere.
    ++friendLookups_;
    spinner_->setVisible(true);
    FacebookManager::getInstance().GetFriends(
        FacebookManager::UserIdsCallback(whileAlive(this, &InviteView::friendsListCallback)));
}

void InviteView::friendsListCallback(bool ok, const TextList& userIds)
{
    // A dialog that is on its way out neither retries nor starts a server request.
    if (isLeaving())
        return;
    // Giving up only hides the spinner. The player sees no error, and the list keeps the rows it
    // had.
    const auto giveUp = [this] { spinner_->setVisible(false); };
    // Only the social network's lookup is repeated; if the server request fails, giveUp runs
    // straight away.
    if (ok)
        requests_.load<FindFriendsResultMessage>(
            FindFriendsMessage{userIds}, [this](const auto& reply) { playingFriendsCallback(reply); }, giveUp);
    else if (friendLookups_ < kMostLookups)
        LoadUserFriends();
    else
        giveUp();
}

void InviteView::playingFriendsCallback(const FindFriendsResultMessage& reply)
{
    // The new cards go behind those already held, and the reload then rebuilds the rows from the
    // whole list.
    friendCards_.insert(friendCards_.end(), reply.getFriends().begin(), reply.getFriends().end());
    reloadFriendsList();
    spinner_->setVisible(false);
}

void InviteView::visitButtonPressed(InviteViewItem* row)
{
    visitFrom(this, row->playerID());
}

void InviteView::inviteButtonPressed(InviteViewItem* row)
{
    // An invitation carries either a player id or a Chef ID; the field not used is left empty or
    // 0.
    invite({InviteNeighborType::ByPlayerID, "", row->playerID()});
}

void InviteView::inviteTypedChefID()
{
    chefIDField_->unfocus();
    std::string chefID = chefIDField_->text();
    // The field's maximum stops longer input, so this mostly catches short input. "abc12" fails
    // here, "abc123" fails the letter check below, and "abcdef" is sent as "ABCDEF".
    if (chefID.size() != kChefIDLength)
        return ErrorView::create("The ChefID must be 6 letter word.")->show(this);
    std::ranges::transform(chefID, chefID.begin(), upperCased);
    if (!std::ranges::all_of(chefID, [](char letter) { return letter >= 'A' && letter <= 'Z'; }))
        return ErrorView::create("The ChefID must be 6 uppercase letter word.")->show(this);

    // Shows the player the ID in the form in which it is sent.
    chefIDField_->setText(chefID);
    invite({InviteNeighborType::ByChefID, chefID, 0});
}

void InviteView::invite(InviteNeighborMessage invitation)
{
    requests_.submitDirectly<InviteNeighborResultMessage>(
        std::move(invitation), [this](const auto& reply) { inviteCallback(reply); },
        requests_.error(kInviteFailedText));
}

void InviteView::inviteCallback(const InviteNeighborResultMessage& reply)
{
    if (reply.getResult() == InviteNeighborResultType::Invited) {
        // Looks the player up by the id in the reply, since an invitation by Chef ID was sent with
        // player id 0. The invited player may not be in the list at all, hence the check against
        // the end.
        const auto card = std::ranges::find(friendCards_, reply.getUserID(), &PlayerLightInfoMessage::playerID);
        if (card != friendCards_.end())
            friendCards_.erase(card);
        reloadFriendsList();
    }
    // Null means that the result has no wording of its own, and the general failure text takes its
    // place.
    if (const auto dialog = inviteResultDialog(reply.getResult()))
        requests_.open(dialog);
    else
        requests_.showError(kInviteFailedText);
}

Ref<BaseView> inviteResultDialog(InviteNeighborResultType result)
{
    switch (result) {
    case InviteNeighborResultType::Invited:
        return SuccessView::create("You have invited player to be your neighbor!");
    case InviteNeighborResultType::NoSuchPlayer:
        return ErrorView::create("Unable to invite user: user with this ID not found.");
    case InviteNeighborResultType::AlreadyNeighbors:
        return ErrorView::create("Unable to invite user: user already your neighbor.");
    case InviteNeighborResultType::AlreadyPending:
        return ErrorView::create("Unable to invite user: you already sent invite for this user.");
    case InviteNeighborResultType::Blocked:
        return ErrorView::create("Unable to invite user: user blocked you.");
    // Results without a case here yield null, so a caller must supply its own message for them.
    default:
        return nullptr;
    }
}

} // namespace simmer
