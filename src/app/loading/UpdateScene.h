#pragma once

#include "app/BaseScene.h"
#include "app/loading/PictureQueue.h"
#include "app/loading/UpdateSceneDelegate.h"
#include "protocol/ServerConnectionManager.h"

namespace simmer {

class ProgressBar;
class Texture;
struct ConsolidatedPlayerData;
enum class ConnectionIssueType;

/// The loading scene. Behind its splash it walks one road: the clock, the session, the client check, the catalogue with
/// its pictures, the player, and then the game scene. A child who has played before is loaded from the disk alone.
class UpdateScene : public BaseScene, public UpdateSceneDelegate {
public:
    /// Drops every queued request. The road begins when the scene is entered.
    static Ref<UpdateScene> create();
    UpdateScene();

    void onEnter() override;
    void update(float dt) override;

    void RestartScene() override;
    void connectionViewClosed() override;
    void ResetUserData() override;

private:
    struct CatalogueKind;
    /// Takes a reply and says whether it was the expected one; any other goes on to handleError().
    using ReplyHandler = std::function<bool(UpdateScene&, const ServerMessage*)>;

    // The screen, the first steps and the end of the road (UpdateScene.cpp).
    void buildSplash();
    void buildProgressGroup();
    void request(ServerMessage message, ReplyHandler handler, PriorityType priority = PriorityNormal);
    void updateTime();
    bool updateTimeCallback(const ServerMessage* reply);
    void createSession();
    bool createSessionCallback(const ServerMessage* reply);
    void updateClient();
    bool updateClientCallback(const ServerMessage* reply);
    void updateCallbacks();
    int activeCallbacks() const;
    void startGame();

    // UpdateSceneCatalogue.cpp
    void updateAll();
    void updateKind(const CatalogueKind& kind, std::uint32_t since);
    bool UpdateFromCashe(const CatalogueKind& kind);
    bool catalogueCallback(const CatalogueKind& kind, const ServerMessage* reply);
    void mergeFromServer(const ServerMessage& message);
    void saveCatalogue();

    // UpdateScenePlayer.cpp
    static std::optional<ConsolidatedPlayerData> loadPlayerFromDisk();
    void updatePlayer();
    bool updatePlayerAdvCallback(const ServerMessage* reply);
    void updatePlayerCallback(const ConsolidatedPlayerData& bundle);
    bool getTipsCallback(const ServerMessage* reply);
    bool updateUserStarsCallback(const ServerMessage* reply);
    bool acceptUserStarsCallback(const ServerMessage* reply);
    bool updateDailyDishCallback(const ServerMessage* reply);
    /// Switches to offline play. False, and nothing changes, without a readable profile.
    bool loadOffline();

    // UpdateSceneGraphics.cpp
    void startNextDownload();
    void loadImageCallback(Sprite* picture);
    void PreloadGraphics();
    void ImageLoadedCallback(const std::string& atlasName, Texture* texture);

    // UpdateSceneErrors.cpp
    /// Whether a dialog is open now or play goes on offline.
    bool handleError(const ServerMessage* message);
    bool handleFailedReply(const ServerMessage* reply);
    void onRequestFailed();
    void handleLostConnection();
    void stopAt(ConnectionIssueType issue);
    Node* showIssue(ConnectionIssueType issue);

    PictureQueue pictures_;
    int downloadsInFlight_ = 0;
    int atlasesLoading_ = 0;
    bool catalogueStarted_ = false;
    bool playerLoadStarted_ = false;
    bool cachesWritten_ = true;
    std::uint32_t catalogueStartTime_ = 0;

    Ref<Node> progressGroup_;
    Ref<ProgressBar> progressBar_;
    /// The dialog of a failure. Once there is one, only a restart leads on.
    Ref<Node> connectionView_;
};

} // namespace simmer
