/*
 * Tries the coin shop and the free gems list with a simulated host and server. The fixture is an
 * adult player who also serves as the shop's delegate and notes the coins announced to it. Offers
 * are found by scrolling and then tapped, after which the cases compare gems, rows and the links
 * that the host was asked to open. Settings such as the age or the last tweet are written before
 * the view is created or refreshed, as that is when it takes them in.
 */
#include "engine/Settings.h"
#include "engine/widgets/ScrollView.h"
#include "model/Utility.h"
#include "platform/GameCallbacks.h"
#include "screens/restaurant/shop/BuyGemsView.h"
#include "screens/restaurant/shop/FreeGemsView.h"
#include "screens/restaurant/shop/FreeGemsViewItem.h"
#include "support/DialogTable.h"
#include "support/OnlineTest.h"

namespace simmer::test {
namespace {

using namespace testing;

// Writing the setting isn't enough, since Utility keeps the age it has worked out; it must forget
// that before the new one counts.
void setAge(int age)
{
    Settings::get().setInt("PlayerAge", age);
    Utility::ForgetUserAge();
}

class ShopTest : public OnlineTest, public BuyViewDelegate {
protected:
    ShopTest() { setAge(30); }
    void gotCoins(int coins) override { announced.push_back(coins); }

    /// Scrolls an offer into view and returns its row.
    static Widget* offer(const std::string& text)
    {
        // Rows far down can't be tapped until they are scrolled in, so the list stops at its top,
        // middle and end until the text is found. The result is null if it never is, and callers
        // use it unchecked.
        auto* list = shownNodes<ScrollView>().front();
        for (const float percent : {0.0f, 50.0f, 100.0f}) {
            list->scrollToPercent(percent);
            if (Node* label = find(text))
                return label->nearest<FreeGemsViewItem>();
        }
        return nullptr;
    }

    std::vector<int> announced;
};

TEST_F(ShopTest, APackIsBoughtOnceAndOnlyWithEnoughGems)
{
    const auto shop = open(BuyGemsView::create(true, false));
    shop->setDelegate(this);
    // A new player has 10 gems, too few for this pack, so the shop stays open with a message.
    tap("25 Gems");
    EXPECT_THAT(visibleTexts(), Contains("You don't have enough gems!"));
    tap("OkayButton");
    wait(0.5);

    // The quick second tap must not buy again: 10 - 5 leaves 5 gems, and 1000 + 5000 makes 6000
    // coins, announced once.
    tap("5 Gems");
    tap("5 Gems");
    wait(0.5);
    EXPECT_FALSE(shop);
    EXPECT_EQ(player().getGems(), 5);
    EXPECT_EQ(player().getCoins(), 6000);
    EXPECT_THAT(announced, ElementsAre(5000));
}

TEST_F(ShopTest, FreeGemsAreForAdultsWhoAreOnline)
{
    // Being 13 and being online are both needed; the first two rows each lack one. The last row
    // leaves its shop open for the steps after the loop.
    for (const auto& [age, offline, offered] : {std::tuple{12, false, false}, {13, true, false}, {13, false, true}}) {
        runEmptyScene();
        setAge(age);
        GlobalVariables::offlineMode = offline;
        open(BuyGemsView::create(false, false));
        EXPECT_EQ(find("Free Gems!") != nullptr, offered) << age;
    }
    Settings::get().setBool("SignedinFB", true);
    tap("Free Gems!");
    wait(0.5);
    EXPECT_THAT(shownNodes<BaseView>(), ElementsAre(WhenDynamicCastTo<FreeGemsView*>(NotNull())));
    EXPECT_EQ(find("Login with Facebook")->opacity(), 127) << "what is done stays faint once the offers have faded in";
}

TEST_F(ShopTest, ALikeIsPaidOnceAndOpensTheAppWhereThereIsOne)
{
    const auto view = open(FreeGemsView::create());
    tap(offer("Like Simmer Street on Facebook"));
    EXPECT_FALSE(offer("Like Simmer Street on Facebook")->isEnabled());
    // Up to here the host has no app for such links, so the first like opened a web page. From now
    // on the app's own address is used.
    host.answer("Platform.canOpenURL", true);
    tap(offer("Like Brightpan on Facebook"));
    tap(offer("Follow Brightpan on Instagram"));
    view->followItemPressed();
    view->followItemPressed();

    // The 20 gems gained come from four offers, each paid once although the follow was pressed
    // twice. Instagram goes through another host call, so the third link opened is the one for
    // Twitter.
    EXPECT_EQ(player().getGems(), 30);
    const auto opened = host.callsTo("Platform.openURL");
    EXPECT_THAT(opened.at(0).text(), HasSubstr("https://"));
    EXPECT_THAT(opened.at(1).text(), HasSubstr("fb://profile/"));
    EXPECT_THAT(opened.at(2).text(), HasSubstr("twitter://user?screen_name="));
}

TEST_F(ShopTest, TakingAnOfferKeepsTheListWhereItWas)
{
    open(FreeGemsView::create());
    auto* list = shownNodes<ScrollView>().front();
    // Two rows down, so that a list back at its top would put another open offer under the finger.
    constexpr float kTwoRows = 2 * 74;
    // height - extent is the position that shows the top of the list, and adding to it moves the
    // rows up. With a height of 300 and an extent of 700, the top is at -400 and two rows down is
    // at -252.
    list->setContentPosition({0, list->height() - list->contentExtent().height + kTwoRows});
    const Vec2 scrolled = list->contentPosition();
    const int gems = player().getGems();
    Node* row = find("Like Simmer Street on Facebook")->nearest<FreeGemsViewItem>();
    // Kept as a point on the screen, because the second tap must land where the first did, even if
    // the list has moved.
    const auto spot = drive::visibleCenter(*row);
    ASSERT_TRUE(spot);

    tap(*spot);
    EXPECT_EQ(list->contentPosition().y, scrolled.y);
    saveScreenshot("FreeGemsAfterAnOffer");
    tap(*spot);
    EXPECT_EQ(player().getGems(), gems + 5) << "the second tap falls on the offer that is done";
    EXPECT_THAT(host.callsTo("Platform.openURL"), SizeIs(1));
    // Had the list jumped, the second tap could have taken a different offer; no other one was
    // taken.
    EXPECT_THAT(host.callsTo("SharingController.followInstagram"), IsEmpty());

    Settings::get().setInt("LastTweet", static_cast<int>(Platform::unixTime()));
    shownNodes<FreeGemsView>().front()->onAchievementProgressUpdated(
        AchievementsHelper::sharedInstance().getItemForIndetifier(kTweetAchievement));
    EXPECT_EQ(list->contentPosition().y, scrolled.y) << "nor does a refresh move it";
}

TEST_F(ShopTest, TheTweetOfferReturnsAfterEightHours)
{
    open(FreeGemsView::create());
    // Eight hours are 28800 seconds: one second less keeps the offer closed, and exactly that many
    // opens it.
    for (const auto& [ago, isOpen] : {std::pair{28799, false}, {28800, true}}) {
        Settings::get().setInt("LastTweet", static_cast<int>(Platform::unixTime()) - ago);
        // The view doesn't watch the setting, so an achievement update is sent to make it read the
        // stored time again.
        shownNodes<FreeGemsView>().front()->onAchievementProgressUpdated(
            AchievementsHelper::sharedInstance().getItemForIndetifier(kTweetAchievement));
        EXPECT_EQ(offer("Tweet picture from Simmer Street.")->isEnabled(), isOpen) << ago;
    }
}

TEST_F(ShopTest, TheFriendPickerHoldsTheGameUpdateNoLongerThanItsDialog)
{
    Settings::get().setBool("SignedinFB", true);
    const auto view = open(FreeGemsView::create());
    tap(offer("Invite friends on Facebook.\n(3 gems for each friend)"));
    EXPECT_FALSE(Platform::isGameUpdateEnabled());
    view->destroyView();
    step();
    const auto picker = host.callsTo("FacebookManager.MakeFriendsRequest").at(0);
    // The picker answers after its dialog is gone, with the number under which the request was
    // made. That late answer must be harmless and send nothing to the server.
    gameCallbacks().executeRequestRecipients(true, {"ann"}, picker.argument<int>(3));
    EXPECT_TRUE(Platform::isGameUpdateEnabled());
    EXPECT_EQ(server.waiting(), 0);
}

Ref<BaseView> shopAt(int age)
{
    // The age has to be set before the shop is created, as the free gems offer depends on it.
    setAge(age);
    return BuyGemsView::create(true, age > 12);
}

Ref<BaseView> freeGems(GameTest&)
{
    setAge(30);
    Settings::get().setBool("SignedinGC", true);
    return FreeGemsView::create();
}

} // namespace

SIMMER_DIALOG_TABLE(Shop, {"CoinShop", [](GameTest&) { return shopAt(30); }},
                    {"CoinShopOfAChild", [](GameTest&) { return shopAt(9); }}, {"FreeGems", freeGems});

} // namespace simmer::test
