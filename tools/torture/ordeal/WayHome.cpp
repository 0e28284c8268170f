/*
 * Steers the game back to the player's own restaurant, one action per try, reading the screen
 * afresh each time. Away from home a Seeker picks the tap; at home the build button is tapped, and
 * success needs a later try that finds the game at home again. Tries are counted within one search
 * only.
 */
#include "WayHome.h"

#include "app/game/GameScene.h"
#include "drive/hands/Finder.h"
#include "drive/hands/Gestures.h"
#include "drive/script/GameView.h"
#include "model/Player.h"
#include "screens/restaurant/design/DesignView.h"
#include "simulation/WorldController.h"

namespace simmer::torture {
namespace {

using namespace drive;

/// Enough to sit out every try of a request that is never answered, and to stumble through the tutorial.
constexpr int kMostTries = 1000;
constexpr double kSecondsPerTry = 0.5;

constexpr std::string_view kBuildButton = "MainScreenDesignButton";
constexpr std::string_view kExits[] = {"Close", "Okay", "Home", "Back", "Cancel", "NoButton", "Later", "Continue"};

bool looksLikeExit(const std::string& name)
{
    return std::ranges::any_of(kExits, [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

std::string dialogNames()
{
    std::string names;
    for (const Node* dialog : openDialogs())
        names += className(*dialog) + ' ';
    return names;
}

std::optional<Vec2> buildButton()
{
    for (const Control& control : liveControls())
        if (control.name.find(kBuildButton) != std::string::npos)
            return control.location;
    return std::nullopt;
}

/// Tries whatever it has tried least, and what looks like a way out first.
class Seeker {
public:
    explicit Seeker(std::mt19937& dice) : dice_(dice) {}

    void trySomething()
    {
        std::vector<Control> choices = liveControls();
        const Size screen = Stage::get().designSize();
        // This entry is always there, so the search for the least tried never meets an empty list.
        choices.push_back({"anywhere", {fraction() * screen.width, fraction() * screen.height}});
        for (const Vec2 location : workplaceLocations())
            choices.push_back({"a workplace", location});
        // min_element takes the first of equals, so the shuffle is what breaks ties.
        std::ranges::shuffle(choices, dice_);

        // The open dialogs are part of the key, so a button tried in one dialog is still fresh
        // under another.
        const std::string place = dialogNames();
        // An exit starts at -2 and rises by 1 per try, anything else starts at 0 and rises by 2. A
        // new exit thus gets two taps before something untried draws level, and six tries of it
        // weigh as much as two of another control.
        const auto reluctance = [&](const Control& choice) {
            const int tries = tries_[place + choice.name];
            return looksLikeExit(choice.name) ? tries - 2 : 2 * tries;
        };
        const Control& chosen = *std::ranges::min_element(choices, {}, reluctance);
        ++tries_[place + chosen.name];
        tap(chosen.location);
        // What the tutorial points at may have been dragged off the screen.
        if (chosen.name == "anywhere" && place.empty() && workplaceLocations().empty())
            drag(screen.center(), chosen.location);
    }

private:
    float fraction() { return std::uniform_real_distribution<float>()(dice_); }

    std::mt19937& dice_;
    std::map<std::string, int> tries_;
};

} // namespace

std::string describeScreen()
{
    std::string text = className(*Stage::get().runningScene()) + ' ' + dialogNames() + "with";
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
    for (const Control& control : liveControls())
        text += ' ' + control.name.substr(control.name.rfind('/') + 1);
    return text;
}

bool isAtHome()
{
    return GameScene::running() && WorldController::sharedController().isOurRestaurant() &&
           !Player::getCurrentPlayer()->tutorialActive && BaseView::viewsOpened() == 0 && openDialogs().empty() &&
           buildButton();
}

bool findWayHome(std::mt19937& dice)
{
    Seeker seeker(dice);
    bool hasAnswered = false;
    for (int tries = 0; tries < kMostTries; ++tries) {
        if (!isAtHome())
            seeker.trySomething();
        else if (hasAnswered)
            return true;
        else {
            tap(*buildButton());
            // Checked right after the tap. If build mode is not active by then, the next try at
            // home taps again.
            hasAnswered = DesignView::isActive();
        }
        wait(kSecondsPerTry);
    }
    return false;
}

} // namespace simmer::torture
