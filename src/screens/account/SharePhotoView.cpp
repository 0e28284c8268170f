/*
 * Shows a reduced preview of a shot, with buttons to save or share it. The whole photo is kept as
 * an image, and each button hands it to the sharing controller before running its own action. The
 * sharing buttons are built only when the stored age reaches the adult age.
 */
#include "screens/account/SharePhotoView.h"

#include "base/BuildSettings.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "model/Utility.h"
#include "platform/GameUpdateHold.h"
#include "platform/SettingsKeys.h"
#include "platform/SharingController.h"

#include <cmath>

namespace simmer {
namespace {

constexpr Size kInsert{336, 172};
constexpr float kInsertY = 170;
constexpr Size kShotBox{315, 150};
constexpr float kShotY = 173;
/// Pixels kept for each one shown, along a side.
constexpr float kPreviewDetail = 2;

constexpr float kButtonY = 45;
constexpr float kSocialX = 102;
constexpr float kGroupX = 160;
constexpr float kShortMessageX = 218;
constexpr float kPhotoAppX = 275;
constexpr float kMailX = 333;
constexpr float kSaveX = 391;
constexpr float kLoneSaveX = 227;

constexpr char kShareText[] = "Checkout my #SimmerStreet design. Make your own now and let's be neighbors! @Brightpan";

/// Drawn straight from the whole photo, a picture this small would skip most of its pixels and look coarse.
Ref<Sprite> makePreview(const Image& photo, float scale)
{
    // With a scale of 0.25, half of the pixels along each side are kept and the sprite is drawn at
    // 0.25 / 0.5 = 0.5. From a scale of 0.5 upwards the photo keeps its full size, as it is never
    // enlarged here.
    const float kept = std::min(1.0f, scale * kPreviewDetail);
    // Rounding up keeps at least one pixel along a side, however small the scale.
    const auto reduced = [kept](int side) { return static_cast<int>(std::ceil(static_cast<float>(side) * kept)); };
    auto preview = Sprite::fromTexture(Texture::create(photo.resized(reduced(photo.width), reduced(photo.height))));
    preview->setScale(scale / kept);
    return preview;
}

SharingController& sharing()
{
    return SharingController::defaultController();
}

void preparePost()
{
    sharing().setLink(build::kWebLink);
    sharing().setMessage(kShareText);
}

void saveButtonPressed()
{
    // Held in a named variable so that it lasts until saveToGallery() has returned.
    const auto hold = GameUpdateHold::take();
    sharing().saveToGallery();
}

void facebookButtonPressed()
{
    preparePost();
    sharing().shareOnFacebook();
}

void facebookGroupButtonPressed()
{
    preparePost();
    sharing().shareOnFacebookGroup();
}

void twitterButtonPressed()
{
    sharing().shareOnTwitter();
}

void mailButtonPressed()
{
    sharing().shareViaEmail();
}

} // namespace

Ref<SharePhotoView> SharePhotoView::create(Texture* shot, Size size)
{
    return shot ? make<SharePhotoView>(*shot, size) : nullptr;
}

SharePhotoView::SharePhotoView(Texture& shot, Size size) : TitledView("Create Shot"), picture_(shot.toImage())
{
    addInsert(background(), kInsert, centered(kInsertY));
    // The smaller ratio makes the whole scene fit the box. A scene of 630 by 400 gives 0.5 and
    // 0.375, so 0.375 is used and the height fills the 150.
    const float scale = std::min(kShotBox.width / size.width, kShotBox.height / size.height);
    place(background(), makePreview(picture_, scale), centered(kShotY))->setTag(kUnmeasuredTag);

    const bool mayShare = Settings::get().getInt(settingsKey::kPlayerAge) >= Utility::kAdultAge;
    // When it is the only button, Save stands near the middle instead of at the end of the row.
    addShareButton("Save", mayShare ? kSaveX : kLoneSaveX, saveButtonPressed);
    if (mayShare)
        buildShareButtons();
}

SharePhotoView::~SharePhotoView()
{
    textures::purgeUnused();
}

Ref<Button> SharePhotoView::addShareButton(const std::string& name, float x, Callback share)
{
    auto action = [this, share = std::move(share)] {
        // The photo is set on each press, because the sharing controller is shared and the actions
        // that follow take no photo themselves.
        sharing().setPhotoImage(picture_);
        share();
    };
    return addButton(background(), "Interface/SharePhoto/SharePhoto" + name + "Button.png", {x, kButtonY},
                     std::move(action), Click::AfterAction);
}

void SharePhotoView::buildShareButtons()
{
    addShareButton("Facebook", kSocialX, facebookButtonPressed);
    addShareButton("FacebookGroup", kGroupX, facebookGroupButtonPressed);
    addShareButton("Twitter", kShortMessageX, twitterButtonPressed);
    // This button is remembered because its position is needed when it is pressed.
    photoAppButton_ = addShareButton("Instagramm", kPhotoAppX, [this] { instagrammButtonPressed(); });
    addShareButton("Mail", kMailX, mailButtonPressed);
}

void SharePhotoView::instagrammButtonPressed()
{
    const Vec2 point = background()->toWorld(photoAppButton_->position());
    // Turns the height around, so that it is measured from the opposite edge: with a design height
    // of 320, a y of 45 becomes 275.
    sharing().shareOnInstagram({point.x, Stage::get().designSize().height - point.y});
}

} // namespace simmer
