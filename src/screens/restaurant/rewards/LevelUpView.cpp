/*
 * Builds the level-up dialog, and does its reporting while it is being constructed. The
 * constructor draws random tiles from what the level unlocks, adds the buttons, then sends the
 * level to the outside services and the player's goals and plays a sound. Making a second view for
 * the same level would therefore report it again. level_ is fixed at construction, while the share
 * text and the rate prompt read the player's level afresh, so the two can differ.
 */
#include "screens/restaurant/rewards/LevelUpView.h"

#include "base/BuildSettings.h"
#include "base/Log.h"
#include "base/Random.h"
#include "model/Player.h"
#include "model/Utility.h"
#include "model/catalogue/ObjectsDB.h"
#include "platform/AdWrapper.h"
#include "platform/Analytics.h"
#include "platform/AudioManager.h"
#include "platform/GameCenterHelper.h"
#include "platform/RatePopup.h"
#include "screens/Sharing.h"
#include "ui/widgets/LevelUpViewItem.h"

#include <fmt/format.h>

namespace simmer {
namespace {

constexpr Size kInsert{405, 206};
constexpr float kInsertY = 170;
constexpr float kButtonY = 30;
constexpr float kBannerBelowTop = 90;
constexpr TextStyle kNothingNewStyle = font::kHaas28.sized(20).colored({251, 137, 3});
constexpr float kNothingNewWidth = 385;

constexpr std::size_t kMostTiles = 3;
constexpr std::size_t kMostObjects = 2;
constexpr float kTileStride = 122;
constexpr float kTilesY = 160;

constexpr std::uint32_t kLastLevelLogged = 99;

using Tiles = std::vector<Ref<LevelUpViewItem>>;

/// Draws from `pool` at random until there are `upTo` tiles or it is empty.
template <class Item>
void drawTiles(Tiles& tiles, std::vector<Item> pool, std::size_t upTo)
{
    // `upTo` counts the tiles that are already there, not the ones to add. The pool is this
    // function's own copy, and erasing from it keeps an item from being drawn twice. The tile is
    // made before the erase, which invalidates `drawn`.
    while (tiles.size() < upTo && !pool.empty()) {
        const auto drawn = pool.begin() + static_cast<std::ptrdiff_t>(randomBelow(pool.size()));
        tiles.push_back(LevelUpViewItem::create(**drawn));
        pool.erase(drawn);
    }
}

void ShowInterstitials()
{
    logLine("Show Interstititials Callback");
}

} // namespace

Ref<LevelUpView> LevelUpView::create()
{
    const Player* player = Player::getCurrentPlayer();
    return player ? make<LevelUpView>(player->getLevel()) : nullptr;
}

LevelUpView::LevelUpView(std::uint32_t level)
    : TitledView(fmt::format("Reached Level {}", level), CloseButton::Yes, ShowInterstitials), level_(level)
{
    buildNewItems();
    addNextOrShareButton(
        background(), centered(kButtonY), [this] { closeButtonPressed(); }, [this] { shareButtonPressed(); },
        Click::OnRelease);
    reportLevel();
    AudioManager::getInstance().PlaySoundEffect("Sounds/LevelUp");
}

LevelUpView::~LevelUpView()
{
    // The player is looked up again, as the one from construction may be gone by now; without a
    // player there is no prompt.
    if (const Player* player = Player::getCurrentPlayer())
        RatePopup::show(static_cast<int>(player->getLevel()), false);
}

void LevelUpView::buildNewItems()
{
    const auto insert = addInsert(background(), kInsert, centered(kInsertY));
    Tiles tiles;
    // Objects go first and take at most two places; dishes then fill the row up to three. Five
    // objects and four dishes give 2 + 1, one object leaves room for two dishes, and without
    // dishes the row ends at two.
    drawTiles(tiles, ObjectsDB::sharedDB().objectsForLevel(level_), kMostObjects);
    drawTiles(tiles, DishesDB::sharedDB().dishesForLevel(level_), kMostTiles);
    // Returning here also keeps an empty row from the code below, where size() - 1 would wrap
    // around.
    if (tiles.empty()) {
        const std::string text = fmt::format("There aren't new available items on {} level", level_);
        return limitWidth(addText(insert, text, kNothingNewStyle, kInsert.center()), kNothingNewWidth);
    }

    addPicture(background(), "Interface/LevelupScreen/LevelupScreenAwesomeLabel.png",
               centered(background()->height() - kBannerBelowTop));
    // Centres the row: three tiles stand at -122, 0 and 122 from the middle, two at -61 and 61,
    // and one at 0.
    float offset = -kTileStride * static_cast<float>(tiles.size() - 1) / 2;
    for (const auto& tile : tiles) {
        place(background(), tile, centered(kTilesY, offset));
        offset += kTileStride;
    }
}

void LevelUpView::reportLevel() const
{
    // Reaching level 5 completes level 4, so the reports carry one less than level_. The
    // subtraction is unsigned, so level_ has to be at least 1.
    const std::string completed = std::to_string(level_ - 1);
    if (!Utility::IsUserUnder13())
        AdWrapper::LogEventWithParameter("LevelComplete", "Level #", completed);
    // The limit is compared with the level reached, so the last event is "Level98 Completed", on
    // reaching 99.
    if (level_ <= kLastLevelLogged)
        Analytics::getInstance().LogEvent(Analytics::AnalyticsGameEvent, fmt::format("Level{} Completed", completed));
    // Each listed achievement is posted at every level, with its own level and the one reached;
    // which of them are due is not decided here.
    for (const auto& achievement : build::kLevelAchievements)
        GameCenterHelper::getInstance().PostAchievement(achievement.identifier, achievement.level, level_);
    if (Player* player = Player::getCurrentPlayer())
        player->goals.levelReached();
}

void LevelUpView::shareButtonPressed()
{
    // The player may have risen further while this dialog waited its turn.
    const Player* player = Player::getCurrentPlayer();
    // Without a player, the level from construction stands in.
    shareGoodNews(
        fmt::format("I just reached level {} in #SimmerStreet. Build your dream restaurant, too! @Brightpan {}",
                    player ? player->getLevel() : level_, build::kGamePageLink));
    closeButtonPressed();
}

} // namespace simmer
