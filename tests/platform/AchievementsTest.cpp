/*
 * Checks how achievement progress is counted, stored as text and reported to listeners. Progress
 * is kept in one settings string of "id:value|" entries in id order, where -1 marks a completed
 * achievement. Tests either report a tweet through the game or call a helper directly, then read
 * that string back. Most use the shared helper, so its state is reached both by the game and by
 * the test.
 */
#include "engine/Settings.h"
#include "platform/AchievementsHelper.h"
#include "platform/PlatformFixture.h"

namespace simmer::test {
namespace {

// Construction registers the listener with the shared helper, so merely creating one, even inside
// another listener's callback, is enough to be told.
struct Listener : AchievementsHelper::AchievementsListener {
    explicit Listener(std::function<void(const AchievementItem&)> action) : action(std::move(action))
    {
        AchievementsHelper::sharedInstance().registerListener(this);
    }
    void onAchievementProgressUpdated(const AchievementItem& item) override { action(item); }

    std::function<void(const AchievementItem&)> action;
};

class Achievements : public PlatformFixture {
protected:
    static std::string stored() { return Settings::get().getString("AchievmentsProgress"); }
    static void store(const std::string& text) { Settings::get().setString("AchievmentsProgress", text); }

    AchievementsHelper& helper = AchievementsHelper::sharedInstance();
};

TEST_F(Achievements, TheFirstTweetCompletesAndLaterOnesOnlyNotify)
{
    std::vector<int> seen;
    Listener listener([&](const auto& item) { seen.push_back(helper.progressForAchievement(item.getIdentifier())); });
    // The constructor has already registered this listener. The two entries expected in seen, one
    // for each report, show that a second registration must not double the calls.
    helper.registerListener(&listener);
    EXPECT_THAT(helper.sortedAchievementsIdentifiers(), IsEmpty());

    game.reportTweetAbout();
    EXPECT_EQ(stored(), "com.brightpan.SimmerStreet.tweet:-1|");
    // The result logged is the progress before the call, hence 0 although -1 has just been stored.
    EXPECT_THAT(log.take(),
                ElementsAre("setProgressForAchievementIdentifier called, id=com.brightpan.SimmerStreet.tweet, res:0"));
    EXPECT_THAT(helper.sortedAchievementsIdentifiers(), ElementsAre(kTweetAchievement));

    // The marker text would be overwritten by any save, so finding it again proves that a
    // completed achievement is neither reset nor written anew.
    store("untouched");
    helper.resetProgressForAchievementIdentifier(kTweetAchievement);
    EXPECT_EQ(helper.setProgressForAchievementIdentifier(kTweetAchievement), -1);
    EXPECT_EQ(stored(), "untouched");
    // The listener reads the progress itself, so the first -1 shows that the new value is in place
    // before listeners are told.
    EXPECT_THAT(seen, ElementsAre(-1, -1));
}

TEST_F(Achievements, ACountingAchievementNeverCompletes)
{
    AchievementItem item;
    item.setIdentifier("cook");
    item.setMaxProgress(2);
    AchievementsHelper counting({item});
    // Each call returns the value before it. The third returns 2, the maximum, and still counts on
    // to 3 instead of completing.
    for (int before : {0, 1, 2})
        EXPECT_EQ(counting.setProgressForAchievementIdentifier("cook"), before);
    // An identifier that is not in the helper's list completes at once: the call returns 1 and -1
    // is stored.
    EXPECT_EQ(counting.setProgressForAchievementIdentifier("another"), 1);
    EXPECT_EQ(stored(), "another:-1|cook:3|");
    // 3 counted out of a maximum of 2 gives 1.5; the unlisted "another" adds nothing.
    EXPECT_EQ(counting.getTotalProgress(), 1.5f);
    counting.resetProgressForAchievementIdentifier("cook");
    EXPECT_EQ(stored(), "another:-1|cook:0|");
}

TEST_F(Achievements, OnlyMalformedEntriesAreLost)
{
    const std::string longEntries = std::string(300, 'a').append(":1|b:2|");
    // Entries without a colon, without a value or with a third part are dropped, while a missing
    // final bar or a trailing colon is accepted. Numbers are read as far as they go, so "+4x"
    // gives 4 and "z" gives 0.
    const std::pair<std::string, std::string> cases[] = {{"b:-1|a:3", "a:3|b:-1|"},
                                                         {"a:3|bare||x:1:2|y:|", "a:3|"},
                                                         {"a:+4x|b:z|c:1:|", "a:4|b:0|c:1|"},
                                                         {longEntries, longEntries},
                                                         {"", ""}};
    for (const auto& [text, saved] : cases) {
        store(text);
        // Loading has to replace the previous entries, or those of an earlier case would turn up
        // in the next one's saved text.
        helper.loadProgress();
        helper.saveProgress();
        EXPECT_EQ(stored(), saved);
    }
}

TEST_F(Achievements, ListenersMayChangeTheListWhileBeingTold)
{
    std::string told;
    std::unique_ptr<Listener> doomed, added;
    Listener first([&](auto&) {
        told += "first ";
        // The listener due next is destroyed in the middle of the round and must be skipped;
        // calling it would touch freed memory.
        doomed.reset();
        helper.unregisterListener(&first);
    });
    doomed = std::make_unique<Listener>([&](auto&) { told += "doomed "; });
    Listener last([&](auto&) {
        told += "last ";
        // A listener added during a round is first told in the following one.
        if (!added)
            added = std::make_unique<Listener>([&](auto&) { told += "added "; });
    });

    game.reportTweetAbout();
    game.reportTweetAbout();
    // Round one gives "first last", round two "last added", since first has unregistered itself.
    EXPECT_EQ(told, "first last last added ");
}

} // namespace
} // namespace simmer::test
