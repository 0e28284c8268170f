/*
 * Runs one round of inviting friends: the host's picker supplies user ids, the server registers
 * them, and its answer is split by outcome into the lists of a results dialog. A single shared
 * hold is passed from the picker's callback to the request's callbacks, and each path through them
 * releases it. The object itself keeps only a weak reference, which its destructor uses to release
 * a hold that is still pending.
 */
#include "screens/social/invite/SocialInvitation.h"

#include "base/BuildSettings.h"
#include "engine/Settings.h"
#include "model/Player.h"
#include "platform/FacebookManager.h"
#include "platform/GameUpdateHold.h"
#include "platform/SettingsKeys.h"
#include "protocol/messages/NeighborMessages.h"
#include "screens/account/FacebookLoginView.h"
#include "screens/social/invite/InvitedFriendsView.h"

namespace simmer {
namespace {

TextList usersWith(FBInviteOutcome wanted, const RegisterFBInviteResultMessage& reply)
{
    TextList userIds;
    for (const auto& [userId, outcome] : reply.getResult())
        if (outcome == wanted)
            userIds.push_back(userId);
    return userIds;
}

} // namespace

SocialInvitation::SocialInvitation(BaseView* dialog) : dialog_(dialog), requests_(dialog) {}

SocialInvitation::~SocialInvitation()
{
    if (const Hold hold = hold_.lock())
        hold->release();
}

void SocialInvitation::start()
{
    if (!Settings::get().getBool(settingsKey::kSignedinFB))
        return requests_.open(FacebookLoginView::create());

    // A hold still owned by a pending callback is reused, so starting again before the first round
    // ends leaves one hold for the destructor to find instead of two.
    const Hold hold = hold_.expired() ? std::make_shared<GameUpdateHold>() : hold_.lock();
    *hold = GameUpdateHold::take();
    hold_ = hold;
    FacebookManager::getInstance().InviteFriends(
        "Select Friends", std::string("Let's be neighbors now! ") + build::kWebLink,
        whileAlive(dialog_, [this, hold](bool, const TextList& userIds) { friendsPickerClosed(userIds, hold); }));
}

void SocialInvitation::friendsPickerClosed(const TextList& userIds, const Hold& hold)
{
    // The picker's success flag is ignored; an empty selection is what ends the round without a
    // request.
    if (userIds.empty() || requests_.isLeaving())
        return hold->release();

    const auto onAnswer = [this, hold](const ServerMessage* answer) {
        hold->release();
        const auto* reply = messageAs<RegisterFBInviteResultMessage>(answer);
        if (reply)
            showResults(*reply);
        return reply != nullptr;
    };
    requests_.submitAndWatch(RegisterFBInviteMessage{userIds}, onAnswer, [this, hold] {
        hold->release();
        requests_.showError("Unable to load friends list from server.");
    });
}

void SocialInvitation::showResults(const RegisterFBInviteResultMessage& reply)
{
    // Only new invitations count towards the goals: if users 7 and 9 are Invited and 8 is
    // AlreadyFriends, the goals are told 2.
    const TextList invited = usersWith(FBInviteOutcome::Invited, reply);
    if (Player* player = Player::getCurrentPlayer())
        player->goals.friendAdded(static_cast<std::uint32_t>(invited.size()));
    requests_.open(InvitedFriendsView::create(invited, usersWith(FBInviteOutcome::AlreadyInvited, reply),
                                              usersWith(FBInviteOutcome::AlreadyFriends, reply)));
}

} // namespace simmer
