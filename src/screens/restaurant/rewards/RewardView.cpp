/*
 * Keeps a list of rewards and a weak link to one player, and applies the rewards to that player a
 * single time. Every route ends in pay(): collect() shows each payment, while settle(), called
 * from destroyView() and the destructor, pays silently. pay() clears payee_ at the start, so the
 * first route to arrive pays and later ones find nothing to do.
 */
#include "screens/restaurant/rewards/RewardView.h"

#include "model/Player.h"
#include "screens/restaurant/hud/MainScreenInterface.h"

namespace simmer {
namespace {

constexpr float kSecondsToClose = 4.1f;

void applyReward(Player& player, const GoalReward& reward)
{
    switch (reward.getRewardType()) {
    case GoalRewardType::Coins:
        return player.addCoins(reward.getReward(), true);
    case GoalRewardType::Gems:
        return player.addGems(reward.getReward(), true);
    case GoalRewardType::Experience:
        return player.addExperience(reward.getReward());
    case GoalRewardType::Object:
        return player.storeItem(reward.getReward());
    }
}

} // namespace

RewardView::RewardView(const Picture& background, CloseButton closeButton)
    : BaseView(background, closeButton), payee_(Player::getCurrentPlayer())
{
    setModal(true);
}

RewardView::~RewardView()
{
    // The derived part is already gone here. settle() is final and passes no callback, so
    // showPayment() is not called on it.
    settle();
}

void RewardView::destroyView()
{
    settle();
    BaseView::destroyView();
}

bool RewardView::pay(const std::function<void(const GoalReward&)>& onPaid)
{
    // Struck off first: a payment can raise the level, and whatever hears of that may settle this dialog again.
    const Weak<Player> player = std::exchange(payee_, nullptr);
    // A player who no longer exists ends here too, just like a payment already made.
    if (!player)
        return false;
    for (const GoalReward& reward : rewards_) {
        applyReward(*player.get(), reward);
        if (onPaid)
            onPaid(reward);
    }
    return true;
}

void RewardView::collect()
{
    setTouchesMuted(true);
    // An empty list of rewards still counts as paid, so the dialog waits its 4.1 seconds then as
    // well.
    if (pay([this](const GoalReward& reward) { showPayment(reward); }))
        runAction(act::sequence({act::delay(kSecondsToClose), act::call([this] { hideAll(); })}));
    else
        hideAll();
}

void RewardView::fly(const GoalReward& reward, const Picture& picture, Node* source)
{
    MainScreenInterface& display = MainScreenInterface::getInstance();
    const auto amount = static_cast<int>(reward.getReward());
    if (reward.getRewardType() == GoalRewardType::Coins)
        display.gotCoins(amount, picture, source);
    else if (reward.getRewardType() == GoalRewardType::Gems)
        display.gotGems(amount, picture, source);
    else if (reward.getRewardType() == GoalRewardType::Experience)
        display.gotExperience(amount, picture, source);
}

} // namespace simmer
