/*
 * Plays both partners of the invitation dialogs, the game server and the host that talks to
 * Facebook, and checks what the player sees after their replies. A host reply has to carry the id
 * of the request it answers, so the helpers read that id from the last recorded call. Friend
 * lookups go from the host's list of user ids to the server's player cards, and picked friends go
 * from the picker to registration and then to a results view. Several tests count requests, to pin
 * down how often a failed one is repeated.
 */
#include "base/BuildSettings.h"
#include "engine/Settings.h"
#include "engine/widgets/TextField.h"
#include "model/Utility.h"
#include "model/catalogue/GameParametersDB.h"
#include "platform/GameCallbacks.h"
#include "platform/SettingsKeys.h"
#include "screens/GameSceneLink.h"
#include "screens/account/FacebookLoginView.h"
#include "screens/social/invite/InviteView.h"
#include "screens/social/invite/InvitedFriendsItems.h"
#include "screens/social/invite/InvitedFriendsView.h"
#include "support/DialogTable.h"
#include "support/OnlineTest.h"
#include "ui/widgets/ActivityIndicator.h"

namespace simmer::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

constexpr char kGetFriends[] = "FacebookManager.GetFriends";
constexpr char kGetUsersInfo[] = "FacebookManager.GetUsersInfo";
constexpr char kPicker[] = "FacebookManager.MakeFriendsRequest";

// The setting is written first and the remembered age dropped afterwards, so that the next query
// meets the new number.
void setAge(int years)
{
    Settings::get().setInt(settingsKey::kPlayerAge, years);
    Utility::ForgetUserAge();
}

// Thirteen is old enough for create() to return a view; at twelve it returns null. The ChefID is
// set beforehand because the mail and text invitations must contain it.
Ref<InviteView> inviteView()
{
    setAge(13);
    GameTest::player().setChefID("QWERTY");
    return InviteView::create();
}

PlayerLightInfoMessage card(std::uint32_t playerID, const std::string& restaurant)
{
    return {playerID, "", 12, 0, 2, restaurant, 345};
}

class Invite : public OnlineTest {
public:
    /// The host answers a request under the id that was its last argument.
    int idOfLast(const char* method) { return std::get<int>(host.callsTo(method).back().arguments.back()); }

    // The sign-in flag has to be set before the view is created, since a signed-in view starts
    // looking up friends as it opens.
    Weak<InviteView> openSignedIn()
    {
        Settings::get().setBool(settingsKey::kSignedinFB, true);
        return open(inviteView());
    }

    static void inviteChef(const std::string& typed)
    {
        shownNodes<TextField>().at(0)->setText(typed);
        tap("InviteFriendsInvite");
    }

    // Answers the latest lookup, with the same list filling both list arguments. It needs at least
    // one recorded request, because the id is taken from the last one.
    void answerFriends(bool ok, const TextList& userIds = {})
    {
        gameCallbacks().executeGetFriendsCallback(ok, userIds, userIds, idOfLast(kGetFriends));
    }

    void closePicker(const TextList& userIds)
    {
        gameCallbacks().executeRequestRecipients(true, userIds, idOfLast(kPicker));
    }

    // Waits for the message to appear, checks that nothing covers the screen any more, and closes
    // it. The second wait lets it go, so that the next tap reaches the dialog beneath.
    static void expectMessage(const std::string& text)
    {
        wait(0.5);
        EXPECT_FALSE(isCovered());
        EXPECT_THAT(visibleTexts(), Contains(text));
        tap("OkayButton");
        wait(0.5);
    }

    static bool isLoading() { return !shownNodes<ActivityIndicator>().empty(); }
};

TEST_F(Invite, NeverOpensForAChild)
{
    for (const int age : {0, 12}) {
        setAge(age);
        EXPECT_FALSE(InviteView::create());
    }
}

TEST_F(Invite, AChefIDIsSixLettersAndGoesOutInUpperCase)
{
    open(inviteView());
    // Length is measured in bytes and checked before the letters. "ABCDEÉ" has six characters but
    // seven bytes in UTF-8, so it fails on length, while "ABCDÉ" has five characters but six bytes
    // and gets as far as the letter check. The brace in "abcde{" comes right after z in ASCII,
    // which tests the upper edge of the range.
    for (const char* typed : {"", "ABCDE", "ABCDEÉ"}) {
        inviteChef(typed);
        expectMessage("The ChefID must be 6 letter word.");
    }
    for (const char* typed : {"ABC1EF", "ABCDÉ", "abcde{"}) {
        inviteChef(typed);
        expectMessage("The ChefID must be 6 uppercase letter word.");
    }
    EXPECT_EQ(server.waiting(), 0u);

    inviteChef("abCxyz");
    EXPECT_TRUE(isCovered());
    EXPECT_EQ(shownNodes<TextField>().at(0)->text(), "ABCXYZ");
    const auto sent = server.answer<InviteNeighborMessage>(InviteNeighborResultMessage{});
    EXPECT_EQ(std::pair(sent.kind, sent.chefID), std::pair(InviteNeighborType::ByChefID, std::string("ABCXYZ")));
}

TEST_F(Invite, EveryEndingHasItsMessageAndNoneIsTriedAgain)
{
    open(inviteView());
    const std::pair<std::uint8_t, const char*> endings[] = {
        {1, "You have invited player to be your neighbor!"},
        {2, "Unable to invite user: user with this ID not found."},
        {3, "Unable to invite user: user already your neighbor."},
        {4, "Unable to invite user: you already sent invite for this user."},
        {5, "Unable to invite user: user blocked you."},
        {6, "Unable to invite user: internal server error."},
    };
    // One view serves the whole loop, so this also shows that the dialog is usable again after
    // each result.
    for (const auto& [result, text] : endings) {
        inviteChef("ABCDEF");
        server.answer<InviteNeighborMessage>(InviteNeighborResultMessage{InviteNeighborResultType{result}});
        expectMessage(text);
    }
    // One failure is enough to bring up the message. The final check for waiting requests would
    // catch a second attempt as well as a request sent while offline.
    inviteChef("ABCDEF");
    server.fail<InviteNeighborMessage>();
    expectMessage(kInviteFailedText);

    GlobalVariables::offlineMode = true;
    inviteChef("ABCDEF");
    expectMessage(kInviteFailedText);
    EXPECT_EQ(server.waiting(), 0u);
}

TEST_F(Invite, SignedOutItSharesTheOwnChefIDAndOffersTheLogin)
{
    open(inviteView());
    EXPECT_FALSE(isLoading());
    tap("InviteFriendsEmail");
    tap("InviteFriendsText");
    tap("InviteFriendsFBInvite");
    EXPECT_THAT(shownNodes<FacebookLoginView>(), SizeIs(1));
    // These two checks must come before takeCalls(), which empties the record they read.
    EXPECT_THAT(host.callsTo(kGetFriends), IsEmpty());
    EXPECT_THAT(host.callsTo(kPicker), IsEmpty());
    EXPECT_THAT(host.takeCalls(),
                IsSupersetOf({testing::ContainsRegex("Email.*QWERTY"), testing::ContainsRegex("SMS.*QWERTY")}));
}

TEST_F(Invite, AnInvitedFriendLeavesTheListAndTheNextMovesUpToBeVisited)
{
    // Takes the place of the game scene and notes whom the dialog asks to visit. It has to be on
    // the stage before the dialog opens.
    struct Game : Scene, GameSceneLink {
        void visitPlayer(std::uint32_t playerId) override { visited = playerId; }
        void showDesignView(DesignTab, std::uint32_t, bool) override {}
        std::uint32_t visited = 0;
    };
    const auto game = make<Game>();
    Stage::get().replaceScene(game);
    step();

    const auto view = openSignedIn();
    answerFriends(true, {"a", "b"});
    // The host's list alone does not end the loading, because the ids still have to be turned into
    // player cards by the server.
    EXPECT_TRUE(isLoading());
    const auto asked = server.answer<FindFriendsMessage>(
        FindFriendsResultMessage{{card(7, "The Hungry Heron & Sons"), card(8, "Noodles"), card(9, "Pies")}});
    EXPECT_THAT(asked.userIDs, ElementsAre("a", "b"));
    saveScreenshot("InviteFull");

    // World y grows upwards, so the top row is the one with the greatest y. It is looked up anew
    // on each call, since the row found earlier may have left the list.
    const auto topRow = [] {
        return std::ranges::max(shownNodes<InviteViewItem>(), {}, [](const Node* row) { return row->position().y; });
    };
    const Vec2 place = topRow()->toWorld({});
    const auto tapInTopRow = [&](const char* picture) {
        forEachDescendant(topRow(), [&](Node& node) {
            if (auto* button = dynamic_cast<Button*>(&node); button && button->normalPicture().name.ends_with(picture))
                tap(button);
        });
    };
    tapInTopRow("InviteButton.png");
    const auto sent =
        server.answer<InviteNeighborMessage>(InviteNeighborResultMessage{InviteNeighborResultType::Invited, 7});
    EXPECT_EQ(std::pair(sent.kind, sent.playerID), std::pair(InviteNeighborType::ByPlayerID, 7u));
    expectMessage("You have invited player to be your neighbor!");

    // Player 7 has been removed and player 8 now stands at the very same place, so the visit below
    // must report 8.
    EXPECT_EQ(topRow()->toWorld({}), place);
    tapInTopRow("VisitButton.png");
    EXPECT_EQ(game->visited, 8u);
    EXPECT_TRUE(view->isLeaving());
}

TEST_F(Invite, TheSpinnerGoesAfterFourLookupsOrWhenTheServerFails)
{
    const auto view = openSignedIn();
    // Each of the first three failures sets off another lookup, and the fourth one ends the
    // loading.
    for (int lookup = 0; lookup < 4; ++lookup) {
        EXPECT_TRUE(isLoading());
        answerFriends(false);
    }
    EXPECT_FALSE(isLoading());
    EXPECT_THAT(host.callsTo(kGetFriends), SizeIs(4));

    // A fresh load gets new attempts. A successful but empty friend list still goes to the server,
    // where three failures in a row stop the spinner.
    view->LoadUserFriends();
    answerFriends(true);
    server.fail<FindFriendsMessage>(3);
    EXPECT_FALSE(isLoading());
}

TEST_F(Invite, ThePickersFriendsAreRegisteredCountedAndListed)
{
    // The goal asks for five friends, more than the two that will count, so its progress stays
    // readable as 2. With 5 gems per friend the results view must show 2 × 5 = 10.
    addGoal(9000, {{GoalRequirementType::FriendAdded, 0, 5}});
    GameParametersDB::sharedDB().setParameters({{"GEMS_PER_INVITED_FRIEND_FROM_FACEBOOK", ValuePair('I', 5)}});
    const auto view = openSignedIn();
    tap("InviteFriendsFBInvite");
    EXPECT_EQ(host.callsTo(kPicker).at(0).argument<std::string>(1),
              std::string("Let's be neighbors now! ") + build::kWebLink);
    closePicker({"a", "b", "c", "d", "e"});
    EXPECT_FALSE(Platform::isGameUpdateEnabled());

    using enum FBInviteOutcome;
    // The reply is deliberately unsorted. Names are requested by group: the invited a and b, then
    // d, who was invited before, then c, who is a friend already. The outcome 9 has no group, so e
    // is dropped.
    server.answer<RegisterFBInviteMessage>(RegisterFBInviteResultMessage{
        {{"c", AlreadyFriends}, {"a", Invited}, {"e", FBInviteOutcome{9}}, {"d", AlreadyInvited}, {"b", Invited}}});
    EXPECT_TRUE(Platform::isGameUpdateEnabled());
    EXPECT_THAT(player().goals.getProgressForGoal(9000), ElementsAre(2));
    EXPECT_THAT(host.callsTo(kGetUsersInfo).at(0).argument<TextList>(0), ElementsAre("a", "b", "d", "c"));

    // No name comes back for b, and the one for a is very long, so the screenshot shows how the
    // rows cope with both.
    gameCallbacks().executeGetFriendsDetailsCallback(
        true, {"a", "d", "c"}, {"Annabelle Featherstonehaugh-Cholmondeley", "Dan", "Cy"}, idOfLast(kGetUsersInfo));
    step();
    saveScreenshot("InvitedFriendsFull");
    const auto heightOf = [](const char* text) { return find(text)->toWorld({}).y; };
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"2", "10", "5"}));
    EXPECT_GT(heightOf("You will get"), heightOf("Friend already invited"));
    EXPECT_GT(heightOf("Friend already invited"), heightOf("Already your friend"));

    tap("BackButton");
    wait(0.5);
    EXPECT_THAT(shownNodes<InvitedFriendsView>(), IsEmpty());
    EXPECT_TRUE(view);
}

TEST_F(Invite, HoweverThePickerEndsTheGameUpdatesAgain)
{
    const auto view = openSignedIn();
    // The order matters: the last ending hides the dialog whose button starts each round, so no
    // other can follow it.
    const std::pair<const char*, Callback> endings[] = {
        {"nobody chosen", [&] { closePicker({}); }},
        {"server fails",
         [&] {
             closePicker({"a"});
             server.fail<RegisterFBInviteMessage>(3);
             expectMessage("Unable to load friends list from server.");
         }},
        {"offline",
         [&] {
             // Offline mode is switched off again inside this step, because the following round
             // uses the same global state.
             GlobalVariables::offlineMode = true;
             closePicker({"a"});
             expectMessage("Unable to load friends list from server.");
             GlobalVariables::offlineMode = false;
         }},
        {"dialog closed",
         [&] {
             view->hide();
             wait(0.5);
         }},
    };
    for (const auto& [name, end] : endings) {
        tap("InviteFriendsFBInvite");
        EXPECT_FALSE(Platform::isGameUpdateEnabled()) << name;
        end();
        EXPECT_TRUE(Platform::isGameUpdateEnabled()) << name;
    }

    // Late answers reach nobody.
    closePicker({"a"});
    answerFriends(true);
    EXPECT_FALSE(isCovered());
    EXPECT_EQ(server.waiting(), 0u);
}

TEST_F(Invite, TheResultsAskForNamesFourTimesAtMostAndNotAtAllForNobody)
{
    // With empty lists there is nobody to name and no lookup starts. The count of four at the end
    // covers both views, so it would also reveal a request from this one.
    open(InvitedFriendsView::create({}, {}, {}));
    EXPECT_FALSE(isLoading());
    open(InvitedFriendsView::create({"a"}, {}, {}));
    for (int lookup = 0; lookup < 4; ++lookup) {
        EXPECT_TRUE(isLoading());
        gameCallbacks().executeGetFriendsDetailsCallback(false, {}, {}, idOfLast(kGetUsersInfo));
    }
    EXPECT_FALSE(isLoading());
    EXPECT_THAT(host.callsTo(kGetUsersInfo), SizeIs(4));
}

TEST(ProfilePictureAddress, AUserIdCannotChangeTheRestOfIt)
{
    // Slashes, the question mark and the hash are percent-encoded, so the id stays a single path
    // segment and cannot start a query or fragment. The é becomes its two UTF-8 bytes, C3 and A9,
    // while dots pass unchanged.
    EXPECT_EQ(profilePictureAddress("12/../x?y#é"),
              std::string(build::kProfilePictureService) + "12%2F..%2Fx%3Fy%23%C3%A9/picture?type=square");
}

} // namespace

SIMMER_DIALOG_TABLE(Invitations, {"Invite", [](GameTest&) { return inviteView(); }},
                    {"InvitedFriends", [](GameTest&) { return InvitedFriendsView::create({}, {}, {}); }});

} // namespace simmer::test
