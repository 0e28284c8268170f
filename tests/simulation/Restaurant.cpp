/*
 * Runs the game's world inside a test, with a fixed random seed and a clock that the test moves.
 * The constructor fills the catalogue and signs in through open(), which replaces world and scene;
 * reload() goes the same way with the profile's own record. run() and skip() move the clock and
 * step the stage, whose scene passes the time on to the world and the characters. Prompts, dialogs
 * and rewards end up as lines of text in the presenter, which also keeps the last callback for the
 * test to call.
 */
#include "Restaurant.h"

#include "base/Clock.h"
#include "base/Random.h"
#include "platform/AudioManager.h"
#include "protocol/messages/PlayerMessages.h"

namespace simmer::test {

namespace {

class RestaurantScene : public Scene {
public:
    RestaurantScene() { scheduleUpdate(); }

    void update(float dt) override
    {
        WorldController::sharedController().update(dt);
        CharactersController::sharedController().update(dt);
    }
};

} // namespace

void RecordingPresenter::note(std::string line, Callback callback)
{
    lines_.push_back(std::move(line));
    // A line without a callback leaves the earlier one in place, so a reward shown after a prompt
    // does not take away the answer to that prompt.
    if (callback)
        callback_ = std::move(callback);
}

void RecordingPresenter::showError(Node&, const std::string& text, Callback onClose)
{
    note(text, std::move(onClose));
}

void RecordingPresenter::showSuccess(Node&, const std::string& text, Callback onClose)
{
    note(text, std::move(onClose));
}

void RecordingPresenter::showSellPrompt(Node&, Prompt prompt, std::uint32_t coins)
{
    note(fmt::format("{} {} for {}", prompt.title, prompt.picture, coins), std::move(prompt.onYes));
}

void RecordingPresenter::showTrashPrompt(Node&, Prompt prompt)
{
    note(fmt::format("{} {}", prompt.title, prompt.picture), std::move(prompt.onYes));
}

void RecordingPresenter::showNotEnough(Node&, PriceType missing)
{
    note(missing == PriceType::Coins ? "not enough coins" : "not enough gems");
}

Node* RecordingPresenter::showReward(Node& over, Reward kind, int amount)
{
    note(fmt::format("{:+} {}", amount, kind == Reward::Coins ? "coins" : kind == Reward::Gems ? "gems" : "xp"));
    return &over;
}

void RecordingPresenter::deselectObject()
{
    for (LocationObject* object : shownNodes<LocationObject>())
        object->setSelected(false);
    ContextMenu::Instance().hideMenu();
}

Restaurant::Restaurant()
{
    seedRandom(7);
    deviceClock::setVirtual(kStartTime);
    WorldPresenter::install(&presenter);
    usePackagedArt();
    textures::addAtlas("Interface/ModernUI.plist");
    AudioManager::getInstance().setSoundsExtension(".ogg");
    useSmallCatalogue();
    eggs = DishesDB::sharedDB().findDescriptor(kEggs);
    // These setters change the rows filled in just before: eggs go from 60 s to 600 s and from 10
    // to 12 experience.
    eggs->setName("Eggs");
    eggs->setCookingTime(600);
    eggs->setExperience(12);
    stew = DishesDB::sharedDB().findDescriptor(kStew);
    stew->setCookingTime(7200);

    open(emptyRecord());
    player().setGems(20);
}

void Restaurant::open(Bytes record)
{
    WorldController::shutdown();
    const ServerMessage message = PlayerMessage{std::move(record)};
    world().setCurrentPlayer(&message);

    const auto scene = make<RestaurantScene>();
    street = Node::create();
    street->setPosition({-540, -420});
    scene->addChild(street);
    bar().hideMenu();
    scene->addChild(&bar(), 9999);
    world().setNodesAnchor(street);
    Stage::get().replaceScene(scene);
    Stage::get().step(0);
}

void Restaurant::run(float seconds)
{
    // Whole frames only: run(1) plays 8 frames of 0.125 s, and run(0.2) plays 2, which is 0.25 s.
    for (; seconds > 0; seconds -= kFrame) {
        deviceClock::advance(kFrame);
        Stage::get().step(kFrame);
    }
}

void Restaurant::skip(double seconds)
{
    deviceClock::advance(seconds);
    Stage::get().step(0);
}

void Restaurant::reload()
{
    open(player().pack(true, false).takeData());
}

Player& Restaurant::visit()
{
    // The neighbour is read from our own record. player() still returns our profile afterwards,
    // while the world shows the copy.
    DataBuffer record = player().pack(false, false);
    characters().clear();
    world().setPlayer(std::make_unique<Player>(record));
    return *world().getCurrentPlayer();
}

void Restaurant::goHome()
{
    characters().clear();
    world().setPlayer(&player());
}

std::vector<std::string> Restaurant::buttons()
{
    std::vector<std::string> names;
    for (const auto& button : bar().getButtons()) {
        // The entry is added before any text is found, so a button without text still gives an
        // empty string.
        std::string& name = names.emplace_back();
        for (const auto& child : button->children())
            if (const std::string text = drive::textOf(*child); !text.empty())
                name += (name.empty() ? "" : " ") + text;
    }
    return names;
}

} // namespace simmer::test
