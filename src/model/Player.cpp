/*
 * Holds the current profile in a single slot and changes the balances, experience, happiness and
 * popularity of a Player. Most changes first ask isCurrent(), so on a visited profile they return
 * without effect. A coin or gem change runs through deposit() or withdraw() and is then reported
 * to analytics, goals or badges. Sums saturate, because the record stores them in fixed widths.
 */
#include "model/Player.h"

#include "base/Log.h"
#include "base/Saturate.h"
#include "engine/Events.h"
#include "engine/Settings.h"
#include "model/ModelPresenter.h"
#include "model/Utility.h"
#include "model/catalogue/LevelsManager.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"
#include "platform/SettingsKeys.h"
#include "protocol/wire/Digests.h"

#include <algorithm>

namespace simmer {
namespace {

// As much as the record has room for.
constexpr std::uint32_t kMaxLevel = UINT8_MAX;
constexpr std::uint32_t kMaxPopularity = UINT16_MAX;

std::unique_ptr<Player>& currentPlayer()
{
    return immortal<std::unique_ptr<Player>>();
}

// Works on a plain copy of the balance and writes it back, so a gain too large for 32 bits stops
// at the maximum instead of wrapping to a small sum.
void deposit(ScrambledAmount& balance, std::uint32_t amount)
{
    std::uint32_t total = balance.get();
    addSaturating(total, amount);
    balance.set(total);
}

// All or nothing: 60 asked of a balance of 50 returns false and leaves 50. The test must precede
// the unsigned subtraction, which would wrap.
bool withdraw(ScrambledAmount& balance, std::uint32_t amount)
{
    if (balance.get() < amount)
        return false;
    balance.set(balance.get() - amount);
    return true;
}

} // namespace

Player::Player() = default;

Player::Player(DataBuffer& buffer)
{
    parse(buffer);
}

Player::~Player()
{
    expire();
}

Player* Player::getCurrentPlayer()
{
    return currentPlayer().get();
}

void Player::setCurrentPlayer(std::unique_ptr<Player> player)
{
    // In two steps, so that the old profile's objects never see the new one as theirs while they go.
    currentPlayer().reset();
    currentPlayer() = std::move(player);
}

std::string Player::getHashedID(const std::string& accountID)
{
    return hashAccountID(accountID);
}

bool Player::isRegistered() const
{
    return Settings::get().getBool(settingsKey::kSignedin);
}

int Player::getUserAge() const
{
    // A zero is not kept as an answer, so the setting is read again on each call until it gives an
    // age.
    if (age_ == 0)
        age_ = Settings::get().getInt(settingsKey::kPlayerAge);
    return age_;
}

bool Player::isUnder13() const
{
    return getUserAge() < Utility::kAdultAge;
}

void Player::addCoins(std::uint32_t amount, bool log)
{
    if (!isCurrent())
        return;
    if (log)
        Analytics::getInstance().GotCoins(static_cast<int>(amount));
    deposit(coins_, amount);
    goals.coinsEarned(amount);
}

void Player::addGems(std::uint32_t amount, bool log)
{
    if (!isCurrent())
        return;
    if (log)
        Analytics::getInstance().GotGems(static_cast<int>(amount));
    deposit(gems_, amount);
}

bool Player::useCoins(std::uint32_t amount)
{
    // The isCurrent() test comes first, so a visited profile's balance is not touched. Analytics
    // and badges hear only of money that was really taken.
    if (!isCurrent() || !withdraw(coins_, amount))
        return false;
    Analytics::getInstance().SpentCoins(static_cast<int>(amount));
    badges.spendCoins(amount);
    return true;
}

bool Player::useGems(std::uint32_t amount)
{
    if (!isCurrent() || !withdraw(gems_, amount))
        return false;
    Analytics::getInstance().SpentGems(static_cast<int>(amount));
    badges.spendGems(amount);
    return true;
}

// Experience is a running total, not reset at a level. If levels 2 and 3 needed 100 and 250, a
// gain of 300 at level 1 gives level 2, and the next call gives level 3.
void Player::addExperience(std::uint32_t amount)
{
    const LevelsManager& levels = LevelsManager::sharedManager();
    if (!isCurrent() || level_ == kMaxLevel || !levels.isLevelAvailable(level_ + 1))
        return;
    addSaturating(experience_, amount);
    if (experience_ < levels.getExperienceForLevel(level_ + 1))
        return;
    ++level_;
    ModelPresenter::current().showLevelUp();
    events::dispatch(kPlayerLevelUpEvent);
}

int Player::getExperienceToNextLevel() const
{
    const auto needed = std::int64_t{LevelsManager::sharedManager().getExperienceForLevel(level_ + 1)} - experience_;
    if (needed < 0)
        logLine("Abnormal situation: negative experience are needed!");
    return static_cast<int>(std::clamp<std::int64_t>(needed, INT32_MIN, INT32_MAX));
}

void Player::addHappiness()
{
    if (isCurrent())
        addSaturating(happiness_, 1, kMaxHappiness);
}

void Player::consumeHappiness()
{
    if (isCurrent() && happiness_ > 0)
        --happiness_;
}

void Player::addPopularity(std::uint32_t stars)
{
    addSaturating(popularity_, stars, kMaxPopularity);
}

std::uint32_t Player::getDeltaFromLastSession() const
{
    // If the clock stands behind the last save, say 900 against 1000, this gives 1000 - 1000 = 0
    // instead of wrapping.
    return lastUpdate_ == 0 ? 0 : std::max(Platform::unixTime(), lastUpdate_) - lastUpdate_;
}

} // namespace simmer
