/*
 * Walks through what a player does with their own account: renaming the restaurant, choosing a
 * cashier, switching sound off, signing in, reading help and saving a photo. The fixture's helpers
 * build small scripts for play() and check that they succeed; a fatal assertion inside a helper
 * ends that helper, not the test that called it. Tests about lasting changes play a first session
 * in earlierRun() and then open the restaurant again, so their last checks see what the new
 * session has brought back. The sign-in tests set the social user in setup before the restaurant
 * opens.
 */
#include "RestaurantJourney.h"
#include "engine/Audio.h"
#include "engine/Snapshot.h"
#include "screens/restaurant/shop/FreeGemsView.h"
#include "simulation/objects/Cashbox.h"
#include "support/Pictures.h"
#include "support/ServerProcess.h"
#include "support/Sounds.h"
#include "ui/widgets/PortraitNode.h"
#include "ui/widgets/Switcher.h"

namespace simmer::test {
namespace {

using testing::IsEmpty;

class Account : public RestaurantJourney {
protected:
    void openProfile()
    {
        // The first portrait on screen is the one tapped, so the restaurant has to be open before
        // this is called.
        tap(shownNodes<PortraitNode>().front());
        ASSERT_TRUE(play("until ProfileView"));
    }

    // The name is used twice: "Help" taps MainMenuPopupHelp and then waits for HelpView. A view
    // can be opened this way only if both follow that pattern.
    void openFromMenu(const std::string& name)
    {
        ASSERT_TRUE(
            play(fmt::format("tap MainScreenMenuButton \n wait 1 \n tap MainMenuPopup{0} \n until {0}View", name)));
    }

    // Expects no dialog at all to be left, so it suits only the closing of the last one.
    void closeDialog() { ASSERT_TRUE(play("tap CloseButton \n wait 1 \n expect dialogs []")); }

    // An empty typed text skips the typing and applies the field as it is after the change button.
    // The message may be any part of the text that the game answers with, for refusals as well as
    // for success.
    void apply(const std::string& typed, const std::string& message)
    {
        ASSERT_TRUE(play("tap ProfileScreenChangeButton"));
        ASSERT_TRUE(typed.empty() || play("type \"" + typed + "\""));
        ASSERT_TRUE(play("tap ProfileScreenApplyButton \n until \"" + message + "\" \n tap OkayButton \n wait 1"));
    }

    // Leaves the settings open for the caller to close. Each call reverses the one before, so a
    // second call switches both on again.
    void flipMusicAndSounds()
    {
        openFromMenu("Settings");
        const auto switches = shownNodes<Switcher>();
        // The switches are told apart by position alone. The count is checked first because with
        // fewer of them the indices 3 and 4 would lie outside the list.
        ASSERT_EQ(switches.size(), 5u);
        tap(switches[3]);
        tap(switches[4]);
    }

    // Works from the profile and from the settings alike, and leaves that dialog open.
    void signIn() { ASSERT_TRUE(play("tap fb_connect \n wait 2")); }

    static std::uint32_t cashier() { return world().getAllCashboxes(false).front()->getAvatar()->getAvatarID(); }
};

TEST_F(Account, ANewNameAndCashierOutlastARestart)
{
    ASSERT_TRUE(earlierRun([this] {
        openRestaurant();
        openProfile();
        apply("", "to empty string");
        EXPECT_TRUE(play("expect texts Guest"));
        // The refused name stays visible in the dialog while the player's record still says
        // "Guest", so the text on screen alone would not show whether the name was taken over.
        apply("Mo's", "must not contain special symbols");
        EXPECT_TRUE(play("expect texts \"Mo's\""));
        EXPECT_EQ(player().getRestaurantName(), "Guest");
        closeDialog();

        openProfile();
        // Of these 19 characters 16 are kept, which gives "Café of Many Dis". The accented letter
        // counts as one, although it takes two bytes in UTF-8.
        apply("Café of Many Dishes", "has been changed");
        EXPECT_TRUE(play("tap ProfileScreenEditButton \n until SelectAvatarView"));
        saveScreenshot("SelectAvatarInGame");
        tap(findAll("ChooseButton").front());
        EXPECT_TRUE(play("wait 1"));
        EXPECT_EQ(cashier(), 2u);
        EXPECT_FALSE(find("AvatarImage1"));
        saveScreenshot("ProfileInGame");
        closeDialog();
        EXPECT_TRUE(play("expect texts \"Café of Many Dis\" \n expect missing []"));
    }));
    // The second session changes nothing itself, so the shortened name and avatar 2 must have been
    // kept from the first.
    openRestaurant();
    EXPECT_EQ(player().getRestaurantName(), "Café of Many Dis");
    EXPECT_EQ(cashier(), 2u);
}

TEST_F(Account, MusicAndSoundsStayOffAcrossARestart)
{
    SoundRecorder sounds;
    const auto expectSilence = [&] {
        // Throws away what was heard up to now, such as the taps made before the switches were
        // off. Only the closing of the dialog and the return from the background are judged.
        sounds.take();
        closeDialog();
        EXPECT_TRUE(play("background \n foreground \n until GameScene \n wait 1"));
        EXPECT_FALSE(audio::isMusicPlaying());
        EXPECT_THAT(sounds.take(), IsEmpty());
    };
    ASSERT_TRUE(earlierRun([&] {
        openRestaurant();
        EXPECT_TRUE(audio::isMusicPlaying());
        flipMusicAndSounds();
        expectSilence();
    }));

    openRestaurant();
    openFromMenu("Settings");
    // The launch and the way through the menu have been recorded by now, so this covers more than
    // the settings dialog.
    EXPECT_THAT(sounds.take(), IsEmpty());
    closeDialog();
    flipMusicAndSounds();
    closeDialog();
    EXPECT_TRUE(audio::isMusicPlaying());
    EXPECT_THAT(sounds.take(), testing::Contains(testing::HasSubstr("Sounds/Button")));
}

TEST_F(Account, ALinkedRestaurantIsRecoveredOnASecondDevice)
{
    // Declared before the server and therefore destroyed after it, so the folder with the database
    // outlives the process that uses it.
    const TempFolder serverFolder;
    // Port 0 lets the system pick a free port; the address for the game is then built from the
    // port that the server reports.
    const ServerProcess server(serverFolder / "server.db", "127.0.0.1:0");
    setup.game.serverUrl = fmt::format("http://127.0.0.1:{}/api.php", server.port);
    setup.game.socialUser = "ada";

    ASSERT_TRUE(earlierRun([this] {
        openRestaurant();
        const std::uint32_t gems = player().getGems();
        openProfile();
        apply("Blue Door", "has been changed");
        signIn();
        EXPECT_EQ(player().getGems(), gems + 10);
        closeDialog();
        // The coins are set by hand to a value that a new restaurant would not have. The time
        // skipped afterwards belongs to the test, since the second device can learn of them only
        // through the server.
        player().setCoins(4321);
        EXPECT_TRUE(play("skip 601 \n wait 2"));
    }));

    // A data folder of its own makes this a different device: the server and the social user are
    // all that it shares with the first.
    const TempFolder secondDevice;
    setup.game.dataFolder = secondDevice.path();
    const auto expectRecovered = [this] {
        EXPECT_TRUE(play("expect texts \"Blue Door\" \n expect coins 4321"));
        EXPECT_EQ(player().getName(), "ada");
        EXPECT_TRUE(player().isRegistered());
    };
    ASSERT_TRUE(earlierRun([&] {
        openRestaurant();
        // Before signing in, the second device has a restaurant of its own under the default name.
        // The sign-in replaces it.
        EXPECT_TRUE(play("expect texts Guest"));
        openFromMenu("Settings");
        signIn();
        closeDialog();
        expectRecovered();
        EXPECT_TRUE(play("wait 20"));
    }));
    // Nobody signs in this time, so the recovered restaurant has to come up by itself.
    openRestaurant();
    expectRecovered();
}

TEST_F(Account, SigningInAgainKeepsWhatTheServerHasNotHeardOf)
{
    setup.game.socialUser = "ada";
    openRestaurant();
    openFromMenu("Settings");
    signIn();
    const std::uint32_t gems = player().getGems();
    // Changed after the first sign-in and right before signing out, with no time skipped in
    // between. The second sign-in must keep this amount instead of going back to an older one.
    player().setCoins(4321);
    ASSERT_TRUE(play("tap fb_logout"));
    signIn();
    EXPECT_TRUE(play("expect buttons fb_logout \n expect coins 4321"));
    // The first sign-in has already been paid for; another ten gems here would mean that signing
    // out and in again earns gems.
    EXPECT_EQ(player().getGems(), gems);
    saveScreenshot("SettingsInGame");
}

TEST_F(Account, EachSignInAmongTheFreeGemOffersPaysAndIsTickedOff)
{
    setup.game.socialUser = "ada";
    openRestaurant();
    FreeGemsView::create()->show(&scene());
    ASSERT_TRUE(play("until FreeGemsView"));
    for (const std::string service : {"Google Play", "Facebook"}) {
        const std::uint32_t gems = player().getGems();
        // Ticks and gems are counted anew for each service, so the second round also proves that
        // its own sign-in adds one tick and ten gems.
        const std::size_t ticks = findAll("FreeGemsCheck").size();
        ASSERT_TRUE(
            play(fmt::format("tap \"Login with {0}\" \n until \"{0} Login\" \n tap _connect \n wait 2", service)));
        EXPECT_EQ(player().getGems(), gems + 10) << service;
        EXPECT_EQ(findAll("FreeGemsCheck").size(), ticks + 1) << service;
    }
}

TEST_F(Account, HelpAnswersOpenAndCloseAlsoOnAVisit)
{
    openRestaurant();
    visitHouse();
    openFromMenu("Help");
    const auto answerShows = [] {
        return std::ranges::any_of(visibleTexts(), [](const auto& text) { return text.starts_with("Tap an empty"); });
    };
    EXPECT_FALSE(answerShows());
    // The point is worked out once, before the answer opens. The second tap goes to the same spot
    // and closes the answer only if the button has not moved.
    const Vec2 button = drive::visibleCenter(*findAll("HelpFaqButtonNormal").back()).value();
    tap(button);
    EXPECT_TRUE(answerShows());
    saveScreenshot("HelpInGame");
    tap(button);
    EXPECT_FALSE(answerShows());
    closeDialog();
}

/// Of the pixels, the share in which two pictures of the same scene agree.
double agreement(const Image& first, const Image& second)
{
    int agreeing = 0;
    // The loops follow the size of the first picture, so the second must have the same size. The
    // photo test asserts this before it calls. A pixel counts only if it is exactly equal in both.
    for (int y = 0; y < first.height; ++y)
        for (int x = 0; x < first.width; ++x)
            agreeing += first.at(x, y) == second.at(x, y);
    // The cast comes before the division; dividing integers would turn every share below 1 into 0.
    return static_cast<double>(agreeing) / (first.width * first.height);
}

TEST_F(Account, ASavedPhotoShowsTheRestaurantUprightWithoutTheViewfinder)
{
    const TempFolder pictures;
    // Has to be set before the restaurant opens, and refers to the local folder, which therefore
    // must live as long as the session.
    setup.adjustHost = [&](DesktopOptions& host) { host.picturesFolder = pictures.path(); };
    openRestaurant();
    // Photo mode is left once without a picture and entered again, which shows that closing it
    // does not block the next use.
    ASSERT_TRUE(play("tap MainScreenPhotoButton \n wait 1 \n tap TakePhotoCloseButton \n wait 1"));
    ASSERT_TRUE(play("tap MainScreenPhotoButton \n wait 1"));
    saveScreenshot("Viewfinder");
    const Image framed = screenshot().value();

    SoundRecorder sounds;
    ASSERT_TRUE(play("tap TakePhotoTakeButton \n until SharePhotoView"));
    EXPECT_THAT(sounds.take(), testing::Contains(testing::HasSubstr("Sounds/Camera")));
    saveScreenshot("SharePhotoInGame");
    ASSERT_TRUE(play("tap SharePhotoSaveButton"));
    closeDialog();
    EXPECT_TRUE(play("expect buttons MainScreenPhotoButton \n expect missing []"));

    const std::filesystem::directory_iterator saved(pictures.path());
    // A default-constructed iterator is the end of every folder, so this asserts that a file was
    // saved before the next line reads it.
    ASSERT_NE(saved, std::filesystem::directory_iterator());
    const Image photo = Image::decode(readFile(saved->path()).value()).value();
    ASSERT_EQ(std::pair(photo.width, photo.height), std::pair(framed.width, framed.height));
    // The marks of the viewfinder cover part of the framed picture, so full agreement is not
    // expected. A photo that is upside down or shifted would fall below the limit.
    EXPECT_GT(agreement(photo, framed), 0.9);
    // The centre and the point (15, 100) lie on white marks. Checking the framed picture first
    // proves that the points really hit them, so a different colour in the photo means that the
    // marks are gone.
    for (const auto& [x, y] : {std::pair(photo.width / 2, photo.height / 2), std::pair(15, 100)}) {
        EXPECT_EQ(framed.at(x, y), (Rgba{kWhite, 255})) << "a mark of the viewfinder";
        EXPECT_NE(photo.at(x, y), framed.at(x, y));
    }
}

} // namespace
} // namespace simmer::test
