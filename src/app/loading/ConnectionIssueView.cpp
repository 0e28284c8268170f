/*
 * Shows why the game cannot go on loading, with a text and one or two buttons picked by the issue
 * type. Retrying or starting afresh is carried out by the parent node, reached through
 * UpdateSceneDelegate; updating goes to the platform, and playing on just closes the view. The
 * parent also hears of the closing, through the callback given to the base class.
 */
#include "app/loading/ConnectionIssueView.h"

#include "app/loading/UpdateSceneDelegate.h"
#include "engine/Settings.h"
#include "model/ProfileFile.h"
#include "platform/Platform.h"
#include "protocol/ServerConnection.h"

namespace simmer {
namespace {

constexpr Size kInsert{424, 136};
constexpr float kInsertY = 182;
constexpr Vec2 kTextPosition{0, 13};
constexpr TextStyle kTextStyle = font::kInnerShadow.centered().wrapped(365);
constexpr float kButtonY = 35;
constexpr float kHalfButtonGap = 5;

constexpr char kTryAgainButton[] = "Interface/Shared/ConnectionTryAgainButton.png";
constexpr char kUpdateButton[] = "Interface/Shared/ConnectionUpdateButton.png";
constexpr char kPlayButton[] = "Interface/Shared/ConnectionPlayButton.png";

const char* textOf(ConnectionIssueType type)
{
    using enum ConnectionIssueType;
    // There is no default case, so a compiler can warn about a new type without a text. The empty
    // text below serves only values outside the enumeration.
    switch (type) {
    case AnotherDevice:
        return "The game is running on another device. To enter into your restaurant, please, close the game on all "
               "other devices and try again.";
    case RestaurantNotFound:
        return "The requested restaurant wasn't found on server. It might be deleted or corrupted. Do you want to "
               "create new restaurant?";
    case NoConnection:
        return "Simmer Street is an online game and requires internet connection. Please double check your internet "
               "connection and try again.";
    case NewVersionAvailable:
        return "There is a new version of Simmer Street with new features and bug fixes. Do you want to update now?";
    case VersionNotSupported:
        return "Your version of Simmer Street is outdated and no longer supported. Please update now to continue "
               "playing.";
    case NotEnoughMemory:
        return "Cannot load game resources, looks like no enough free memory. Please close opened applications and try "
               "again.";
    }
    return "";
}

// Looked up at each use, because the view has no parent yet while it is being built. Null when
// there is no parent or it does not implement the delegate; the callers then skip their request to
// it.
UpdateSceneDelegate* delegateOf(const Node& view)
{
    return dynamic_cast<UpdateSceneDelegate*>(view.parent());
}

} // namespace

Ref<ConnectionIssueView> ConnectionIssueView::create(ConnectionIssueType type)
{
    return make<ConnectionIssueView>(type);
}

// There is no close button, so the player has to use one of the choices. Which ones exist depends
// on the type alone.
ConnectionIssueView::ConnectionIssueView(ConnectionIssueType type)
    : TitledView("Sorry", CloseButton::No, [this] { InformParentAboutClosing(); })
{
    buildButtons(type);
    addInsert(background(), kInsert, centered(kInsertY));
    addText(this, textOf(type), kTextStyle, kTextPosition);
}

void ConnectionIssueView::buildButtons(ConnectionIssueType type)
{
    using enum ConnectionIssueType;
    switch (type) {
    case AnotherDevice:
    case NoConnection:
    case NotEnoughMemory:
        addChoice(kTryAgainButton, &ConnectionIssueView::tryAgainButtonPressed);
        break;
    case RestaurantNotFound:
        addChoice(block("OkayButton"), &ConnectionIssueView::newButtonPressed);
        break;
    case VersionNotSupported:
        addChoice(kUpdateButton, &ConnectionIssueView::updateClientGame);
        break;
    case NewVersionAvailable:
        const auto update = addChoice(kUpdateButton, &ConnectionIssueView::updateClientGame);
        const auto play = addChoice(kPlayButton, &ConnectionIssueView::playClientGame);
        // addChoice puts both buttons on the same centred spot, so they are moved apart once their
        // widths are known. At a width of 100 each, their centres lie 55 to the left and right,
        // which leaves a gap of 10.
        update->setPosition(centered(kButtonY, -(update->width() / 2 + kHalfButtonGap)));
        play->setPosition(centered(kButtonY, play->width() / 2 + kHalfButtonGap));
        break;
    }
}

// The handler is bound to this view by plain pointer. That holds because the button sits on the
// view's own background.
Ref<Button> ConnectionIssueView::addChoice(const Picture& picture, void (ConnectionIssueView::*handler)())
{
    return addButton(background(), picture, centered(kButtonY), std::bind_front(handler, this), Click::OnRelease);
}

void ConnectionIssueView::tryAgainButtonPressed()
{
    if (auto* delegate = delegateOf(*this))
        delegate->RestartScene();
}

void ConnectionIssueView::newButtonPressed()
{
    // The session is the only way back to the restaurant that is given up here.
    profileFile::setAsideWithSettings(Settings::get().file());
    // Done whether or not there is a delegate, so the old session is given up in either case.
    ServerConnection::sharedConnection().ResetSessionID();
    if (auto* delegate = delegateOf(*this)) {
        // The user data has to be reset before the restart, or the scene would begin again with
        // the old data.
        delegate->ResetUserData();
        delegate->RestartScene();
    }
}

void ConnectionIssueView::updateClientGame()
{
    // Nothing here hides the view, so the choice remains on screen for a player who comes back
    // without updating.
    Platform::rate();
}

void ConnectionIssueView::playClientGame()
{
    // The parent is not called directly; it learns of this through the close callback.
    hideAll();
}

void ConnectionIssueView::InformParentAboutClosing()
{
    if (auto* delegate = delegateOf(*this))
        delegate->connectionViewClosed();
}

} // namespace simmer
