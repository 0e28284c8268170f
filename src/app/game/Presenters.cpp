/*
 * Turns requests from the model, the restaurant, the shared dialogs and the platform services into
 * dialogs, floating rewards or calls on the running game scene, so that those layers need not know
 * the screens. The four presenter classes hold no state; installPresenters registers one object of
 * each. Dialogs go through present, which centres them, over the node that came with the request
 * or, where none came, over the running scene. Requests that need the game scene itself do nothing
 * while none is running.
 */
#include "app/game/Presenters.h"

#include "app/game/GameScene.h"
#include "engine/Stage.h"
#include "model/ModelPresenter.h"
#include "platform/PlatformPresenter.h"
#include "screens/restaurant/cookbook/CookbookView.h"
#include "screens/restaurant/design/DesignView.h"
#include "screens/restaurant/goals/GoalOverviewView.h"
#include "screens/restaurant/hud/MainScreenInterface.h"
#include "screens/restaurant/rewards/BadgeEarnedView.h"
#include "screens/restaurant/rewards/DishLevelUpView.h"
#include "screens/restaurant/rewards/LevelUpView.h"
#include "screens/social/gifts/MakeGiftView.h"
#include "screens/social/neighbors/NeighborsView.h"
#include "simulation/WorldPresenter.h"
#include "simulation/objects/Appliance.h"
#include "simulation/objects/Counter.h"
#include "ui/UiPresenter.h"
#include "ui/dialogs/DialogView.h"
#include "ui/dialogs/NotEnoughView.h"
#include "ui/dialogs/PromptView.h"
#include "ui/dialogs/RateUsView.h"
#include "ui/widgets/Particle.h"

namespace simmer {
namespace {

constexpr float kPauseAfterLevelUp = 3;

/// A dialog that could not be made is not shown.
void present(BaseView* dialog, Node* over, int flags = ShowAnimated)
{
    if (dialog)
        dialog->show(over, FlyoutCenter, flags);
}

Scene* runningScene()
{
    return Stage::get().runningScene();
}

// The model has no node to offer, so its dialogs open over whatever scene is running.
class ModelScreens : public ModelPresenter {
    void showLevelUp() override
    {
        const auto dialog = LevelUpView::create();
        dialog->setCloseDelay(kPauseAfterLevelUp);
        // The only dialog here that asks for the front of the queue as well as a place in it; the
        // other queued ones line up normally.
        present(dialog, runningScene(), ShowAnimated | ShowQueued | ShowQueueFirst);
    }

    void showBadgeEarned(const BadgeHandle& badge, BadgeType tier) override
    {
        present(BadgeEarnedView::create(badge, tier), runningScene());
    }

    void showNotification(Node* notice) override
    {
        // With no game scene running the notice is not shown, and nothing keeps it for later.
        if (GameScene* scene = GameScene::running())
            scene->showNotification(notice);
    }
};

// The caller passes the node that a dialog belongs to. For the cookbook and the gift dialog the
// appliance or counter is both the subject and that node.
class WorldScreens : public WorldPresenter {
    void showError(Node& over, const std::string& text, Callback onClose) override
    {
        present(ErrorView::create(text, false, std::move(onClose)), &over);
    }

    void showSuccess(Node& over, const std::string& text, Callback onClose) override
    {
        present(SuccessView::create(text, false, std::move(onClose)), &over);
    }

    void showSellPrompt(Node& over, Prompt prompt, std::uint32_t coins) override
    {
        // The prompt arrives by value, so its onYes can be moved into the dialog without touching
        // the caller's copy. The dialog takes a signed amount, so `coins` has to stay within the
        // range of int.
        present(PromptView::createSellPrompt(prompt.title, prompt.text, prompt.picture, static_cast<int>(coins),
                                             std::move(prompt.onYes)),
                &over);
    }

    void showTrashPrompt(Node& over, Prompt prompt) override
    {
        present(PromptView::createTrashPrompt(prompt.title, prompt.text, prompt.picture, std::move(prompt.onYes)),
                &over);
    }

    void showNotEnough(Node& over, PriceType missing) override
    {
        // Only Coins is tested: any other price type opens the gems dialog.
        present(NotEnoughView::create(missing == PriceType::Coins ? NotEnoughViewType::Coins : NotEnoughViewType::Gems),
                &over);
    }

    void showCookbook(Appliance& appliance) override
    {
        present(CookbookView::create(&appliance, nullptr, true), &appliance);
    }

    void showNeighbors(Node& over) override { present(NeighborsView::create(), &over); }

    void showMakeGift(Counter& counter, Callback onMade) override
    {
        present(MakeGiftView::create(&counter, std::move(onMade)), &counter);
    }

    void showDishLevelUp(Node& over, const DishHandle& dish) override
    {
        // Queued, unlike the prompts above, because it reports an event and does not answer a tap
        // that is waiting for a reply.
        present(DishLevelUpView::create(dish), &over, ShowAnimated | ShowQueued);
    }

    Node* showReward(Node& over, Reward kind, int amount) override
    {
        // Coins and gems are tested by name, and whatever is left counts as experience. Gems with
        // an amount of 5 becomes a gem particle showing 5 at `over`.
        const ParticleType type = kind == Reward::Coins  ? ParticleCoins
                                  : kind == Reward::Gems ? ParticleGems
                                                         : ParticleExperience;
        return Particle::create(type, amount, &over);
    }

    void deselectObject() override
    {
        // Selecting null is how the hand lets go of its object.
        if (GameScene* scene = GameScene::running())
            scene->hand().selectObject(nullptr);
    }

    void openCounterCatalogue() override
    {
        if (GameScene* scene = GameScene::running())
            scene->showDesignView(DesignTab::Counters, 0, true);
    }

    // Asks the view itself rather than keeping a flag here that could fall out of step with it.
    bool isBuildModeOpen() const override { return DesignView::isActive(); }
};

class UiScreens : public UiPresenter {
    void showCoinShop(Node* origin, ShopStart start) override
    {
        // Only CoinPacks passes true; any other start passes false.
        MainScreenInterface::getInstance().showCoinShop(origin, start == ShopStart::CoinPacks);
    }

    void showGoalOverview(Node* origin, const GoalHandle& goal) override
    {
        present(GoalOverviewView::create(goal, false), origin, ShowAnimated | ShowQueued | ShowTemporary);
    }
};

class PlatformScreens : public PlatformPresenter {
    void showRateUs() override
    {
        const auto dialog = RateUsView::create();
        // Set before the dialog is shown or queued, so that it is modal from its first moment on
        // screen.
        dialog->setModal(true);
        present(dialog, runningScene(), ShowAnimated | ShowQueued);
    }
};

} // namespace

// Has to run before any of these layers asks for a screen. The presenters are handed over by
// address, so they must outlive every use; objects local to this function would not.
void installPresenters()
{
    ModelPresenter::install(&immortal<ModelScreens>());
    WorldPresenter::install(&immortal<WorldScreens>());
    UiPresenter::install(&immortal<UiScreens>());
    PlatformPresenter::install(&immortal<PlatformScreens>());
}

} // namespace simmer
