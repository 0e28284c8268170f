/*
 * Opens the share dialog on a small blank picture and compares the host calls behind its buttons
 * with the expected ones. The host supplies the path of a temporary file, the dialog writes the
 * photo there, and a further call passes it on. The age decides which buttons exist, so it is set
 * before the dialog opens.
 */
#include "AccountTest.h"
#include "base/BuildSettings.h"
#include "screens/account/SharePhotoView.h"

namespace simmer::test {
namespace {

using testing::ElementsAre, testing::EndsWith, testing::HasSubstr;

class SharePhoto : public AccountTest {
protected:
    void openPhoto()
    {
        host.answer("SharingController.getTempFile", photoFile.string());
        open(SharePhotoView::create(Texture::create(Image::filled(8, 6, {kWhite, 255})), {8, 6}));
    }

    /// What the host is asked to do with the photo.
    std::vector<std::string> share(const std::string& button)
    {
        // With the old file and the old calls gone, a file found after the tap must have been
        // written by that tap.
        removeFile(photoFile);
        host.takeCalls();
        tap("SharePhoto" + button + "Button");
        EXPECT_TRUE(std::filesystem::exists(photoFile)) << button;
        auto calls = host.takeCalls();
        std::erase(calls, "SharingController.getTempFile()");
        return calls;
    }

    std::filesystem::path photoFile = cache.path() / "photo.png";
};

TEST_F(SharePhoto, EachButtonHandsThePhotoToItsService)
{
    openPhoto();
    for (const char* button : {"Facebook", "FacebookGroup"})
        EXPECT_THAT(share(button), ElementsAre(HasSubstr(build::kWebLink), HasSubstr("neighbors! @Brightpan"),
                                               EndsWith("ShareOnFacebookPhoto()")));
    EXPECT_THAT(share("Twitter"), ElementsAre(EndsWith("shareOnTwitter()")));
    EXPECT_THAT(share("Instagramm"), ElementsAre(EndsWith("shareOnInstagram()")));
    EXPECT_THAT(share("Mail"), ElementsAre(EndsWith("shareViaEmail()")));
}

TEST_F(SharePhoto, AChildCanOnlySave)
{
    setAge(12);
    openPhoto();
    EXPECT_EQ(liveControls().size(), 2u) << "save and close";
    // The handler runs while the dialog is saving, the one moment when the game updates can be
    // seen switched off.
    host.handle("SharingController.saveToGallery", [](HostArguments) {
        EXPECT_FALSE(Platform::isGameUpdateEnabled());
        return HostValue();
    });
    EXPECT_THAT(share("Save"), ElementsAre(EndsWith("saveToGallery()")));
    EXPECT_TRUE(Platform::isGameUpdateEnabled());
}

} // namespace
} // namespace simmer::test
