/*
 * Shows two avatars side by side, each with a box, a picture and a button to choose it. A choice
 * goes to the nearest ProfileView, whose changeAvatar() stores and shows it, and then this dialog
 * closes.
 */
#include "screens/account/SelectAvatarView.h"

#include "screens/account/ProfileView.h"

#include <fmt/format.h>

namespace simmer {
namespace {

constexpr Vec2 kBackButtonPosition{27, 284};
constexpr Size kInsert{410, 240};
constexpr float kInsertY = 134;
constexpr float kBoxY = 155;
constexpr float kArrowY = 4;
constexpr float kButtonY = 37;

struct Choice {
    int avatarId;
    /// From the middle to its box.
    float side;
    /// Of its picture and its button.
    float x;
};
// The box is placed by its distance from the middle, the picture and button by their own x, so
// moving a choice means changing both numbers.
constexpr Choice kChoices[] = {{1, -100, 146}, {2, 100, 345}};

} // namespace

Ref<SelectAvatarView> SelectAvatarView::create()
{
    return make<SelectAvatarView>();
}

SelectAvatarView::SelectAvatarView() : TitledView("Select Avatar")
{
    addButton(background(), block("BackButton"), kBackButtonPosition, [this] { backButtonPressed(); });
    addInsert(background(), kInsert, centered(kInsertY));
    for (const Choice& choice : kChoices) {
        const auto box = addPicture(background(), block("ItemBox"), centered(kBoxY, choice.side));
        addPicture(box, block("ItemBoxArrowDown"), {box->width() / 2, kArrowY}, anchor::kTop);
        addPicture(background(), pictureOf(choice.avatarId), {choice.x, kBoxY});
        addButton(background(), "Interface/Shared/ChooseButton.png", {choice.x, kButtonY}, [this, choice] {
            changeButtonPressed(choice.avatarId);
        })->setTag(choice.avatarId);
    }
}

Picture SelectAvatarView::pictureOf(int avatarId)
{
    return fmt::format("Avatars/AvatarImage{}.png", avatarId);
}

void SelectAvatarView::changeButtonPressed(int avatarId)
{
    // Without a ProfileView the choice has no effect, but the dialog closes all the same.
    if (auto* profile = nearest<ProfileView>())
        profile->changeAvatar(avatarId);
    hide();
}

} // namespace simmer
