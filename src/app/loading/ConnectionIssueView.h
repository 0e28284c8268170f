#pragma once

#include "ui/BaseView.h"

namespace simmer {

enum class ConnectionIssueType {
    AnotherDevice,
    RestaurantNotFound,
    NoConnection,
    NewVersionAvailable,
    VersionNotSupported,
    NotEnoughMemory,
};

/// Says why loading cannot go on, and offers what can be done about it. Its parent is an UpdateSceneDelegate.
class ConnectionIssueView : public TitledView {
public:
    static Ref<ConnectionIssueView> create(ConnectionIssueType type);
    explicit ConnectionIssueView(ConnectionIssueType type);

private:
    void buildButtons(ConnectionIssueType type);
    Ref<Button> addChoice(const Picture& picture, void (ConnectionIssueView::*handler)());

    void tryAgainButtonPressed();
    void newButtonPressed();
    void updateClientGame();
    void playClientGame();
    void InformParentAboutClosing();
};

} // namespace simmer
