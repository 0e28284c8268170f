#pragma once

#include "app/BaseScene.h"
#include "app/GameApplication.h"
#include "app/game/Ads.h"
#include "app/game/Camera.h"
#include "app/game/Gestures.h"
#include "app/game/Hand.h"
#include "app/game/PlayerSync.h"
#include "app/game/Tutorial.h"
#include "app/game/Visits.h"
#include "engine/Events.h"
#include "protocol/ServerConnection.h"
#include "screens/GameSceneLink.h"
#include "screens/account/TakePhotoViewDelegate.h"
#include "screens/restaurant/design/DesignViewDelegate.h"
#include "screens/restaurant/hud/MainScreenInterfaceDelegate.h"

#include <deque>

namespace simmer {

class AwayScreenInterface;

/// The scene of play: the street with a restaurant on it, under the heads-up display. It drives every per-frame step
/// of the game, and joins the screens to the helpers beside this file.
class GameScene : public BaseScene,
                  public GameSceneLink,
                  public MainScreenInterfaceDelegate,
                  public DesignViewDelegate,
                  public TakePhotoViewDelegate,
                  public GameApplication::BackgroundListener {
public:
    /// The world must be showing the own player by now.
    static Ref<GameScene> create();
    GameScene();

    /// Null while another scene runs, and once this one is on its way out.
    static GameScene* running();

    Camera& camera() const { return *camera_; }
    Hand& hand() { return hand_; }

    /// Notices slide in one at a time, and never behind a dialog.
    void showNotification(Node* notice) { notices_.emplace_back(notice); }
    /// Shows a dialog once no other is up. Null is ignored.
    void showQueued(BaseView* dialog);

    void onEnter() override;
    void update(float dt) override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    void onTutorialEnded();

    // The server (GameSceneServer.cpp).

    static constexpr int kRequestTries = 3;

    /// Sends `message` until `reply` returns true, then gives up with `onFailure`. Once the scene is replaced neither
    /// is called.
    void request(const ServerMessage& message, ReplyFunction reply, std::function<void()> onFailure = {},
                 int tries = kRequestTries);
    /// For a reply that is not the expected one. True when the connection is lost and the game reloads.
    bool handleError(const ServerMessage* reply);

    void visitPlayer(std::uint32_t playerId) override;
    void showNeighbor(std::unique_ptr<Player> neighbor);
    void homeButtonPressed() override;

    // Build mode, expansions and photos (GameSceneModes.cpp).

    void showDesignView(DesignTab tab, std::uint32_t objectId, bool full) override;
    void designButtonPressed() override;
    void designItemSelected(ObjectDescriptor* descriptor) override;
    void designViewClosed() override;
    void expandButtonPressed() override;
    void photoButtonPressed() override;
    void takePhotoViewMakeShot() override;
    void takePhotoViewClosed() override;

private:
    void buildDisplays();
    void buildStreet();
    void reportLaunch();

    /// False when the age is known, so that there is nothing to wait for.
    bool showAgeGate();
    void onAgeGateClose();
    void checkIntro();
    void computeGameResult(bool forceGoalView);
    void checkNewItems();
    void onLevelUp();
    void onPlayerIDChanged();

    void updateNotifications(float dt);
    void announceFinishedGoals();

    void onTouchesBegan(Touches touches) override;
    void onTouchesMove(Touches touches) override;
    void onTouchesEnd(Touches touches) override;
    void onTouchesCancel(Touches touches) override { onTouchesEnd(touches); }

    void leaveRestaurant();
    /// Shuts the world down and starts over from the loading scene.
    void reload();

    void ExpandRestaurant(ObjectDescriptor* expansion);
    void expandRestaurantCallback(ObjectDescriptor* expansion);

    Ref<Camera> camera_;
    Ref<AwayScreenInterface> visitingScreen_;
    Weak<Node> photoView_;
    Weak<Node> newItemsView_;

    Hand hand_;
    Gestures gestures_{*camera_, hand_};
    Tutorial tutorial_{*this, *camera_, hand_};
    PlayerSync sync_{*this};
    Visits visits_{*this};
    Ads ads_;

    std::vector<events::Subscription> subscriptions_;
    std::deque<Ref<Node>> notices_;
    float noticeCountdown_ = 0;
    std::uint32_t backgroundTime_ = 0;
    /// Not behind the age gate, nor during the tutorial.
    bool customersEnabled_ = false;
};

} // namespace simmer
