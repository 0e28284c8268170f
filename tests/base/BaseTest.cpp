/*
 * Checks the base helpers: how long counted objects and their callbacks last, what a failed write
 * leaves behind, how broken text is read, and whether the virtual clock keeps time.
 */
#include "base/Clock.h"
#include "base/Files.h"
#include "base/Ref.h"
#include "base/Text.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

namespace simmer {
namespace {

struct Listener : Counted {
    bool hear(int value)
    {
        heard += value;
        return false;
    }
    int heard = 0;
};

TEST(Lifetime, AnObjectLastsTheFrameAndItsWeakPointersNoLonger)
{
    const Weak<Listener> dropped = make<Listener>();
    const Ref<Listener> kept = make<Listener>();
    // Only a weak pointer is left, yet the object lives until the frame's objects are released.
    EXPECT_TRUE(dropped);
    releaseFrameObjects();
    EXPECT_FALSE(dropped);
    EXPECT_EQ(kept->referenceCount(), 1);
}

TEST(Lifetime, LateCallbacksCountAsHandledAndTouchNothing)
{
    Ref<Listener> listener = make<Listener>();
    const std::function<bool(int)> early = whileAlive(listener.get(), &Listener::hear);
    EXPECT_FALSE(early(1));

    // Cuts off only the callbacks made before it. The early one then returns true without reaching
    // hear, the later one still adds its 100, and 1 + 100 gives 101.
    listener->dropPendingCallbacks();
    const std::function<bool(int)> later = whileAlive(listener.get(), &Listener::hear);
    EXPECT_TRUE(early(10));
    EXPECT_FALSE(later(100));
    EXPECT_EQ(listener->heard, 101);

    listener = nullptr;
    releaseFrameObjects();
    EXPECT_TRUE(later(1));
}

TEST(Files, ARefusedWriteLeavesTheOldFileAndNothingElse)
{
    const test::TempFolder folder;
    ASSERT_TRUE(writeFileSafely(folder / "save", asBytes("old")));
    EXPECT_FALSE(writeFileSafely(folder / "save", asBytes("new"), [](ByteView) { return false; }));
    EXPECT_FALSE(writeFileSafely(folder / "missing/save", asBytes("new")));
    EXPECT_EQ(asText(readFile(folder / "save").value()), "old");
    EXPECT_FALSE(fileExists(folder / "save.tmp"));
    // The limit of 2 is below the three bytes of the file, so nothing is read.
    EXPECT_FALSE(readFile(folder / "save", 2));
}

TEST(Files, NamesThatLeaveTheirFolderAreNotPlain)
{
    EXPECT_TRUE(isPlainFileName("pie..png"));
    for (const char* name : {"", ".", "..", "a/b", "/a", "..\\a"})
        EXPECT_FALSE(isPlainFileName(name)) << name;
}

TEST(Text, SurvivesMalformedInputAndCutsBetweenCharacters)
{
    // FF can begin no character, and E2 82 is a three-byte character cut short; each becomes one
    // U+FFFD.
    EXPECT_EQ(decodeUtf8("a\xFF\xC3\xA9\xE2\x82"), U"a\uFFFD\u00E9\uFFFD");
    // Four bytes would end inside the two-byte é, so the cut falls back to three.
    EXPECT_EQ(cutAtCharacter("caf\xC3\xA9s", 4), "caf");
}

TEST(Clock, SixtyVirtualStepsMakeASecond)
{
    deviceClock::setVirtual(1'700'000'000);
    // 1/60 has no exact binary form, yet 216000 such steps must add up to 3600 whole seconds.
    for (int step = 0; step < 60 * 3600; ++step)
        deviceClock::advance(1.0 / 60);
    EXPECT_EQ(deviceClock::unixSeconds(), 1'700'003'600);
}

} // namespace
} // namespace simmer
