/*
 * Drives the small widgets one by one: picture loading, portraits, tabs, scroll bars, page dots,
 * overlays and indicators. Downloads never reach a network here; the host records the requests,
 * and a test answers them by index in whatever order it likes, or lets them time out by waiting.
 * The outcomes of picture loading gather in one list, true for a picture and false for none.
 * Layout is checked through positions and sizes, and the pie also through the pixels of a
 * screenshot.
 */
#include "platform/AchievementsHelper.h"
#include "protocol/HTTPRequest.h"
#include "support/GameTest.h"
#include "ui/widgets/AchievementCell.h"
#include "ui/widgets/ActivityIndicator.h"
#include "ui/widgets/ExpandingNode.h"
#include "ui/widgets/ImageLoadingHelper.h"
#include "ui/widgets/NotificationNode.h"
#include "ui/widgets/PageIndicatorBar.h"
#include "ui/widgets/Particle.h"
#include "ui/widgets/PortraitNode.h"
#include "ui/widgets/ProcessingView.h"
#include "ui/widgets/ProgressCircle.h"
#include "ui/widgets/ScrollBar.h"
#include "ui/widgets/SegmentedControl.h"
#include "ui/widgets/Switcher.h"
#include "ui/widgets/WarningFrame.h"

namespace simmer::test {
namespace {

using namespace testing;

class WidgetsTest : public GameTest {
protected:
    std::size_t downloads() const { return host.callsTo("HTTPRequest.Load").size(); }

    /// Answers the n-th download with a picture of that size, or with nothing.
    void answer(std::size_t download, std::optional<std::pair<int, int>> size = {})
    {
        // Without a size the response is empty, which the widgets take as a failed download.
        const Bytes png = size ? Image::filled(size->first, size->second, {kBlack}).encodePng() : Bytes();
        // The request's second argument identifies it, so the response reaches the request meant
        // even when several are open.
        HTTPRequest::sendLoadResponse(png, host.callsTo("HTTPRequest.Load").at(download).argument<int>(1));
        step();
    }

    void load(const std::string& path, Node* owner = scene())
    {
        // The owner decides whether the callback still runs when the picture arrives; the loader
        // itself is always put into the scene.
        scene()->addChild(
            ImageLoadingHelper::create("http://example.com/pie.png", path, owner,
                                       [this](Sprite* picture) { results.push_back(picture != nullptr); }));
    }

    std::vector<bool> results;
};

TEST_F(WidgetsTest, TheLoaderStoresThePictureForItsArtSetAndAnswersOnce)
{
    load(cache / "pie.png");
    // Long enough for the first request to be given up and a second one sent, while both can still
    // be answered.
    wait(31.5);
    ASSERT_EQ(downloads(), 2);
    answer(0, {{101, 40}});
    // The late answer is ignored: one result is reported, and the stored file keeps the first
    // picture's size.
    answer(1, {{8, 8}});
    EXPECT_THAT(results, ElementsAre(true));
    const Image stored = Image::decode(readFile(cache / "pie.png").value()).value();
    // At a content scale of 1 the picture is stored at half its size, rounded up: 101 by 40
    // becomes 51 by 20.
    EXPECT_EQ(std::pair(stored.width, stored.height),
              Stage::get().contentScale() == 1 ? std::pair(51, 20) : std::pair(101, 40));
}

TEST_F(WidgetsTest, APictureThatComesAfterItsScreenHasGoneIsStillStored)
{
    load(cache / "pie.png");
    // Held weakly, to see that the loader itself goes once its late answer has been stored.
    const Weak<Node> loader = scene()->children().back();
    runEmptyScene();
    answer(0, {{8, 8}});
    EXPECT_TRUE(fileExists(cache / "pie.png"));
    EXPECT_THAT(results, IsEmpty());
    EXPECT_FALSE(loader);
}

TEST_F(WidgetsTest, TheLoaderGivesUpAfterFiveRequestsWhateverWentWrong)
{
    // A folder with something in it occupies the file's path, so even a good picture cannot be
    // stored there.
    std::filesystem::create_directories(cache / "pie.png/in the way");
    load(cache / "pie.png");
    // The five requests fail in different ways: 0 is empty, 1 is too wide, 2 cannot be stored, 3
    // gets no answer in time, and 4 cannot be stored either.
    answer(0);
    answer(1, {{4096, 1}});
    answer(2, {{8, 8}});
    wait(31.5);
    // Four failures are not yet reported; the callback hears only of the final one.
    EXPECT_THAT(results, IsEmpty());
    wait(100);
    answer(4, {{8, 8}});
    EXPECT_EQ(downloads(), 5);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_FALSE(fileExists(cache / "pie.png.tmp"));
}

TEST_F(WidgetsTest, TheLoaderStaysInTheTemporaryFolderAndLeavesTheDeadAlone)
{
    // A path that climbs out of the folder, the folder itself, a file in another folder and a
    // relative path: all four are refused.
    for (const auto& path : {cache / "../pie.png", cache / "", files / "Player.dat", std::filesystem::path("pie.png")})
        load(path);
    // The refusals do not call back from within the call; they arrive with a later step.
    EXPECT_THAT(results, IsEmpty());
    // Nobody keeps this owner, so it is gone before the answer comes. Its callback is not run, and
    // the results stay at the four refusals, none of which caused a download.
    load(cache / "pie.png", Node::create());
    step();
    ASSERT_EQ(downloads(), 1);
    answer(0, {{8, 8}});
    EXPECT_THAT(results, ElementsAre(false, false, false, false));
}

TEST_F(WidgetsTest, PortraitsDownloadThreeAtATimeAndFallBackOnTheAvatar)
{
    for (int i = 0; i < 6; ++i)
        place(scene(), PortraitNode::create("http://example.com/me.jpg", PortraitPlain), {100, 100})->setSize({41, 42});
    step(2);
    EXPECT_EQ(downloads(), 3);
    // The failed download falls back on the avatar and frees its place for a fourth.
    answer(0);
    EXPECT_EQ(downloads(), 4);
    EXPECT_TRUE(find("AvatarPortrait1"));
    // Removing a portrait that is still loading frees its place too.
    scene()->children()[1]->removeFromParent();
    step(2);
    EXPECT_EQ(downloads(), 5);
    answer(1, {{8, 8}});
    answer(2, {{8, 8}});
    // Of the five portraits left, one shows its avatar and one its picture, so three still spin.
    // The answer for the removed portrait changes nothing.
    EXPECT_THAT(shownNodes<ActivityIndicator>(), SizeIs(3));
}

TEST_F(WidgetsTest, AReloadedPortraitSpinsUntilItsAvatarIsThereAndIgnoresItsOldDownload)
{
    const auto portrait = place(scene(), PortraitNode::create("http://example.com/me.jpg", PortraitCircle), {99, 99});
    portrait->setSize({78, 78});
    step();
    portrait->reloadImage(7, 2);
    // This belongs to the address that the portrait had before the reload, so it must not replace
    // the avatar.
    answer(0, {{8, 8}});
    EXPECT_TRUE(find("AvatarPortrait2"));
    EXPECT_THAT(shownNodes<ActivityIndicator>(), IsEmpty());

    // There is no picture for this avatar, so the old one goes and the spinner stays.
    portrait->reloadImage(7, 9999);
    step(2);
    EXPECT_FALSE(find("AvatarPortrait2"));
    EXPECT_THAT(shownNodes<ActivityIndicator>(), SizeIs(1));
}

TEST_F(WidgetsTest, TabsReportEveryChoiceAndSwitchesOnlyTaps)
{
    std::vector<int> reports;
    // One entry in the first list and none in the second do not make a segment, so nothing is
    // created.
    EXPECT_FALSE(SegmentedControl::create({}, {"one"}, {}));
    const auto tabs = place(scene(), SegmentedControl::create([&](int tab) { reports.push_back(tab); }), {500, 500});
    tabs->addSegment(block("YesButton"), block("YesButtonPressed"));
    tabs->addSegment(block("NoButton"), block("NoButtonPressed"));
    tabs->setPadding(10);
    EXPECT_EQ(tabs->width(), find("YesButton")->width() + 10 + find("NoButton")->width());
    tap("NoButton");
    // Tapping the tab that is already selected reports it again.
    tap("NoButtonPressed");
    // There is no sixth tab, so this is neither selected nor reported.
    tabs->setSelectSegment(5);
    tabs->setSelectSegment(0);
    EXPECT_FALSE(find("NoButtonPressed"));

    const auto report = [&](Switcher*, bool on) { reports.push_back(on ? 100 : -100); };
    const auto toggle =
        place(scene(), Switcher::create({100, 40}, block("GemIcon"), block("CoinIcon"), report), {200, 200});
    // Setting the state from code is not reported; the tap that follows is, as -100.
    toggle->setSwitcherState(true, false);
    tap(toggle);
    wait(0.2);
    EXPECT_FALSE(find("GemIcon"));
    // Switched off, the second picture shows on the left half of the switch, whose middle is at
    // 200.
    EXPECT_LT(drive::visibleCenter(*find("CoinIcon"))->x, 200);
    EXPECT_THAT(reports, ElementsAre(1, 1, 0, -100));
}

TEST_F(WidgetsTest, TheScrollBarsThumbFollowsItsList)
{
    const auto list = addVerticalList(scene(), {100, 200}, {300, 300});
    const auto bar = addScrollBar(list, 10);
    step();
    // Nothing to scroll yet, so the bar hides.
    EXPECT_FALSE(bar->isVisible());
    list->setContentExtent({100, 800});
    // The list shows 200 of 800, so the thumb takes a quarter of the 200 high track, 50, and has
    // 150 left to travel: it sits at 150 for the top, 75 halfway and 0 at the end.
    for (const auto& [percent, bottom] : {std::pair{0.0f, 150.0f}, {50, 75}, {100, 0}}) {
        list->scrollToPercent(percent);
        step();
        EXPECT_FLOAT_EQ(find("ScrollbarThumb")->boundingBox().y, bottom);
        EXPECT_FLOAT_EQ(find("ScrollbarThumb")->height(), 50);
    }
}

TEST_F(WidgetsTest, PageDotsSurviveFewerPages)
{
    const auto pages = place(scene(), PageView::create({100, 100}));
    const auto dots = place(scene(), PageIndicatorBar::create(pages, block("CoinIcon"), block("GemIcon")), {500, 500});
    // Going from four pages to two must drop the surplus dots and move the current one.
    for (const int count : {4, 2}) {
        pages->removeAllPages();
        for (int i = 0; i < count; ++i)
            pages->addPage(Node::create());
        pages->jumpToPage(count - 1);
        step(2);
        EXPECT_EQ(dots->getCurrentPage(), count - 1);
        EXPECT_THAT(findAll("CoinIcon"), SizeIs(count - 1));
        // Dots are 1.5 widths apart and centred, so the last lies half of that per gap from the
        // middle: 2.25 widths for four pages, 0.75 for two.
        EXPECT_FLOAT_EQ(find("GemIcon")->position().x,
                        find("GemIcon")->width() * 0.75f * static_cast<float>(count - 1));
    }
}

TEST_F(WidgetsTest, OverlaysBlockTheSceneUntilTheyHaveGone)
{
    int taps = 0;
    onTap(addTouchBlocker(scene(), {50, 50}, {}, anchor::kBottomLeft), [&] { ++taps; });
    const auto blocks = [&](const auto& overlay, const char* name) {
        wait(0.6);
        saveScreenshot(name);
        // Blocked by the overlay. Only the same tap after hiding gets through, which makes one per
        // overlay and two in all.
        tap(Vec2{5, 5});
        overlay->hide();
        wait(0.6);
        tap(Vec2{5, 5});
    };
    // A node outside any scene gives the overlay nothing to cover.
    EXPECT_FALSE(ProcessingView::create(Node::create()));
    blocks(ProcessingView::create(scene()), "Processing");
    const auto spinner = BigActivityIndicator::create();
    spinner->show();
    blocks(spinner, "BigSpinner");
    EXPECT_EQ(taps, 2);
    EXPECT_THAT(assets::missing(), IsEmpty());
}

TEST_F(WidgetsTest, IndicatorsShowTheirNumbers)
{
    scene()->addChild(ColorLayer::create({kWhite}, scene()->size()));
    scene()->addChild(WarningFrame::create(scene()->size()));
    const auto pie = place(scene(), ProgressCircle::create(50, -90, {{255, 0, 0}}), {50, 418});
    pie->setProgress(0.5f);
    place(scene(), PortraitNode::create(1, 2, PortraitCircle), {300, 500})->setSize({78, 78});
    // An amount of 0 shows no number, so only "12" is expected among the texts.
    for (const int amount : {0, 12})
        place(scene(), NotificationNode::create(), {400, 500})->setNotificationsAmount(amount);
    // The amount also sets the place, 500 for -50 and 600 for 0, which keeps the two apart.
    for (const int amount : {-50, 0})
        Particle::create(ParticleCoins, amount,
                         place(scene(), Node::create(), {600.0f + 2 * static_cast<float>(amount), 500}));

    AchievementItem item = AchievementsHelper::sharedInstance().getItemForIndetifier(kTweetAchievement);
    item.setMaxProgress(8);
    item.setText("Tell the world");
    item.setMainIconFile("AchievmentScreen_Badge_complete");
    const auto cell = place(scene(), AchievementCell::create(), {200, 200});
    cell->setAchievementItem(item);
    cell->setSize({700, 100});
    step();
    saveScreenshot("Indicators");
    EXPECT_THAT(visibleTexts(), UnorderedElementsAre("12", "-50", "+0", "0%", item.getText()));
    EXPECT_THAT(assets::missing(), IsEmpty());

    const Image picture = screenshot().value();
    const auto colorAt = [&](int x, int y) {
        // Turns scene units, 1024 across and counted from the bottom, into pixels counted from the
        // top. In a picture 2048 wide, (125, 468) is column 250 and 936 rows up from the lower
        // edge.
        return picture.at(x * picture.width / 1024, picture.height - y * picture.width / 1024).color;
    };
    // The pie's centre is (100, 468), its corner plus the radius of 50. Half the progress,
    // starting at -90 degrees, fills the right side and leaves the left one white.
    EXPECT_EQ(colorAt(125, 468), (Color{255, 0, 0}));
    EXPECT_EQ(colorAt(75, 468), kWhite);
    wait(2.1);
    EXPECT_THAT(shownNodes<Particle>(), IsEmpty());
}

TEST_F(WidgetsTest, AChangeInsideNestedStacksReachesTheOutermost)
{
    const auto outer = ExpandingNode::create();
    const auto inner = place(outer, ExpandingNode::create());
    const auto below = addTouchBlocker(outer, {10, 5}, {}, anchor::kTopLeft);
    addTouchBlocker(inner, {10, 30}, {}, anchor::kTopLeft);
    // Only the inner stack is told. It must pass its new height of 30 on, which moves the box
    // below to -30 and makes the outer stack 30 + 5 = 35 high.
    inner->updateChildrenOrder();
    EXPECT_EQ(below->position(), (Vec2{0, -30}));
    EXPECT_EQ(outer->height(), 35);
}

} // namespace
} // namespace simmer::test
