/*
 * Checks asset lookup, the settings store and audio playback against temporary folders and SDL's
 * audio drivers. The settings tests write through a Settings object and then open the same path
 * again, so the values they compare have come back from disk. Search paths, the audio device and
 * environment variables are shared by the whole process, so a test sets those it depends on before
 * its first check.
 */
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Settings.h"
#include "support/Folders.h"
#include "support/Sounds.h"

#include <gmock/gmock.h>

namespace simmer::test {
namespace {

using testing::ElementsAre;

void put(const std::filesystem::path& path, std::string_view text)
{
    // Paths such as Data/a.dat lie in folders that do not exist yet, so the parents are made
    // before the write.
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(writeFileSafely(path, asBytes(text)));
}

TEST(AssetsTest, SearchesInOrderWithThePackageLastAndForgetsMisses)
{
    const TempFolder package;
    const TempFolder cache;
    assets::setPackageRoot(package.path());
    assets::setSearchPaths({cache.path(), "Data"});
    EXPECT_EQ(assets::resolve("a.dat"), "");
    // The files appear from the lowest priority to the highest, so each new one must win over
    // those already there. The first lookup found nothing, and that miss must not be remembered.
    for (const auto& path : {package / "a.dat", package / "Data/a.dat", cache / "a.dat"}) {
        put(path, "x");
        EXPECT_EQ(assets::resolve("a.dat"), path);
    }
    // A full path is returned as it is, although the cache now holds a file of the same name.
    EXPECT_EQ(assets::resolve(package / "a.dat"), package / "a.dat");
    // Neither an empty name nor a folder is an asset, and a leading slash does not lead into the
    // package.
    for (const char* name : {"", "Data", "/a.dat"})
        EXPECT_FALSE(assets::exists(name) || assets::read(name)) << name;
}

TEST(SettingsTest, EveryChangeIsOnDiskAtOnce)
{
    const TempFolder folder;
    Settings written;
    written.open(folder / "settings.json");
    // The value does not fit a positive int, so it is stored as -268435455 and turned back to
    // unsigned for the comparison.
    written.setInt("SessionID", static_cast<int>(0xF0000001u));
    written.setBool("Music", false);
    written.setDouble("Date", 1470135380.25);
    written.setString("Name", "Café \"1\"\n");
    // This byte is not valid UTF-8. It must not keep the values around it from being written.
    written.setString("Broken", "\xff");
    written.setInt("Gone", 1);
    written.remove("Gone");

    Settings read;
    read.open(folder / "settings.json");
    EXPECT_EQ(static_cast<unsigned>(read.getInt("SessionID")), 0xF0000001u);
    EXPECT_FALSE(read.getBool("Music", true));
    EXPECT_EQ(read.getDouble("Date"), 1470135380.25);
    EXPECT_EQ(read.getString("Name"), "Café \"1\"\n");
    EXPECT_EQ(read.getInt("Gone", 7), 7);
    // A value of another type counts as absent, so the caller's default comes back.
    EXPECT_EQ(read.getInt("Name", 7), 7);
}

TEST(SettingsTest, DamagedFilesAreSetAsideAndNoneOverwritten)
{
    const TempFolder folder;
    // The first text is cut off, the second is valid JSON but no object. The second finds
    // s.damaged taken and goes to s.damaged2.
    const std::pair<const char*, const char*> cases[] = {{"{\"SessionID\": 12", "s.damaged"}, {"[]", "s.damaged2"}};
    for (const auto& [text, keptAs] : cases) {
        put(folder / "s", text);
        Settings settings;
        settings.open(folder / "s");
        settings.setInt("SessionID", 1);
    }
    for (const auto& [text, keptAs] : cases)
        EXPECT_EQ(asText(readFile(folder / keptAs).value()), text);
}

TEST(SettingsTest, TheSpareCopyStandsInForADamagedFileButNotForADeletedOne)
{
    const TempFolder folder;
    Settings settings;
    settings.open(folder / "s");
    settings.setInt("SessionID", 5);
    put(folder / "s", "");
    // The second round shows that recovering once leaves the settings readable at the next launch
    // too.
    for (int launch = 0; launch < 2; ++launch) {
        settings.open(folder / "s");
        EXPECT_EQ(settings.getInt("SessionID"), 5);
    }
    removeFile(folder / "s");
    settings.open(folder / "s");
    EXPECT_EQ(settings.getInt("SessionID"), 0);
}

TEST(SettingsTest, AFailedWriteIsMadeUpFor)
{
    const TempFolder folder;
    Settings settings;
    // The folder is missing, so the first write fails. Setting the same value again must still
    // write, so an unchanged value is no reason to skip it after a failure.
    settings.open(folder / "later/s");
    settings.setInt("SessionID", 5);
    std::filesystem::create_directory(folder / "later");
    settings.setInt("SessionID", 5);
    settings.open(folder / "later/s");
    EXPECT_EQ(settings.getInt("SessionID"), 5);
}

TEST(AudioTest, KeepsItsStateWithAndWithoutADevice)
{
    for (const bool hasDevice : {false, true}) {
        // SDL reads this variable when its audio starts, so it has to be set before the device is
        // opened.
        setenv("SDL_AUDIODRIVER", hasDevice ? "dummy" : "no-such-driver", 1);
        ASSERT_EQ(audio::openDevice(), hasDevice);
        SoundRecorder sounds;
        audio::playMusic("Music/Background.mp3", true);
        audio::stopEffect(audio::playEffect("Sounds/Button.ogg"));
        audio::playEffect("Sounds/None.ogg");
        EXPECT_THAT(sounds.take(), ElementsAre("Music/Background.mp3", "Sounds/Button.ogg", "Sounds/None.ogg"));
        EXPECT_THAT(assets::missing(), ElementsAre("Sounds/None.ogg"));
        EXPECT_TRUE(audio::isMusicPlaying());

        audio::pauseMusic();
        // Reopening the device must not undo the pause: the music stays silent until resumeMusic.
        audio::closeDevice();
        audio::openDevice();
        EXPECT_FALSE(audio::isMusicPlaying());
        audio::resumeMusic();
        EXPECT_TRUE(audio::isMusicPlaying());
        // After a stop there is nothing left to resume, unlike after a pause.
        audio::stopMusic();
        audio::resumeMusic();
        EXPECT_FALSE(audio::isMusicPlaying());
        audio::closeDevice();
    }
}

} // namespace
} // namespace simmer::test
