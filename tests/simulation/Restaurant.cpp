#include "Restaurant.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/Assets.h"
#include "model/catalogue/LevelsManager.h"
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

std::vector<std::string> numbered(std::string_view stem, std::initializer_list<int> numbers)
{
    std::vector<std::string> names;
    for (int number : numbers)
        names.push_back(fmt::format("{}_{}.png", stem, number));
    return names;
}

void addObject(ObjectId id, const std::string& name, std::string_view key,
               std::initializer_list<int> facings = {1, 2, 3, 4})
{
    ObjectDescriptor descriptor;
    descriptor.setID(id);
    descriptor.setClass(ObjectClass(id));
    descriptor.setName(name);
    descriptor.setPrice(100, PriceType::Coins);
    descriptor.setFoodAnchor(32, 44);
    descriptor.setLocalSkinImages(numbered(fmt::format("object_{}", key), facings));
    ObjectsDB::sharedDB().insertObject(descriptor);
}

DishHandle addDish(std::uint32_t id, const std::string& name, std::string_view key, std::uint32_t cookingTime)
{
    auto dish = std::make_shared<DishDescriptor>();
    dish->setID(id);
    dish->setName(name);
    dish->setCookingTime(cookingTime);
    dish->setCookingPrice(15);
    dish->setExperience(12);
    dish->setPlatesNumber(8);
    dish->setPlatePrice(6);
    dish->setLocalDishImages(numbered(fmt::format("dish_{}", key), {1, 2, 3, 4, 5, 6, 7, 8, 9}));
    dish->setLocalDishIcons(numbered(fmt::format("dish_{}_icon", key), {1, 2, 2, 4, 4, 4, 4, 4, 4}));
    DishesDB::sharedDB().insertDish(dish);
    return dish;
}

void addObjects()
{
    addObject(kTable, "Table", "pine_table");
    addObject(kChair, "Chair", "pine_chair");
    addObject(kStove, "Stove", "stove");
    addObject(kDesk, "Desk", "pine_desk");
    addObject(kPlant, "Plant", "radio");
    addObject(kPainting, "Painting", "window", {1, 2, 1, 2});
    addObject(kCounter, "Counter", "pine_counter");
    addObject(kWallpaper, "Wallpaper", "mint_stripes", {1, 2, 1, 2});
    addObject(kFloor, "Floor", "honey_tiles", {1, 1, 1, 1});
    addObject(kExpansion, "Expansion", "none");
    addObject(kDoor, "Door", "red_door");
}

void loadArt()
{
    assets::setSearchPaths({"Fonts", "Data", "Screens/NotRetina", "Screens/NotRetina/Cache"});
    textures::addAtlas("Interface/ModernUI.plist");
    for (int atlas = 0; assets::exists(fmt::format("Characters{}.plist", atlas)); ++atlas)
        textures::addAtlas(fmt::format("Characters{}.plist", atlas));
    AudioManager::getInstance().setSoundsExtension(".ogg");
}

void signIn(DataBuffer record)
{
    const ServerMessage message = PlayerMessage{std::move(record).takeData()};
    WorldController::sharedController().setCurrentPlayer(&message);
}

} // namespace

void RecordingPresenter::note(std::string line, Callback callback)
{
    lines_.push_back(std::move(line));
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
    setLogSink([this](std::string_view, std::string_view line) { log.emplace_back(line); });
    WorldPresenter::install(&presenter);
    loadArt();
    addObjects();
    eggs = addDish(0x0101, "Eggs", "bacon_eggs", 600);
    stew = addDish(0x0102, "Stew", "stew", 7200);
    LevelsManager::sharedManager().setExperienceLevels({0, 1000});

    Player fresh;
    fresh.setCoins(1000);
    fresh.setGems(20);
    signIn(fresh.pack(false, false));
    openScene();
}

Restaurant::~Restaurant()
{
    setLogSink({});
}

void Restaurant::openScene()
{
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
    DataBuffer record = player().pack(true, false);
    WorldController::shutdown();
    signIn(std::move(record));
    openScene();
}

Player& Restaurant::visit()
{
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
        std::string& name = names.emplace_back();
        for (const auto& child : button->children())
            if (const std::string text = drive::textOf(*child); !text.empty())
                name += (name.empty() ? "" : " ") + text;
    }
    return names;
}

} // namespace simmer::test
