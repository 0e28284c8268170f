/*
 * Puts players' dealings with one another through the server as client requests and compares the
 * replies: invitations, walls, stars and tips, gifts, and linked accounts. Social holds the
 * frequent requests as helpers that return just the field a test compares. A test makes its
 * players, acts as one of them and then asks as another, so that what was stored is checked as
 * well as what was answered. Reading can change things too: a save delivers invitations and makes
 * neighbours, and fetching tips delivers them, so the order of calls matters. Daily limits are
 * renewed by moving deviceClock.
 */
#include "Client.h"
#include "base/Clock.h"
#include "protocol/wire/Digests.h"

namespace simmer::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Invite = InviteNeighborResultType;

class Social : public ServerTest {
protected:
    // The entry is the id of the invitation, not of a player. Tests take it from the recipient's
    // save or news, and it stays the same for accepting, declining and changing one's mind.
    static RequestResult resolve(const Client& who, std::uint32_t entry, InviteResolution resolution)
    {
        return who.ask<ProcessInviteResultMessage>(ProcessInviteMessage{entry, resolution}).result;
    }

    static std::vector<ServerMessage> news(const Client& who) { return who.ask<NewsMessage>(GetNewsMessage{}).news; }

    // Stars that `who` may still leave at the visited restaurant today. One's own restaurant and
    // an unknown id both give 0.
    static int starsLeft(const Client& who, std::uint32_t visited)
    {
        return who.ask<AvailableStars>(GetAvailableStars{visited}).stars;
    }

    // With `made` set, the gift is the entry id of a custom gift that the sender made; otherwise
    // it is an id from the gift catalogue.
    static SendGiftResult give(const Client& who, std::uint32_t recipient, std::uint32_t gift, bool made = false)
    {
        return who.ask<SendGiftResultMessage>(SendGiftMessage{recipient, gift, made}).result;
    }

    // Linking sends the hash of the account name, whereas invitations and searches send the plain
    // name. A test must use the same string for both if they are to meet.
    static ConnectFacebookResult link(const Client& who, const char* account)
    {
        return who.ask<ConnectFacebookResultMessage>(ConnectFacebookMessage{hashAccountID(account), "Name"}).result;
    }

    // Takes the first gift, so a test that hides one for its own purpose has to choose another.
    std::uint32_t catalogueGift() const { return content.gifts.items.front().entryID; }
};

TEST_F(Social, AnInvitationIsAcceptedOrDeclinedOnlyByItsRecipient)
{
    const Client ann = newPlayer(), bob = newPlayer();
    // 999 is an id that no player here has. Inviting oneself gets the same answer as inviting
    // nobody.
    EXPECT_EQ(ann.invite(999), Invite::NoSuchPlayer);
    EXPECT_EQ(ann.invite(ann.id), Invite::NoSuchPlayer);
    EXPECT_EQ(ann.invite(bob.id), Invite::Invited);
    EXPECT_EQ(ann.invite(bob.id), Invite::AlreadyPending);
    EXPECT_EQ(ann.neighbors(), 0u);

    // This save is a step and not just a look: delivering the invitation makes the two neighbours.
    // That is why the next call answers AlreadyNeighbors where it answered AlreadyPending before,
    // and why ann's count goes from 0 to 1 with nobody having accepted.
    const std::uint32_t first = bob.save().friends.at(0).entryID;
    EXPECT_EQ(ann.invite(bob.id), Invite::AlreadyNeighbors);
    EXPECT_EQ(resolve(ann, first, InviteResolution::Decline), kFailed);
    // A resolution other than Accept and Decline is refused even from the recipient. The count
    // below shows that neither failed request ended the friendship.
    EXPECT_EQ(resolve(bob, first, InviteResolution{3}), kFailed);
    EXPECT_EQ(ann.neighbors(), 1u);
    EXPECT_EQ(resolve(bob, first, InviteResolution::Decline), kDone);
    // Repeating an answer is done again rather than failed, so a client that sends it twice sees
    // no error.
    EXPECT_EQ(resolve(bob, first, InviteResolution::Decline), kDone);
    EXPECT_EQ(resolve(ann, first, InviteResolution::Accept), kFailed);
    EXPECT_EQ(ann.neighbors() + bob.neighbors(), 0u);

    // From the news, before any save has delivered it.
    EXPECT_EQ(bob.invite(ann.id), Invite::Invited);
    const std::uint32_t second = news(ann).at(0).as<FriendNotificationMessage>()->entryID;
    EXPECT_EQ(resolve(ann, second, InviteResolution::Accept), kDone);
    EXPECT_EQ(resolve(ann, second, InviteResolution::Accept), kDone);
    EXPECT_EQ(ann.ask<GetPlayerFriendStatusResult>(GetPlayerFriendStatus{bob.id}).result, FriendStatus::Neighbor);
    // An invitation answered from the news is settled, so neither the save nor the news brings it
    // up again.
    EXPECT_THAT(ann.save().friends, IsEmpty());
    EXPECT_THAT(news(ann), IsEmpty());

    // Either side can end it; here the one who invited does. Ann's old entry is then worth
    // nothing, since accepting it would undo bob's removal.
    EXPECT_EQ(bob.ask<RemoveNeighborResultMessage>(RemoveNeighborMessage{ann.id}).result, kDone);
    EXPECT_EQ(bob.ask<RemoveNeighborResultMessage>(RemoveNeighborMessage{ann.id}).result, kFailed);
    EXPECT_EQ(resolve(ann, second, InviteResolution::Accept), kFailed);
    EXPECT_EQ(ann.ask<GetPlayerFriendStatusResult>(GetPlayerFriendStatus{bob.id}).result, FriendStatus::Stranger);
}

TEST_F(Social, ARefusalHoldsUntilTheOneWhoRefusedInvites)
{
    // Each returns the entry id of the invitation from ann that bob refused.
    using Refusal = std::function<std::uint32_t(const Client& ann, const Client& bob)>;
    // Shared by a refusal in the table, which captures it by reference, and by the cases after the
    // loop.
    const auto remove = [](const Client& who, std::uint32_t other) {
        EXPECT_EQ(who.ask<RemoveNeighborResultMessage>(RemoveNeighborMessage{other}).result, kDone);
    };
    const std::vector<std::pair<const char*, Refusal>> refusals{
        {"declining what a save delivered, with an invitation of one's own out",
         [](const Client& ann, const Client& bob) {
             ann.invite(bob.id);
             // Bob's own invitation must not outlive his refusal. If it did, ann's save in the
             // loop below would deliver it and make them neighbours after all.
             bob.invite(ann.id);
             const std::uint32_t entry = bob.save().friends.at(0).entryID;
             EXPECT_EQ(resolve(bob, entry, InviteResolution::Decline), kDone);
             return entry;
         }},
        {"declining from the news",
         [](const Client& ann, const Client& bob) {
             ann.invite(bob.id);
             // Taken from the news with no save in between, so here the two have not been
             // neighbours before the refusal.
             const std::uint32_t entry = news(bob).at(0).as<FriendNotificationMessage>()->entryID;
             EXPECT_EQ(resolve(bob, entry, InviteResolution::Decline), kDone);
             return entry;
         }},
        {"removing a neighbour", [&](const Client& ann, const Client& bob) {
             EXPECT_EQ(ann.invite(bob.id), Invite::Invited);
             const std::uint32_t entry = bob.save().friends.at(0).entryID;
             // Bob's save has made them neighbours, so this is a removal and not a decline. It
             // blocks ann all the same, and the entry of the accepted invitation remains good for
             // a change of mind.
             remove(bob, ann.id);
             return entry;
         }}};
    // Each takes the refusal back, whereupon ann has bob for a neighbour.
    using Lift = std::function<void(const Client& ann, const Client& bob, std::uint32_t entry)>;
    const std::vector<std::pair<const char*, Lift>> lifts{
        {"bob invites ann",
         [](const Client& ann, const Client& bob, std::uint32_t) {
             // The refusal works in one direction: ann is blocked from inviting bob, while bob's
             // own invitation goes out. Ann's save then delivers it, which is what makes them
             // neighbours.
             EXPECT_EQ(bob.invite(ann.id), Invite::Invited);
             EXPECT_EQ(ann.save().friends.size(), 1u);
         }},
        {"bob accepts the invitation after all", [](const Client& ann, const Client& bob, std::uint32_t entry) {
             EXPECT_EQ(resolve(ann, entry, InviteResolution::Accept), kFailed) << "only its recipient may";
             EXPECT_EQ(ann.invite(bob.id), Invite::Blocked);
             // Declining once more is done but lifts nothing; it is the accept after it that does.
             // Accepting twice is harmless as well.
             EXPECT_EQ(resolve(bob, entry, InviteResolution::Decline), kDone);
             EXPECT_EQ(resolve(bob, entry, InviteResolution::Accept), kDone);
             EXPECT_EQ(resolve(bob, entry, InviteResolution::Accept), kDone);
             EXPECT_EQ(ann.invite(bob.id), Invite::AlreadyNeighbors);
         }}};

    for (const auto& [how, refuse] : refusals) {
        for (const auto& [lifted, lift] : lifts) {
            SCOPED_TRACE(std::string(how) + ", then " + lifted);
            // New players for each pairing, so that no refusal or friendship carries over from the
            // one before.
            const Client ann = newPlayer(), bob = newPlayer();
            const std::uint32_t entry = refuse(ann, bob);
            // The second round shows that the first left nothing behind: a blocked invitation is
            // not kept for a later save, and asking again does not wear the refusal down.
            for (int again = 0; again < 2; ++again) {
                EXPECT_EQ(ann.invite(bob.id), Invite::Blocked);
                EXPECT_THAT(bob.save().friends, IsEmpty());
                EXPECT_THAT(ann.save().friends, IsEmpty());
                EXPECT_THAT(news(bob), IsEmpty());
                EXPECT_THAT(news(ann), IsEmpty());
                // The counts are unsigned in the checks above, so a sum of zero means that each of
                // them is zero.
                EXPECT_EQ(ann.neighbors() + bob.neighbors(), 0u);
            }
            lift(ann, bob, entry);
            EXPECT_EQ(bob.neighbors(), 1u);
            EXPECT_EQ(ann.ask<GetPlayerFriendStatusResult>(GetPlayerFriendStatus{bob.id}).result,
                      FriendStatus::Neighbor);
        }
    }

    // A friend who joins by an invitation sent before the refusal is not made a neighbour.
    const Client cat = newPlayer(), dan = newPlayer();
    // Nobody has linked the account "dan" yet, so this invitation waits. It would take effect at
    // the link below, by which time dan has removed cat.
    cat.send(RegisterFBInviteMessage{{"dan"}});
    befriend(cat, dan);
    remove(dan, cat.id);
    link(dan, "dan");
    EXPECT_THAT(cat.save().fbFriends, IsEmpty());
    EXPECT_EQ(cat.neighbors(), 0u);

    // A house still accepts one who removed it and invites it again.
    EXPECT_EQ(cat.invite(kHouse), Invite::Invited);
    remove(cat, kHouse);
    EXPECT_EQ(cat.invite(kHouse), Invite::Invited);
    // The house has made no save, yet cat already counts it as a neighbour: a house takes an
    // invitation at once.
    EXPECT_EQ(cat.neighbors(), 1u);
}

TEST_F(Social, AHiddenPlayerIsNobodyToStrangers)
{
    const Client stranger = newPlayer(), neighbor = newPlayer(), hider = newPlayer(), passer = newPlayer();
    befriend(neighbor, hider);
    // All this has to happen before the player hides. The checks further down count exactly this
    // one post, one star and one tip, and the invitation is the one that must wait.
    stranger.send(PostWallMessage{hider.id, "hi"});
    stranger.send(LeftTipsAndStarsMessage{hider.id, 1, 1});
    EXPECT_EQ(stranger.invite(hider.id), Invite::Invited);
    for (const Client* who : {&neighbor, &hider}) {
        who->send(PostWallMessage{stranger.id, "hello"});
        who->send(LeftTipsAndStarsMessage{kHouse, 1, 1});
    }
    hider.setVisible(false);

    // Packed bytes let one loop compare replies of different types, and any packed field that
    // tells the hidden player from nobody makes the comparison fail.
    const auto packed = [](const ServerMessage& message) { return message.pack().takeData(); };
    // Each request that names a player, with the id that a reply repeats left out.
    const std::vector<std::function<Bytes(const Client&, std::uint32_t)>> requests{
        [&](const Client& who, std::uint32_t id) { return packed(who.send(GetPlayerMessage{id})); },
        [&](const Client& who, std::uint32_t id) { return packed(who.send(GetAdditionalDataMessage{id})); },
        [&](const Client& who, std::uint32_t id) { return packed(who.send(GetAvailableStars{id})); },
        [&](const Client& who, std::uint32_t id) {
            // Requests that would store something are in the table as well. The totals checked
            // after the loop show that they stored nothing for the hidden player.
            return packed(who.send(LeftTipsAndStarsMessage{id, 2, 3}));
        },
        [&](const Client& who, std::uint32_t id) { return packed(who.send(GetWallMessage{id})); },
        [&](const Client& who, std::uint32_t id) {
            return packed(who.send(PostWallMessage{id, "hello"}));
        },
        [&](const Client& who, std::uint32_t id) { return packed(who.send(GetPlayerFriendStatus{id})); },
        [&](const Client& who, std::uint32_t id) { return packed(who.send(CheckCanSendGiftMessage{id})); },
        [&](const Client& who, std::uint32_t id) {
            return packed(who.send(SendGiftMessage{id, catalogueGift()}));
        },
        [&](const Client& who, std::uint32_t id) { return packed(InviteNeighborResultMessage{who.invite(id)}); },
        [&](const Client& who, std::uint32_t id) {
            // The real chef id is set against a string that stands for nobody's. This reply is
            // packed whole, so a player id given away in it would show as a difference.
            const std::string chefID = id == hider.id ? hider.header.chefID : "??????";
            return packed(who.send(InviteNeighborMessage{InviteNeighborType::ByChefID, chefID}));
        },
        [&](const Client& who, std::uint32_t id) {
            return packed(
                RemoveNeighborResultMessage{who.ask<RemoveNeighborResultMessage>(RemoveNeighborMessage{id}).result});
        },
    };
    constexpr std::uint32_t kNobody = 999;
    // The same request must get the same bytes for the hidden player as for an id that does not
    // exist. The row number names the request that failed.
    for (std::size_t row = 0; row < requests.size(); ++row)
        EXPECT_EQ(requests[row](stranger, hider.id), requests[row](stranger, kNobody)) << row;

    // The neighbour sees what was there before the player hid, and the strangers' requests left nothing.
    EXPECT_EQ(neighbor.ask<WallMessage>(GetWallMessage{hider.id}).total, 1u);
    const auto visit = neighbor.ask<AdditionalDataMessage>(GetAdditionalDataMessage{hider.id});
    EXPECT_EQ(visit.tips.size(), 1u);
    // The whole daily allowance: what the stranger left before has not used up any of the
    // neighbour's.
    EXPECT_EQ(visit.availableTips, 7);
    EXPECT_EQ(hider.ask<UserStars>(GetUserStars{}).stars, 1u);
    EXPECT_EQ(hider.ask<TipsMessage>(GetTipsMessage{hider.id}).tips.size(), 1u);
    const auto byChefID = neighbor.ask<InviteNeighborResultMessage>(
        InviteNeighborMessage{InviteNeighborType::ByChefID, hider.header.chefID});
    // A neighbour still finds the hidden player by chef id, and the reply carries the player's id.
    EXPECT_EQ(std::pair(byChefID.result, byChefID.playerID), std::pair(Invite::AlreadyNeighbors, hider.id));

    // Nor are the player's posts and tips elsewhere shown to strangers, and the count agrees with the page.
    const auto shown = [](const Client& viewer, std::uint32_t wallOwner) {
        // Gathers who wrote on the wall and who tipped the house as this viewer sees them, in the
        // order the server gives. The total can be held against the page because these walls have
        // fewer posts than the ten of a page.
        std::vector<std::uint32_t> authors, tippers;
        const auto wall = viewer.ask<WallMessage>(GetWallMessage{wallOwner});
        for (const WallPost& post : wall.posts)
            authors.push_back(post.author.playerID);
        EXPECT_EQ(wall.total, authors.size());
        for (const auto& tip : viewer.ask<AdditionalDataMessage>(GetAdditionalDataMessage{kHouse}).tips)
            tippers.push_back(tip.sender.playerID);
        return std::pair(authors, tippers);
    };
    // Posts come newest first and tips oldest first. The hider acted after the neighbour, so the
    // hider leads the authors but comes second among the tippers.
    const std::vector<std::uint32_t> all{hider.id, neighbor.id}, others{neighbor.id};
    // Even the owner of the wall does not see the hidden player's post on it.
    EXPECT_EQ(shown(stranger, stranger.id), std::pair(others, others));
    EXPECT_EQ(shown(passer, stranger.id), std::pair(others, others));
    EXPECT_EQ(shown(neighbor, stranger.id), std::pair(all, std::vector{neighbor.id, hider.id}));
    EXPECT_EQ(shown(hider, stranger.id), std::pair(all, std::vector{neighbor.id, hider.id}));
    // The number of posts in a save leaves out the hidden author too, or it would disagree with
    // the wall.
    EXPECT_EQ(stranger.save().postsAmount, 1u);
    EXPECT_EQ(neighbor.ask<AdditionalDataMessage>(GetAdditionalDataMessage{kHouse}).tips.size(), 2u);

    // An invitation that came while the player could be found waits until they can be again.
    EXPECT_THAT(hider.save().friends, IsEmpty());
    // The one neighbour is the earlier friend. The stranger's invitation is neither lost nor
    // accepted; it counts from the first save after the player is visible again.
    EXPECT_EQ(hider.neighbors(), 1u);
    hider.setVisible(true);
    EXPECT_EQ(hider.save().friends.at(0).sender.playerID, stranger.id);
    EXPECT_EQ(hider.neighbors(), 2u);
}

TEST_F(Social, NeighborsAndPostsComeInPages)
{
    const Client ann = newPlayer();
    std::uint32_t last = 0;
    for (int i = 0; i < 12; ++i) {
        const Client other = newPlayer();
        befriend(ann, other);
        other.send(PostWallMessage{ann.id, std::to_string(i)});
        last = other.id;
    }
    // Pages are numbered from zero and hold ten, so page 1 of 12 neighbours has the last two. They
    // come oldest first, which puts the latest friend at the end.
    const auto neighbors = ann.ask<NeighborsMessage>(GetNeighborsMessage{1});
    EXPECT_EQ(neighbors.total, 12u);
    ASSERT_EQ(neighbors.players.size(), 2u);
    EXPECT_EQ(neighbors.players[1].player.playerID, last);
    EXPECT_EQ(neighbors.players[1].friendsSince, kNoon);
    // A page number so large that page times ten wraps to 0 in 32 bits: 0x80000000 * 10 is 5 *
    // 2^32. Computed that way it would return the first page instead of an empty one.
    EXPECT_THAT(ann.ask<NeighborsMessage>(GetNeighborsMessage{0x80000000}).players, IsEmpty());

    const auto wall = ann.ask<WallMessage>(GetWallMessage{ann.id, 1});
    EXPECT_EQ(wall.total, 12u);
    ASSERT_EQ(wall.posts.size(), 2u);
    // Newest first, so page 0 holds the posts "11" down to "2" and page 1 holds "1" and then "0".
    EXPECT_EQ(wall.posts[0].text + wall.posts[1].text, "10");

    // An empty text, one a byte longer than the 2000 allowed, and a wall that nobody owns.
    for (const PostWallMessage& bad : {PostWallMessage{ann.id, ""}, {ann.id, std::string(2001, 'a')}, {999, "hi"}})
        EXPECT_EQ(ann.ask<PostWallResultMessage>(bad).result, kFailed);
}

TEST_F(Social, AWallKeepsItsNewestPostsAndBoundsWhatIsStored)
{
    constexpr std::uint32_t kKept = 200;
    const Client ann = newPlayer();
    const auto post = [&](std::uint32_t owner, const std::string& text) {
        return ann.ask<PostWallResultMessage>(PostWallMessage{owner, text}).result;
    };
    const auto wall = [&](std::uint32_t owner, std::uint32_t page) {
        return ann.ask<WallMessage>(GetWallMessage{owner, page});
    };
    // Older than every post on ann's wall. If the limit counted posts of all walls together, this
    // one would be the first to go.
    ASSERT_EQ(post(kHouse, "before"), kDone);
    for (std::uint32_t i = 1; i <= kKept + 5; ++i)
        ASSERT_EQ(post(ann.id, std::to_string(i)), kDone);

    EXPECT_EQ(wall(ann.id, 0).total, kKept);
    EXPECT_EQ(wall(ann.id, 0).posts.at(0).text, std::to_string(kKept + 5));
    // Of 205 posts the first five are dropped, so the oldest one kept is "6", at the end of page
    // 19. Page 20 is the first empty one.
    EXPECT_EQ(wall(ann.id, kKept / 10 - 1).posts.back().text, "6");
    EXPECT_THAT(wall(ann.id, kKept / 10).posts, IsEmpty());
    EXPECT_EQ(ann.save().postsAmount, kKept);
    EXPECT_EQ(wall(kHouse, 0).total, 1u) << "each wall keeps its own";

    // Each broken byte is stored as a replacement character of three bytes.
    EXPECT_EQ(post(kHouse, std::string(2000, '\xFF')), kFailed);
    EXPECT_EQ(post(kHouse, std::string(667, '\xFF')), kFailed);
    ASSERT_EQ(post(kHouse, std::string(666, '\xFF') + "ab"), kDone);
    std::string stored;
    for (int i = 0; i < 666; ++i)
        stored += "\xEF\xBF\xBD";
    EXPECT_EQ(wall(kHouse, 0).posts.at(0).text, stored + "ab");
}

TEST_F(Social, StarsAndTipsAreCappedByTheDaysAllowance)
{
    const Client ann = newPlayer(), bob = newPlayer();
    EXPECT_EQ(starsLeft(ann, ann.id) + starsLeft(ann, 999), 0);
    // A report about one's own restaurant leaves no tips there.
    ann.send(LeftTipsAndStarsMessage{.playerID = ann.id, .tips = 1, .stars = 1});
    EXPECT_THAT(ann.save().tips, IsEmpty());

    // Stars first, then tips: what was left is given and done, and a report of which nothing could be given failed.
    const auto report = [&](std::uint8_t tips, std::uint8_t stars) {
        // Mind the order: the arguments are tips and then stars, but the pair returned has the
        // stars first. So report(0, 1) yields the failed star before the tips.
        const auto result = ann.ask<LeftTipsAndStarsResultMessage>(LeftTipsAndStarsMessage{bob.id, tips, stars});
        return std::pair(result.starsResult, result.tipsResult);
    };
    // Asking for no stars counts as done, because there was nothing to refuse.
    EXPECT_EQ(report(2, 0), std::pair(kDone, kDone));
    // Two tips have lowered the stars left as well: five remain here, while the loop below gives
    // seven on each day without tips.
    EXPECT_EQ(starsLeft(ann, bob.id), 5);
    EXPECT_EQ(report(200, 200), std::pair(kDone, kDone));
    EXPECT_EQ(starsLeft(ann, bob.id), 0);
    EXPECT_EQ(report(0, 1), std::pair(kFailed, kDone));
    EXPECT_EQ(bob.ask<UserStars>(GetUserStars{}).stars, 5u);
    // Two tips from the first report and five from the second, which asked for 200.
    EXPECT_EQ(bob.ask<TipsMessage>(GetTipsMessage{bob.id}).tips.size(), 7u);
    EXPECT_THAT(bob.save().tips, IsEmpty()) << "fetching them delivered them";

    // Only what was reported is collected, and no more than 255 are reported.
    for (int day = 0; day < 40; ++day) {
        // Each new day renews the allowance, so the 40 days add 40 * 7 = 280 stars to the 5 that
        // bob has already been told of.
        deviceClock::advance(kDay);
        ann.send(LeftTipsAndStarsMessage{.playerID = bob.id, .stars = 7});
    }
    for (const std::uint32_t expected : {255, 25, 0}) {
        // The first accept takes the 5 reported above and the second takes nothing, as no report
        // came between. Of the 280 left, 255 are then reported; the next rounds take those, report
        // the remaining 25, take them and report 0. If the repeated accept took unreported stars,
        // these numbers would fall short.
        bob.send(AcceptUserStars{});
        bob.send(AcceptUserStars{});
        EXPECT_EQ(bob.ask<UserStars>(GetUserStars{}).stars, expected);
    }
}

TEST_F(Social, AGiftADayWhichIsUsedOrDeclinedForGood)
{
    // Hides the last gift while catalogueGift() takes the first, so the catalogue needs at least
    // two for the checks below.
    content.gifts.items.back().hidden = true;
    restart();
    const Client ann = newPlayer(), bob = newPlayer();
    EXPECT_EQ(give(ann, bob.id, catalogueGift()), SendGiftResult::Failed) << "not neighbours";
    befriend(ann, bob);
    EXPECT_EQ(give(ann, bob.id, 9999), SendGiftResult::Failed);
    EXPECT_EQ(give(ann, bob.id, content.gifts.items.back().entryID), SendGiftResult::Failed);

    for (int day = 0; day < 2; ++day) {
        // Moving the clock first puts each round on a day of its own, so the second gift is not
        // refused because of the first.
        deviceClock::advance(kDay);
        EXPECT_EQ(ann.ask<CanSendGiftMessage>(CheckCanSendGiftMessage{bob.id}).result, CanSendGiftResult::Yes);
        EXPECT_EQ(give(ann, bob.id, catalogueGift()), SendGiftResult::Sent);
        EXPECT_EQ(give(ann, bob.id, catalogueGift()), SendGiftResult::AlreadySentToday);
        EXPECT_FALSE(ann.ask<NeighborsMessage>(GetNeighborsMessage{}).players.at(0).canReceiveGifts);
    }

    const auto gifts = bob.ask<UserGiftsMessage>(GetUserGiftsMessage{}).gifts;
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_FALSE(gifts[0].accepted);
    // The list of gifts is oldest first and the news newest first, so the latest gift is gifts[1]
    // in one and entry 0 in the other.
    EXPECT_EQ(news(bob).at(0).as<GiftNotificationMessage>()->entryID, gifts[1].entryID) << "newest first";
    const auto use = [&](const Client& who, int i) {
        return who.ask<UseGiftResultMessage>(UseGiftMessage{gifts[i].entryID}).result;
    };
    const auto decline = [&](const Client& who, int i) {
        return who.ask<DeclineGiftResultMessage>(DeclineGiftMessage{gifts[i].entryID}).result;
    };
    // A braced list is evaluated from left to right, so these calls run in the order written. Ann,
    // who sent the gifts, can neither use nor decline them. Bob's first choice for each gift
    // stands: repeating it is done, the opposite fails.
    const std::vector results{use(ann, 0),     decline(ann, 0), use(bob, 0),     use(bob, 0),
                              decline(bob, 0), decline(bob, 1), decline(bob, 1), use(bob, 1)};
    EXPECT_THAT(results, ElementsAre(kFailed, kFailed, kDone, kDone, kFailed, kDone, kDone, kFailed));
    EXPECT_THAT(bob.ask<UserGiftsMessage>(GetUserGiftsMessage{}).gifts, IsEmpty());
    EXPECT_THAT(bob.save().gifts, IsEmpty());
}

TEST_F(Social, AMadeGiftIsItsMakersToSendOnce)
{
    const Client ann = newPlayer(), bob = newPlayer();
    befriend(ann, bob);
    const std::uint32_t dish = content.dishes.items.front().entryID;
    constexpr auto kPlates = CustomGiftType::Plates;
    // Each of these differs in one field from the request below that succeeds: no plates, too
    // many, an unknown dish, an unknown type.
    for (const AddCustomGiftMessage& bad : {AddCustomGiftMessage{kPlates, dish, 0},
                                            {kPlates, dish, ~0u},
                                            {kPlates, 9999, 5},
                                            {CustomGiftType{2}, dish, 5}})
        EXPECT_EQ(ann.ask<AddCustomGiftResultMessage>(bad).result, AddCustomGiftResult::NotMade);
    EXPECT_EQ(ann.ask<AddCustomGiftResultMessage>(AddCustomGiftMessage{kPlates, dish, 5}).result,
              AddCustomGiftResult::Made);

    const auto made = ann.ask<GiftsMessage>(GetCustomGiftsMessage{}).items;
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(give(bob, ann.id, made[0].entryID, true), SendGiftResult::Failed);
    // A failed attempt must not use the gift up, or sending it to bob on the next line would fail.
    EXPECT_EQ(give(ann, 999, made[0].entryID, true), SendGiftResult::Failed);
    EXPECT_EQ(give(ann, bob.id, made[0].entryID, true), SendGiftResult::Sent);
    EXPECT_THAT(ann.ask<GiftsMessage>(GetCustomGiftsMessage{}).items, IsEmpty());

    // What arrives is identified by the dish, not by the entry id of the made gift, and keeps the
    // amount of 5.
    const auto gift = bob.save().gifts.at(0);
    EXPECT_EQ(std::tuple(gift.giftID, gift.type, gift.amount), std::tuple(dish, 1, 5u));
}

TEST_F(Social, AnAccountCarriesItsRestaurantToAnotherDevice)
{
    const Client ann = newPlayer(), tablet = newPlayer();
    EXPECT_EQ(link(ann, "ann"), ConnectFacebookResult::Linked);
    EXPECT_EQ(link(ann, "ann"), ConnectFacebookResult::BelongsToPlayer);
    // The same reply as for ann's own repeat, but here it moves the tablet over to the player who
    // owns the account, as the load below shows.
    EXPECT_EQ(link(tablet, "ann"), ConnectFacebookResult::BelongsToPlayer);
    EXPECT_EQ(tablet.load(), ann.record());
    EXPECT_EQ(tablet.errorOf(tablet.saveMessage()), ErrorInvalidReply) << "a late save of the restaurant it had";
}

TEST_F(Social, AnInvitedFriendWhoJoinsIsAnnouncedOnce)
{
    const Client ann = newPlayer(), bob = newPlayer(), child = newPlayer(false);
    const auto invite = [&](std::vector<std::string> accounts) {
        return ann.ask<RegisterFBInviteResultMessage>(RegisterFBInviteMessage{accounts}).outcomes;
    };
    // Outcomes come in the order asked, one for each name. The second "bob" finds the invitation
    // that the first made in the same request.
    EXPECT_THAT(invite({"bob", "child", "ann", "bob"}),
                ElementsAre(Pair("bob", FBInviteOutcome::Invited), testing::_, testing::_,
                            Pair("bob", FBInviteOutcome::AlreadyInvited)));
    // Ann invited her own account too. Her linking it must not announce her to herself.
    link(ann, "ann");
    link(bob, "bob");
    link(child, "child");

    // Only bob is found, and once: the asker, the repeated name, the hidden child and the unknown
    // "x" drop out.
    const auto found =
        ann.ask<FindFriendsResultMessage>(FindFriendsMessage{{"ann", "bob", "bob", "child", "x"}}).friends;
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].playerID, bob.id);

    const UpdatesMessage updates = ann.save();
    ASSERT_EQ(updates.fbFriends.size(), 1u);
    EXPECT_EQ(updates.fbFriends[0].sender.playerID, bob.id);
    // The friend who joined is already a neighbour, with no invitation to answer.
    EXPECT_EQ(updates.friendsAmount, 1u);
    EXPECT_THAT(ann.save().fbFriends, IsEmpty());
    // One name more than the 200 a request may hold, and the whole request is refused.
    EXPECT_EQ(ann.errorOf(RegisterFBInviteMessage{std::vector<std::string>(201)}), ErrorInvalidReply);
}

TEST_F(Social, AnInvitedFriendWhoPlaysAlreadyGetsAnOrdinaryInvitation)
{
    const Client ann = newPlayer(), bob = newPlayer(), hidden = newPlayer(false);
    // Linked before the invitation, unlike in the test above, so there is no joining to wait for.
    link(bob, "bob");
    link(hidden, "hidden");
    const auto invite = [&](const char* account) {
        return ann.ask<RegisterFBInviteResultMessage>(RegisterFBInviteMessage{{account}}).outcomes.at(0).second;
    };
    EXPECT_EQ(invite("hidden"), invite("nobody")) << "a hidden player cannot be found this way";
    EXPECT_EQ(invite("bob"), FBInviteOutcome::AlreadyInvited);
    EXPECT_EQ(bob.save().friends.at(0).sender.playerID, ann.id);
    // Bob's save just above delivered the invitation and made them neighbours, hence the different
    // answer to the same request.
    EXPECT_EQ(invite("bob"), FBInviteOutcome::AlreadyFriends);
    EXPECT_THAT(ann.save().fbFriends, IsEmpty()) << "nobody joined";
}

TEST_F(Social, OneClientGrowsNeitherSocialInvitationsNorLinksForEver)
{
    constexpr int kInvitationsKept = 1000, kMostLinks = 10;
    const Client ann = newPlayer(), bob = newPlayer();
    const auto name = [](int i) { return "friend " + std::to_string(i); };
    const auto invite = [&](int first, int count) {
        std::vector<std::string> accounts;
        for (int i = first; i < first + count; ++i)
            accounts.push_back(name(i));
        return ann.ask<RegisterFBInviteResultMessage>(RegisterFBInviteMessage{accounts}).outcomes;
    };
    // Six requests of 200 send the names 0 to 1199. With 1000 kept, 200 to 1199 remain.
    for (int first = 0; first < kInvitationsKept + 200; first += 200)
        invite(first, 200);
    // The newest are still there; the oldest gave way, so that inviting them again is new.
    EXPECT_THAT(invite(kInvitationsKept + 199, 1), ElementsAre(Pair(testing::_, FBInviteOutcome::AlreadyInvited)));
    // Asking for a name that is still kept adds nothing, so 200 stays the oldest. Inviting 199
    // anew is what pushes it out, which is why the order of these lines matters.
    EXPECT_THAT(invite(200, 1), ElementsAre(Pair(testing::_, FBInviteOutcome::AlreadyInvited)));
    EXPECT_THAT(invite(199, 1), ElementsAre(Pair(testing::_, FBInviteOutcome::Invited)));
    EXPECT_THAT(invite(200, 1), ElementsAre(Pair(testing::_, FBInviteOutcome::Invited))) << "pushed out just now";

    const auto account = [](int i) { return "account " + std::to_string(i); };
    for (int i = 0; i < kMostLinks; ++i)
        EXPECT_EQ(link(ann, account(i).c_str()), ConnectFacebookResult::Linked);
    EXPECT_EQ(ann.errorOf(ConnectFacebookMessage{hashAccountID("one more"), "Name"}), ErrorInvalidReply);
    EXPECT_EQ(link(bob, "one more"), ConnectFacebookResult::Linked) << "the refusal kept nothing";
    // Ann is at her limit, but an account that she already has is no new link and is still
    // answered.
    EXPECT_EQ(link(ann, account(0).c_str()), ConnectFacebookResult::BelongsToPlayer);
    EXPECT_EQ(link(bob, account(kMostLinks - 1).c_str()), ConnectFacebookResult::BelongsToPlayer);
    EXPECT_EQ(bob.load(), ann.record());
}

TEST_F(Social, APlayerAloneHasTheHouses)
{
    restart();
    const Client ann = newPlayer();
    // The community lists as many players as there are houses, so ann is not shown to herself.
    EXPECT_EQ(ann.ask<CommunityMessage>(GetCommunityMessage{}).players.size(), content.houses.size());
    EXPECT_EQ(ann.invite(kHouse), Invite::Invited);
    // Gifts go to neighbours only, so this also shows that the house accepted the invitation above
    // without a save.
    EXPECT_EQ(give(ann, kHouse, catalogueGift()), SendGiftResult::Sent);
    EXPECT_EQ(ann.ask<PostWallResultMessage>(PostWallMessage{kHouse, "hi"}).result, kDone);

    ann.send(LeftTipsAndStarsMessage{kHouse, 2, 2});
    EXPECT_EQ(ann.ask<AdditionalDataMessage>(GetAdditionalDataMessage{kHouse}).tips.size(), 2u);
    // Tips left at a house are gone from its list a day later.
    deviceClock::advance(kDay);
    EXPECT_THAT(ann.ask<AdditionalDataMessage>(GetAdditionalDataMessage{kHouse}).tips, IsEmpty());
}

} // namespace
} // namespace simmer::test
