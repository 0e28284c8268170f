/*
 * Checks volumes, file names and interruptions of sound effects and background music. Calls to the
 * audio manager are compared with the audio engine's state and with the list of files the recorder
 * saw started. The later tests let interstitial ads interrupt the music: showing one pauses it,
 * and the game's closing callback brings it back.
 */
#include "platform/AudioManager.h"

#include "platform/FANWrapper.h"
#include "platform/PlatformFixture.h"
#include "support/Sounds.h"

namespace simmer::test {
namespace {

class Sound : public PlatformFixture {
protected:
    AudioManager& manager = AudioManager::getInstance();
    SoundRecorder played;
};

TEST_F(Sound, EffectsTakeTheirExtensionAndAreSilentWhenOff)
{
    manager.setSoundsExtension(".ogg");
    manager.setSoundsVolume(0.5f);
    EXPECT_NE(manager.PlaySoundEffect("Sounds/Button"), AudioManager::kNoEffect);
    EXPECT_EQ(audio::state().effectsVolume, 0.5f);
    // 3 × 0.5 = 1.5 is limited to full volume.
    manager.PlaySoundEffect("Loud", 3);
    EXPECT_EQ(audio::state().effectsVolume, 1);

    // 0.015 × 0.5 = 0.0075 is too faint to be worth starting, so no effect is created.
    EXPECT_EQ(manager.PlaySoundEffect("Faint", 0.015f), AudioManager::kNoEffect);
    manager.setSoundsVolume(0);
    EXPECT_EQ(manager.PlaySoundEffect("Off"), AudioManager::kNoEffect);
    EXPECT_THAT(played.take(), ElementsAre("Sounds/Button.ogg", "Loud.ogg"));
}

TEST_F(Sound, MusicLoopsAndResumesFromItsBeginning)
{
    manager.setMusicVolume(0.25f);
    // Without music playing the engine's volume is left alone; the stored value is applied when a
    // track starts. During playback a change takes effect at once.
    EXPECT_EQ(audio::state().musicVolume, 1);
    manager.PlayBackgroundMusic("Background");
    EXPECT_EQ(audio::state().musicVolume, 0.25f);
    EXPECT_TRUE(audio::state().musicLoops);
    manager.setMusicVolume(0.5f);
    EXPECT_EQ(audio::state().musicVolume, 0.5f);

    manager.PauseBackgroundMusic();
    EXPECT_TRUE(audio::state().musicPaused);
    manager.ResumeBackgroundMusic();
    // StopAll() must leave the music running.
    manager.StopAll();
    EXPECT_TRUE(audio::isMusicPlaying());
    manager.StopBackgroundMusic();
    EXPECT_FALSE(audio::isMusicPlaying());
    manager.ResumeAll();
    // The file is started three times: by the first play, by the resume after the pause and by
    // ResumeAll() after the stop.
    EXPECT_EQ(played.take(), TextList(3, "Background.mp3"));
}

TEST_F(Sound, MusicPausesOnlyForAnAdThatWillShow)
{
    manager.PlayBackgroundMusic("Background");
    FANWrapper::showInterstitial();
    EXPECT_TRUE(audio::isMusicPlaying());

    host.answer("FANWrapper.isInterstitialReady", true);
    // The ad is ready but the host lacks the method to show it. Pausing here would leave the music
    // silent, as no ad would ever close.
    host.remove("FANWrapper.showInterstitial");
    FANWrapper::showInterstitial();
    EXPECT_TRUE(audio::isMusicPlaying());

    host.restore("FANWrapper.showInterstitial");
    FANWrapper::showInterstitial();
    EXPECT_FALSE(audio::isMusicPlaying());
    game.onInterstitialClosed();
    EXPECT_TRUE(audio::isMusicPlaying());
}

// Each listener unregisters itself while being told, which must not make the loop skip the other.
TEST_F(Sound, AClosedAdLoadsTheNextAndLeavesSwitchedOffMusicOff)
{
    struct Leaver : FANWrapper::FANListener {
        void onInterstitialClosed() override
        {
            ++told;
            FANWrapper::unregisterListener(this);
        }
        int told = 0;
    } first, second;
    FANWrapper::registerListener(&first);
    FANWrapper::registerListener(&second);
    // The temporary dies at the end of this statement, so its registration must end with it;
    // otherwise closing an ad would call a destroyed object.
    FANWrapper::registerListener(std::make_unique<Leaver>().get());

    host.remove("FANWrapper");
    // The request does not reach the host, but the spot's name must be remembered for the load
    // after closing.
    FANWrapper::loadInterstitial("spot");
    host.restore("FANWrapper");
    manager.PlayBackgroundMusic("Background");
    manager.StopBackgroundMusic();

    game.onInterstitialClosed();
    EXPECT_EQ(first.told, 1);
    EXPECT_EQ(second.told, 1);
    EXPECT_THAT(host.takeCalls(), ElementsAre(R"(FANWrapper.loadInterstitial("spot"))"));
    // The music had been stopped before the ad closed, so it must not come back.
    EXPECT_FALSE(audio::isMusicPlaying());
}

} // namespace
} // namespace simmer::test
