/*
 * Checks that play statistics are batched, cached on disk and sent to the server at intervals.
 * Events go into an Analytics object; sentAfter() runs one frame and captures the request it
 * caused, and reply() answers that same request. A saved cache goes out with a later batch, and
 * its file is deleted when an answer to that batch arrives. Expected batches are built with the
 * game's own message types, while the cache is compared with fixed bytes.
 */
#include "platform/Analytics.h"

#include "platform/Platform.h"
#include "platform/PlatformFixture.h"
#include "protocol/ServerConnectionManager.h"
#include "protocol/messages/StatisticsMessages.h"

namespace simmer::test {
namespace {

/// The file that playALittle() leaves, five seconds ahead of the device's clock.
const Bytes kSavedCache = {
    0x41, 0x50, 0x49, 0x1e, 0x05, 0xf1, 0x53, 0x65, 0xbc, 0xb7, 0x1e, 0x0a, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00,
    0x74, 0x65, 0x73, 0x74, 0x03, 0x00, 0x31, 0x2e, 0x30, 0x49, 0x00, 0x00, 0x00, 0xfa, 0xe7, 0x64, 0xca, 0x3c,
    0x59, 0xd1, 0x90, 0xc8, 0x97, 0x44, 0xb4, 0xe7, 0x92, 0x8e, 0xe8, 0xf5, 0x4e, 0xc2, 0x30, 0x1f, 0xc4, 0xc6,
    0xec, 0x48, 0x60, 0xb4, 0xf5, 0xbb, 0x95, 0x2b, 0x02, 0x1e, 0x20, 0x72, 0x5d, 0xfc, 0x1c, 0x09, 0x8e, 0x66,
    0x9d, 0xf6, 0xc4, 0x4c, 0x50, 0x48, 0x67, 0x5d, 0x13, 0x95, 0xfc, 0xa0, 0x56, 0xe7, 0xe9, 0x46, 0x1d, 0x98,
    0x97, 0xa4, 0xab, 0x12, 0xdc, 0x25, 0x05, 0x9c, 0xec, 0xac, 0x7b, 0x8e, 0xcd, 0x2a,
};

// The amounts differ so that a mix-up of totals shows: 1 coin and 2 gems spent, 1 + 2 = 3 coins
// and 4 gems gained.
void playALittle(Analytics& analytics)
{
    analytics.LogEvent(Analytics::AnalyticsErrorEvent, "Oops");
    analytics.ActivateApp();
    analytics.SpentCoins(1);
    analytics.SpentGems(2);
    analytics.GotCoins(1);
    analytics.GotCoins(2);
    analytics.GotGems(4);
    analytics.ItemPurchased(9, 8, 7, 6);
    analytics.DishCooked(5, 3);
}

// Strips the envelope from a request or a cache, leaving the packed message for comparison with
// batchOf().
Bytes bodyOf(Bytes envelope)
{
    return MessageContainer(DataBuffer(std::move(envelope))).getData().getData();
}

Bytes batchOf(std::vector<ServerMessage> records)
{
    return ServerMessage(ConsolidatedAnalyticsMessage{{std::move(records)}}).pack().getData();
}

class Statistics : public PlatformFixture {
protected:
    Statistics() { ServerConnection::sharedConnection().setSessionID(77); }

    /// Runs a frame; the body of the batch that it sent, if any.
    std::optional<Bytes> sentAfter(Analytics& sender, float seconds)
    {
        // Discards calls from earlier frames, so that a send found below belongs to this one.
        host.takeCalls();
        sender.Update(seconds);
        // The batch reaches the host only after the connection manager's own update; no time
        // passes in it.
        ServerConnectionManager::sharedManager().Update(0);
        const auto sends = host.callsTo("HTTPRequest.Send");
        if (sends.empty())
            return std::nullopt;
        // Kept so that reply() can answer the right request. A frame without a send leaves the
        // previous number in place.
        lastRequest_ = sends.back().argument<int>(1);
        return bodyOf(sends.back().argument<Bytes>(0));
    }

    void reply(const ServerMessage& message)
    {
        game.sendResponse(MessageContainer().pack(message.pack()).getData(), httpStatus::kOk, lastRequest_);
    }

    const std::filesystem::path file = folder / "analytics.bin";
    // A batch from a session in which nothing happened still carries one record of zero totals.
    const Bytes emptyBatch = batchOf({StatisticsGemsAndCoins{}});
    Analytics analytics;

private:
    int lastRequest_ = 0;
};

TEST_F(Statistics, TheCacheIsWrittenByteForByte)
{
    // The file depends on the clock, so the shift has to be made before anything is logged.
    Platform::setDeltaTime(5);
    playALittle(analytics);
    analytics.SaveCache();
    EXPECT_EQ(readFile(file), kSavedCache);
    EXPECT_THAT(log.take(), ElementsAre("SimmerStreet: *** Analytics cache saved ***"));
}

TEST_F(Statistics, TheCacheGoesOutWithTheFirstFrameOfTheNextRun)
{
    writeFile("analytics.bin", kSavedCache);
    // The fixture's own analytics was built before the file existed, so a second object plays the
    // restarted game.
    Analytics restarted;
    Bytes expected = bodyOf(kSavedCache);
    // The new session's records follow the cached ones. The first byte of its batch is left out
    // because the cached body already begins with one.
    expected.insert(expected.end(), emptyBatch.begin() + 1, emptyBatch.end());
    EXPECT_EQ(sentAfter(restarted, 0.016f), expected);
    // The file must outlive the send, or a lost request would lose the statistics too.
    EXPECT_TRUE(fileExists(file));

    // Even a failed result counts as an answer and removes the file.
    reply(StatisticsSendResult{RequestResult::Failed});
    EXPECT_FALSE(fileExists(file));
    EXPECT_THAT(log.take(), testing::IsSupersetOf({"SimmerStreet: *** Analytics cache loaded ***",
                                                   "SimmerStreet: *** Statistics sent: Failed ***"}));
    // Exactly 600 seconds is not enough; the next batch leaves once that time has been exceeded.
    EXPECT_EQ(sentAfter(restarted, 600), std::nullopt);
    EXPECT_EQ(sentAfter(restarted, 0.016f), emptyBatch);
}

// Three ways to be unusable: one changed bit, one missing byte, and an intact envelope around
// another kind of message. Each must be ignored as a whole, leaving just the zero totals.
TEST_F(Statistics, ADamagedOrForeignCacheStartsAnEmptyBatch)
{
    Bytes flipped = kSavedCache;
    flipped.back() ^= 1;
    const Bytes cut(kSavedCache.begin(), kSavedCache.end() - 1);
    const Bytes foreign = MessageContainer().pack(ServerMessage(StatisticsSendResult{}).pack()).getData();
    for (const Bytes& bytes : {flipped, cut, foreign}) {
        writeFile("analytics.bin", bytes);
        Analytics restarted;
        EXPECT_EQ(sentAfter(restarted, 1), emptyBatch);
    }
}

TEST_F(Statistics, CountsStopAt255AndGoOutInKeyOrder)
{
    analytics.DishCooked(1, 4);
    for (int i = 0; i < 300; ++i) {
        analytics.DishCooked(2, 3);
        // The first argument changes with each purchase, yet all 300 fall into one record that
        // keeps the first value, 1. 0x10002 is stored as 2, its low sixteen bits.
        analytics.ItemPurchased(i + 1, 20, 0x10002, 0);
    }
    analytics.ItemPurchased(1, 10, 2, 1);
    analytics.ItemPurchased(1, 30, 1, 9);
    // Dishes are ordered by their second number, 3 before 4. Purchases go by the third and then
    // the fourth: (1, 9), (2, 0), (2, 1). Counts stop at 255 instead of wrapping.
    EXPECT_EQ(sentAfter(analytics, 1),
              batchOf({StatisticsGemsAndCoins{}, FavoriteDishEvent{2, 3, 255}, FavoriteDishEvent{1, 4, 1},
                       ItemPurchasedEvent{1, 30, 1, 9, 1}, ItemPurchasedEvent{1, 20, 2, 0, 255},
                       ItemPurchasedEvent{1, 10, 2, 1, 1}}));
}

TEST_F(Statistics, OfflineOnlyTotalsAndCountsAreKept)
{
    GlobalVariables::offlineMode = true;
    playALittle(analytics);
    // Time spent offline must not count towards the interval: after these 1000 seconds a frame of
    // 0 still sends nothing.
    EXPECT_EQ(sentAfter(analytics, 1000), std::nullopt);

    GlobalVariables::offlineMode = false;
    EXPECT_EQ(sentAfter(analytics, 0), std::nullopt);
    // The error event and the app activation, logged while offline, leave no record here.
    EXPECT_EQ(sentAfter(analytics, 1), batchOf({StatisticsGemsAndCoins{1, 2, 3, 4}, FavoriteDishEvent{5, 3, 1},
                                                ItemPurchasedEvent{9, 8, 7, 6, 1}}));
}

TEST_F(Statistics, AnAnswerSparesWhatWasSavedAfterItsBatchLeft)
{
    ASSERT_TRUE(sentAfter(analytics, 1));
    analytics.GotGems(4);
    // This save is newer than the batch in flight, so the answer to that batch must not delete the
    // file.
    analytics.SaveCache();
    reply(StatisticsSendResult{RequestResult::Done});
    EXPECT_TRUE(fileExists(file));

    ASSERT_TRUE(sentAfter(analytics, 601));
    // Neither an unexpected message type nor a null one is accepted as an answer, and the file
    // stays.
    const ServerMessage wrongType = AdsSettingsMessage{};
    EXPECT_FALSE(analytics.callback(&wrongType));
    EXPECT_FALSE(analytics.callback(nullptr));
    EXPECT_TRUE(fileExists(file));
    reply(StatisticsSendResult{RequestResult::Done});
    EXPECT_FALSE(fileExists(file));
}

TEST_F(Statistics, AFailedSaveKeepsTheBatch)
{
    // The folder does not exist, so the cache file cannot be opened for writing.
    assets::setWritableFolder(folder / "gone");
    analytics.GotGems(4);
    analytics.SaveCache();
    EXPECT_THAT(log.take(), testing::Contains("Unable to write analytics cache to '" +
                                              (folder / "gone/analytics.bin").string() + "'"));
    // Saving closes the running totals into a record even though the write fails, so the send adds
    // a second record with fresh zeros.
    EXPECT_EQ(sentAfter(analytics, 1), batchOf({StatisticsGemsAndCoins{.gemsGot = 4}, StatisticsGemsAndCoins{}}));
}

} // namespace
} // namespace simmer::test
