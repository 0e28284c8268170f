/*
 * Tests how a profile is saved, loaded and set aside on disk, including saves that fail partway.
 * The program defines its own write, fsync, close and rename, which pass through to the system
 * unless the global fault names one to break. The fixture points the writable folder at a
 * temporary one, so the tests can compare whole files. A save writes a temporary file, reads it
 * back and then renames it over the profile, and the tests break those steps in turn.
 */
#include "model/ProfileFile.h"
#include "base/BuildSettings.h"
#include "engine/Assets.h"
#include "model/ModelTest.h"
#include "protocol/wire/Cipher.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

enum class Fault { None, DiskFull, WriteLies, Sync, Close, Vanishes, Rename };
// Shared by the whole process, so a test sets it just around the save and clears it before
// touching files again.
Fault fault = Fault::None;

int failWith(int error)
{
    errno = error;
    return -1;
}

} // namespace

// This program's own versions of the calls that a save makes, so that a test can break each in turn.
extern "C" {

// Uses the raw system call, since calling write here would call this function again. Both write
// faults leave half the bytes in the file: DiskFull admits it, while WriteLies reports the full
// count, so that only reading the file back can tell.
ssize_t write(int file, const void* bytes, size_t count)
{
    if (fault != Fault::DiskFull && fault != Fault::WriteLies)
        return syscall(SYS_write, file, bytes, count);
    syscall(SYS_write, file, bytes, count / 2);
    return fault == Fault::DiskFull ? failWith(ENOSPC) : static_cast<ssize_t>(count);
}

int fsync(int file)
{
    // Deletes the temporary file while it is still open. The sync itself can succeed, and the loss
    // shows when the file is read back.
    if (fault == Fault::Vanishes)
        simmer::removeFile(simmer::profileFile::path() += ".tmp");
    return fault == Fault::Sync ? failWith(EIO) : static_cast<int>(syscall(SYS_fsync, file));
}

int close(int file)
{
    // The descriptor is really closed even when a failure is reported, so the fault leaks none.
    const auto result = static_cast<int>(syscall(SYS_close, file));
    return fault == Fault::Close ? failWith(EIO) : result;
}

int rename(const char* from, const char* to) noexcept
{
    // Goes through renameat because rename is this very function.
    return fault == Fault::Rename ? failWith(EIO) : renameat(AT_FDCWD, from, AT_FDCWD, to);
}
}

namespace simmer::test {
namespace {

struct ProfileFile : ModelTest {
    ProfileFile() { assets::setWritableFolder(folder.path()); }

    // Gives an empty record when there is no message or it is of another type, so a failed load
    // shows up as a mismatch and not as a crash.
    static Bytes recordIn(const std::optional<ServerMessage>& message)
    {
        const auto* bundle = messageAs<ConsolidatedPlayerData>(message);
        return bundle ? bundle->messages.at(0).as<PlayerMessage>()->record : Bytes();
    }

    static std::uint32_t savedCoins() { return Player(DataBuffer(recordIn(profileFile::load()))).getCoins(); }

    TempFolder folder;
    // Must stay below folder, from which it is initialised.
    std::filesystem::path temporary = folder / "Player.dat.tmp";
};

TEST_F(ProfileFile, MatchesTheFrozenFile)
{
    if (std::string_view(build::kValueKey) != "SimmerStreetDevValueKey1")
        GTEST_SKIP() << "the frozen file is under the default value key";
    EXPECT_EQ(recordIn(profileFile::decode(frozen("Player.dat"))), frozen("record-v2.bin"));

    // Saving stamps the time, but the record's own time is kNow, where the clock stands, so the
    // file can match byte for byte.
    ASSERT_TRUE(Player(DataBuffer(frozen("record-v2.bin"))).save());
    EXPECT_EQ(readFile(folder / "Player.dat"), frozen("Player.dat"));
    EXPECT_FALSE(fileExists(temporary));
}

TEST_F(ProfileFile, ProfileWithoutAnIdIsNotWritten)
{
    // The refusal comes before anything touches the disk: not even a temporary file is left.
    EXPECT_FALSE(Player().save());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_FALSE(profileFile::load());
}

TEST_F(ProfileFile, OldProfileStillLoadsWhicheverStepOfASaveFails)
{
    // Puts 1000 coins on disk. The change to 5 stays in memory, so reading 1000 after a failed
    // save proves that the old file survived.
    ASSERT_TRUE(player.save());
    EXPECT_EQ(player.getLastUpdate(), kNow);
    player.setCoins(5);

    // The log line tells where a fault was noticed: by the write, sync or close itself, on reading
    // the temporary file back, or at the final rename.
    const std::string notWritten = "Unable to write user profile to '" + temporary.string() + "'";
    const std::string notRead = "Unable to read user profile from '" + temporary.string() + "'";
    const std::pair<Fault, std::string> cases[] = {
        {Fault::DiskFull, notWritten},
        {Fault::Sync, notWritten},
        {Fault::Close, notWritten},
        {Fault::WriteLies, notRead},
        {Fault::Vanishes, notRead},
        {Fault::Rename, "Unable to write user profile to '" + profileFile::path().string() + "'"},
    };
    for (const auto& [step, line] : cases) {
        SCOPED_TRACE(static_cast<int>(step));
        fault = step;
        const bool saved = player.save();
        // Cleared before the checks, which read files through the same replaced calls.
        fault = Fault::None;
        EXPECT_FALSE(saved);
        EXPECT_THAT(log.take(), ElementsAre(line));
        EXPECT_EQ(savedCoins(), 1000u);
    }

    // A directory in the way keeps the temporary file from being opened. Creating it also relies
    // on the failed saves having left no file at that path.
    std::filesystem::create_directory(temporary);
    EXPECT_FALSE(player.save()) << "cannot be opened";
    EXPECT_THAT(log.take(), ElementsAre(notWritten));
    EXPECT_EQ(savedCoins(), 1000u);

    std::filesystem::remove(temporary);
    EXPECT_TRUE(player.save());
    EXPECT_EQ(savedCoins(), 5u);
}

TEST_F(ProfileFile, EveryListenerHearsOfEachStoredSaveWhileItsSubscriptionIsHeld)
{
    int first = 0, second = 0;
    // Not const, because it is reset below to end the subscription early.
    auto firstSubscription = profileFile::onSaved([&] { ++first; });
    {
        const auto secondSubscription = profileFile::onSaved([&] { ++second; });
        ASSERT_TRUE(player.save());
        // A save that fails at its last step must notify nobody. The first listener therefore
        // hears the saves before and after it, making 2, and the second just the one made within
        // its scope.
        fault = Fault::Rename;
        EXPECT_FALSE(player.save());
        fault = Fault::None;
    }
    ASSERT_TRUE(player.save());
    firstSubscription.reset();
    ASSERT_TRUE(player.save());
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}

TEST_F(ProfileFile, WhatIsKeptBesideNeverTakesThePlaceOfAnotherFile)
{
    const std::filesystem::path settings = folder / "settings.json";
    const auto writeSettings = [&](std::string_view text) {
        EXPECT_TRUE(writeFileSafely(settings, asBytes(text)));
        return Bytes(text.begin(), text.end());
    };
    const auto kept = [&](const std::string& name) { return readFile(folder / name); };
    profileFile::setAsideWithSettings(settings);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << "there is no restaurant to keep";

    // The clock stands still, so every save gets the same name.
    const Bytes firstSettings = writeSettings(R"({"SessionID": 12})");
    ASSERT_TRUE(player.save());
    const auto profile = readFile(profileFile::path());
    // A kept file is named after the player ID and the time of the save.
    const std::string name = fmt::format("{}-{}", player.getID(), kNow);
    profileFile::setAsideWithSettings(settings);
    EXPECT_EQ(kept("Player.dat." + name), profile);
    EXPECT_EQ(kept("settings.json." + name), firstSettings);
    EXPECT_FALSE(fileExists(profileFile::path())) << "so that the next restaurant is not this one";
    EXPECT_EQ(readFile(settings), firstSettings) << "the settings are only copied";
    // The same restaurant again, set aside both ways.
    const PlayerRecordHeader header{.playerID = player.getID(), .lastUpdate = kNow};
    // Setting aside moves the profile away, so each further round has to save it again first.
    ASSERT_TRUE(player.save());
    profileFile::setAsideWithSettings(settings);
    ASSERT_TRUE(player.save());
    profileFile::setAside(header);
    EXPECT_FALSE(fileExists(profileFile::path()));
    EXPECT_EQ(kept("Player.dat." + name), profile);
    EXPECT_FALSE(kept("Player.dat." + name + "-2")) << "the same bytes twice are one copy";
    EXPECT_FALSE(kept("settings.json." + name + "-2"));

    // Another restaurant under that name, and then other settings of it.
    player.setCoins(5);
    ASSERT_TRUE(player.save());
    const auto other = readFile(profileFile::path());
    const Bytes secondSettings = writeSettings(R"({"SessionID": 34})");
    // Both names are taken by other bytes, so the pair goes to -2. The next round has the same
    // profile but new settings and takes -3 for both, keeping a profile and its settings under one
    // suffix: plain with session 12, -2 with 34, -3 with 56.
    profileFile::setAsideWithSettings(settings);
    ASSERT_TRUE(player.save());
    const Bytes thirdSettings = writeSettings(R"({"SessionID": 56})");
    profileFile::setAsideWithSettings(settings);
    ASSERT_TRUE(player.save());
    // Without settings to pair, the profile still leaves its place, and the copies already kept
    // stay as they were.
    profileFile::setAside(header);
    EXPECT_EQ(kept("Player.dat." + name), profile);
    EXPECT_EQ(kept("settings.json." + name), firstSettings);
    EXPECT_EQ(kept("Player.dat." + name + "-2"), other);
    EXPECT_EQ(kept("settings.json." + name + "-2"), secondSettings);
    EXPECT_EQ(kept("Player.dat." + name + "-3"), other);
    EXPECT_EQ(kept("settings.json." + name + "-3"), thirdSettings);
    EXPECT_FALSE(fileExists(profileFile::path()));
}

TEST_F(ProfileFile, WithoutAProfileTheSettingsAreKeptUnderTheirSession)
{
    const std::filesystem::path settings = folder / "settings.json";
    const auto kept = [&](const std::string& name) { return readFile(folder / name); };
    const auto bytesOf = [](std::string_view text) { return Bytes(text.begin(), text.end()); };
    // Same session but different bytes, so the second cannot share the first one's name and must
    // get -2.
    const Bytes first = bytesOf(R"({"SessionID": 12})"), second = bytesOf(R"({"SessionID": 12, "Name": "Other"})");
    ASSERT_TRUE(writeFileSafely(settings, first));
    profileFile::setAsideWithSettings(settings);
    profileFile::setAsideWithSettings(settings);
    EXPECT_EQ(kept("settings.json.session-12"), first);
    EXPECT_FALSE(kept("settings.json.session-12-2")) << "the same bytes twice are one copy";

    // A damaged profile is no restaurant to keep, and stays where it is.
    const Bytes damaged = bytesOf("DAT but nothing after it");
    ASSERT_TRUE(writeFileSafely(profileFile::path(), damaged));
    ASSERT_TRUE(writeFileSafely(settings, second));
    profileFile::setAsideWithSettings(settings);
    EXPECT_EQ(kept("settings.json.session-12"), first);
    EXPECT_EQ(kept("settings.json.session-12-2"), second);
    EXPECT_EQ(readFile(profileFile::path()), damaged);
    EXPECT_FALSE(fileExists(profileFile::path() += ".session-12"));
}

TEST_F(ProfileFile, DamagedFileGivesNothing)
{
    const Bytes file = profileFile::encode({emptyRecord()});
    // Cuts around the three leading bytes of the tag, a little way beyond them, and one byte short
    // of the end.
    for (const std::size_t length :
         {std::size_t{0}, std::size_t{2}, std::size_t{3}, std::size_t{7}, std::size_t{20}, file.size() - 1})
        EXPECT_FALSE(profileFile::decode(ByteView(file).first(length))) << length;

    Bytes flipped = file;
    // One changed bit makes the whole file unreadable; no partly wrong profile is handed back.
    flipped[100] ^= 1;
    EXPECT_FALSE(profileFile::decode(flipped));
}

TEST_F(ProfileFile, FileWithoutTheTagIsUnreadable)
{
    Bytes file = profileFile::encode({emptyRecord()});
    file.erase(file.begin(), file.begin() + 3);
    EXPECT_FALSE(profileFile::decode(file));
    // Neither the bare body nor the same body passed through the cipher once more is accepted.
    cipherWithValueKey(file);
    EXPECT_FALSE(profileFile::decode(file));
}

} // namespace
} // namespace simmer::test
