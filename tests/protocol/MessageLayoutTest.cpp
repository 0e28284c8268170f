/*
 * Checks the binary layout of the protocol's messages against tables that pair a built message
 * with its bytes in a short text notation. The first test packs each row, parses the bytes and
 * packs the result again, and collects the ids it met so that the others can be tried as unknown.
 * The later tests feed parse() and parseRequest() with older versions, damaged counts, deep
 * nesting and incomplete requests.
 */
#include "protocol/messages/MessageTypes.h"
#include "support/Wire.h"

#include <gmock/gmock.h>

#include <set>

namespace simmer::test {
namespace {

// One table row. In the notation two hex digits are one byte, # starts a four-byte and ~ a
// two-byte little-endian number, quotes hold a text behind its two-byte length, and angle brackets
// hold bare characters: "02 #7" is 02 07 00 00 00.
struct Layout {
    ServerMessage message;
    std::string bytes;
};

constexpr auto kDone = RequestResult::Done;
constexpr auto kFailed = RequestResult::Failed;

// Entries that others carry, each with its bytes.
const PlayerLightInfoMessage kCard{7, "Ann", 3, 400, 2, "Diner", 900};
// The outer spaces keep tokens apart when pieces are joined. A nested card is a whole message,
// with its own id 83 in front.
const std::string kCardBytes = " 83 #7 'Ann' 03 #400 02 'Diner' ~900 ";
const GiftNotificationMessage kGift{5, 16, 42, 1, 9, true, kCard};
const std::string kGiftBytes = " 07 #5 #16 #42 01 #9 02" + kCardBytes;
const TipsNotificationMessage kTip{5, 16, kCard};
const std::string kTipBytes = " 09 #5 #16" + kCardBytes;
// A record without its id, since the same body follows both 03 and 05. It ends in a length and
// that many bytes: #4 covers FMT and the 02.
const std::string kRecord = " #7 'ABCDEF' 'Ann' 03 #400 02 'Diner' #1000 #10 1E ~900 #1 07 09 17 1A #77 #4 <FMT> 02 ";
// Links are written in key order, so google comes first in the bytes though it is given second.
const GoalRequirementMessage kInstall{7, 2, 3, 4, "t", "d", {{"ios", {"L", "C"}}, {"google", {"M", ""}}}};
const std::string kInstallBytes = " 4F 07 #2 #3 #4 't' 'd' #2 'google' 'M' '' 'ios' 'L' 'C' ";

// False is 00 in GetSupportedClient but 02 in SetPlayerViewable, so flags must be checked type by
// type. RegisterTokenMessage writes its last flag first: true, false, true gives 01 01 02.
std::vector<Layout> sessionLayouts()
{
    // StatisticsGemsAndCoins packs its second pair of numbers before the first, and its result
    // ends after the status byte when that is Failed, whatever else the message holds.
    return {
        {CreateSessionMessage{}, "01"},
        {NewSessionMessage{7}, "02 #7"},
        {SyncTimeMessage{}, "6F"},
        {DeltaTimeMessage{-1}, "70 FF FF FF FF"},
        {GetSupportedClient{"ios", "1.0", false}, "8F 'ios' '1.0' 00"},
        {GetSupportedClientResult{ClientSupport::Unsupported}, "90 03"},
        {SetPlayerViewable{false}, "81 02"},
        {SetPlayerViewableResult{kDone}, "82 01"},
        {ConnectFacebookMessage{"hash", "Ann"}, "12 'hash' 'Ann'"},
        {ConnectFacebookResultMessage{ConnectFacebookResult::BelongsToPlayer}, "13 02"},
        {RegisterTokenMessage{{9}, true, false, true}, "6D #32 #9 #0 #0 #0 #0 #0 #0 #0 01 01 02"},
        {RegisterTokenMessage{{9}, true, false, false}, "6D #32 #9 #0 #0 #0 #0 #0 #0 #0 02 01 02"},
        {RegisterTokenResultMessage{false}, "6E 02"},
        {ErrorMessage{ErrorNoResponse, "x"}, "57 08 'x'"},

        {ConsolidatedAnalyticsMessage{}, "A4"},
        {StatisticsSendResult{kDone}, "99 01"},
        {StatisticsEvent{3, "e", "ios", "1.0"}, "97 03 'e' 'ios' '1.0'"},
        {StatisticsActivate{"1.0", "ios"}, "98 '1.0' 'ios'"},
        {StatisticsGemsAndCoins{5, 1, 20, 2}, "9A #20 #2 #5 #1"},
        {StatisticsGemsAndCoinsResult{kDone, 1, 2, 3, 4}, "9B 01 #1 #2 #3 #4"},
        {StatisticsGemsAndCoinsResult{kFailed, 1, 2, 3, 4}, "9B 02"},
        {FavoriteDishEvent{1, 2, 3}, "A7 #1 #2 03"},
        {ItemPurchasedEvent{1, 2, 3, 4, 5}, "A8 #1 #2 ~3 ~4 05"},
        {GetAdsSettings{}, "AB"},
        {AdsSettingsMessage{AdsSetting::Off}, "AC 02"},
    };
}

// Bundles such as ConsolidatedSaveMessage have no count; their messages run to the end of the
// data. UpdatesMessage has one that sums its four lists, here 1 + 1 + 1 + 1 = 4.
std::vector<Layout> playerLayouts()
{
    const SetPlayerMessage save{wire(kRecord)};
    // Goals are packed by ascending id, so 5 precedes 9, and a goal with an empty list still takes
    // its id and a zero count.
    return {
        {PlayerMessage{wire(kRecord)}, "03" + kRecord},
        {GetPlayerMessage{5}, "04 #5"},
        {save, "05" + kRecord},
        {ConsolidatedSaveMessage{{{save, save}}}, "8D 05" + kRecord + "05" + kRecord},
        {ConsolidatedSaveResult{{{UpdatesMessage{1, 2}}}}, "8E 06 #1 #2 #0"},
        {UpdatesMessage{1, 2, {kGift}, {{3, 4, kCard}}, {kTip}, {{5, 6, kCard}}},
         "06 #1 #2 #4" + kGiftBytes + "08 #3 #4" + kCardBytes + kTipBytes + "9E #5 #6" + kCardBytes},
        {GetConsolidatedPlayerData{}, "91"},
        {ConsolidatedPlayerData{{{PlayerMessage{wire(kRecord)}, FinishedGoalsMessage{}}}}, "92 03" + kRecord + "56 #0"},
        {GetAdditionalDataMessage{5}, "62 #5"},
        {AdditionalDataMessage{7, false, {kTip}}, "63 07 02 #1" + kTipBytes},
        {GetPhotoMessage{"u"}, "10 'u'"},
        {PhotoMessage{"url"}, "11 'url'"},

        {CookingLevelMessage{12, 2, 40}, "3A #12 02 #40"},
        {CookingLevelsMessage{{{12, 2, 40}}}, "3E #1 3A #12 02 #40"},
        {FinishedGoalsMessage{{7, 9}}, "56 #2 #7 #9"},
        {GoalsProgressMessage{{{9, {}}, {5, {1, 2}}}}, "87 #2 #5 #2 #1 #2 #9 #0"},
        {AchievementProgressMessage{1, 2}, "35 #1 #2"},
        {AchievementsProgressMessage{{{1, 2}}}, "39 #1 35 #1 #2"},
        {CollectibleProgressMessage{4, {1, 0, 2}, 1}, "43 #4 #3 01 00 02 01"},
        {CollectiblesProgressMessage{{{4, {}, 1}}}, "47 #1 43 #4 #0 01"},
    };
}

// The first byte of an invitation decides what follows: 01 the player id, 02 the chef id text, and
// 03 nothing, even though these rows fill in both.
std::vector<Layout> neighborLayouts()
{
    // FriendMessage puts its flag between the card and the numbers. Wall entries have no id byte
    // of their own; news entries do, which is what lets one list mix types.
    return {
        {kCard, kCardBytes},
        {FriendMessage{kCard, 10, 20, false}, "96" + kCardBytes + "02 #10 #20"},
        {GetCommunityMessage{}, "0A"},
        {CommunityMessage{{kCard, kCard}}, "0B #2" + kCardBytes + kCardBytes},
        {GetNeighborsMessage{2}, "0C #2"},
        {NeighborsMessage{57, {{kCard, 10, 20, true}}}, "0D #57 #1 96" + kCardBytes + "01 #10 #20"},
        {InviteNeighborMessage{InviteNeighborType::ByPlayerID, "ABCDEF", 7}, "0E 01 #7"},
        {InviteNeighborMessage{InviteNeighborType::ByChefID, "ABCDEF", 7}, "0E 02 'ABCDEF'"},
        {InviteNeighborMessage{InviteNeighborType{3}, "ABCDEF", 7}, "0E 03"},
        {InviteNeighborResultMessage{InviteNeighborResultType::AlreadyPending, 7}, "0F 04 #7"},
        {ProcessInviteMessage{5, InviteResolution::Decline}, "24 #5 02"},
        {ProcessInviteResultMessage{kDone, 5}, "25 01 #5"},
        {RemoveNeighborMessage{7}, "58 #7"},
        {RemoveNeighborResultMessage{kDone, 7}, "59 01 #7"},
        {FindFriendsMessage{{"a", "b"}}, "5A #2 'a' 'b'"},
        {FindFriendsResultMessage{{kCard}}, "5B #1" + kCardBytes},
        {GetPlayerFriendStatus{7}, "7F #7"},
        {GetPlayerFriendStatusResult{FriendStatus::Neighbor}, "80 01"},
        {GetFriendsAmount{}, "84"},
        {FriendsAmountMessage{3}, "85 #3"},
        {RegisterFBInviteMessage{{"a"}}, "9C #1 'a'"},
        {RegisterFBInviteResultMessage{{{"a", FBInviteOutcome::Invited}, {"b", FBInviteOutcome::AlreadyFriends}}},
         "9D #2 'a' 01 'b' 03"},

        {kGift, kGiftBytes},
        {GiftNotificationMessage{5, 16, 42, 0, 0, false, kCard}, "07 #5 #16 #42 00 #0 01" + kCardBytes},
        {FriendNotificationMessage{5, 16, kCard}, "08 #5 #16" + kCardBytes},
        {kTip, kTipBytes},
        {NewFBFriendNotificationMessage{5, 16, kCard}, "9E #5 #16" + kCardBytes},
        {GetNewsMessage{}, "1E"},
        {NewsMessage{{kTip, kGift, SyncTimeMessage{}}}, "1F #3" + kTipBytes + kGiftBytes + "6F"},
        {GetWallMessage{7, 1}, "18 #7 #1"},
        {WallMessage{12, {{5, 16, "hi", kCard}}}, "19 #12 #1 #5 #16 'hi'" + kCardBytes},
        {DeleteWallMessage{5}, "1A #5"},
        {DeleteWallResultMessage{kDone, 5}, "1B 01 #5"},
        {PostWallMessage{7, "hi"}, "1C #7 'hi'"},
        {PostWallResultMessage{kDone, 5}, "1D 01 #5"},
    };
}

// LeftTipsAndStarsMessage swaps its last two arguments on the wire, 2 and 5 going out as 05 02,
// while LeftTipsMessage keeps 2 and 3 in order.
std::vector<Layout> giftAndTipLayouts()
{
    return {
        {SendGiftMessage{9, 300, true}, "20 #9 #300 01"},
        {SendGiftMessage{9, 300, false}, "20 #9 #300 00"},
        {SendGiftResultMessage{SendGiftResult::AlreadySentToday}, "21 03"},
        {UseGiftMessage{5}, "22 #5"},
        {UseGiftResultMessage{kDone, 5}, "23 01 #5"},
        {DeclineGiftMessage{5}, "5E #5"},
        {DeclineGiftResultMessage{kDone, 5}, "5F 01 #5"},
        {CheckCanSendGiftMessage{7}, "67 #7"},
        {CanSendGiftMessage{CanSendGiftResult::Yes}, "68 01"},
        {CheckCanSendGiftsMessage{{7, 8}}, "69 #2 #7 #8"},
        {CanSendGiftsMessage{{CanSendGiftResult::Yes, CanSendGiftResult::AlreadySentToday}}, "6A #2 01 02"},
        {GetUserGiftsMessage{}, "6B"},
        {UserGiftsMessage{{kGift}}, "6C #1" + kGiftBytes},
        {AddCustomGiftMessage{CustomGiftType::Plates, 12, 5}, "9F 01 #12 #5"},
        {AddCustomGiftResultMessage{AddCustomGiftResult::NotMade}, "A0 02"},
        {GetCustomGiftsMessage{}, "A1"},

        {GetTipsMessage{7}, "28 #7"},
        {TipsMessage{{kTip}}, "29 #1" + kTipBytes},
        {PickTipsMessage{5}, "26 #5"},
        {PickTipsResultMessage{kDone, 5}, "27 01 #5"},
        {LeftTipsAndStarsMessage{7, 2, 5}, "A5 #7 05 02"},
        {LeftTipsAndStarsResultMessage{.starsResult = kDone, .tipsResult = kFailed}, "A6 01 02"},
        {GetAvailableStars{7}, "7B #7"},
        {AvailableStars{6}, "7C 06"},
        {GetUserStars{}, "89"},
        {UserStars{300}, "8A #300"},
        {AcceptUserStars{}, "8B"},
        {AcceptUserStarsResult{kDone}, "8C 01"},
        {LeftTipsMessage{7, 2, 3}, "60 #7 02 03"},
        {LeftTipsResultMessage{kDone}, "61 01"},
        {AvailableTipsMessage{7}, "2A #7"},
        {AvailableTipsResultMessage{4}, "2B 04"},
        {LeftStars{7, 2}, "7D #7 02"},
        {LeftStarsResult{kDone}, "7E 01"},
    };
}

std::vector<Layout> catalogueLayouts()
{
    const ObjectMessage object{1, 2, "n", 3, 4, 5, true, 6, 7, 8, {"r"}, {"l", "m"}, {9, 10, 11, 12}, 13};
    const std::string objectBytes = " 48 #1 02 'n' 03 #4 05 01 #6 ~7 ~8 #1 'r' #2 'l' 'm' ~9 ~10 ~11 ~12 #13";
    const DishMessage dish{1, 2, 3, "n", 4, 5, 6, 7, 8, 9, true, {"a"}, {"b"}, {"c"}, {"d"}};
    const std::string dishBytes = " 4B #1 02 03 'n' #4 #5 #6 #7 #8 09 01 #1 'a' #1 'b' #1 'c' #1 'd'";
    const GoalMessage goal{1, "n", "d", "r", "l", 2, 3, 4, 2, {kInstall}, {{1, 250}}};
    const std::string goalBytes = " 50 #1 'n' 'd' 'r' 'l' 02 #3 #4 02 #1" + kInstallBytes + "#1 4E 01 #250";
    const CollectibleMessage collection{1, "n", {{2, "r", "l", 30}}, 3, 4, 5, 6, true};
    const std::string collectionBytes = " 40 #1 'n' #1 3F #2 'r' 'l' ~30 #3 #4 #5 #6 01";
    const AchievementMessage badge{1, "n", "r", "l", 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, true};
    const std::string badgeBytes = " 32 #1 'n' 'r' 'l' 02 #3 #4 #5 #6 #7 #8 #9 #10 #11 01";
    // A requirement of type 3 is given links here, yet its bytes end after 'd'; type 7 does write
    // them. Balance values are sorted by name, and type 'x' goes out as I.
    return {
        {object, objectBytes},
        {GetObjectsMessage{77}, "49 #77"},
        {ObjectsMessage{{object}}, "4A #1" + objectBytes},
        {dish, dishBytes},
        {GetDishesMessage{77}, "4C #77"},
        {DishesMessage{{dish}}, "4D #1" + dishBytes},
        {GoalRewardMessage{1, 250}, "4E 01 #250"},
        {kInstall, kInstallBytes},
        {GoalRequirementMessage{3, 2, 3, 4, "t", "d", kInstall.links}, "4F 03 #2 #3 #4 't' 'd'"},
        {goal, goalBytes},
        {GetGoalsMessage{77}, "51 #77"},
        {GoalsMessage{{goal}}, "52 #1" + goalBytes},
        {GetDailyDish{}, "93"},
        {CollectibleItemMessage{2, "r", "l", 30}, "3F #2 'r' 'l' ~30"},
        {collection, collectionBytes},
        {GetCollectiblesMessage{77}, "41 #77"},
        {CollectiblesMessage{{collection}}, "42 #1" + collectionBytes},
        {badge, badgeBytes},
        {GetAchievementsMessage{77}, "33 #77"},
        {AchievementsMessage{{badge}}, "34 #1" + badgeBytes},
        {GiftMessage{42, 1, 7, 3, true}, "73 #42 01 #7 #3 01"},
        {GetGiftsMessage{77}, "74 #77"},
        {GiftsMessage{{{42, 1, 7, 3, false}}}, "75 #1 73 #42 01 #7 #3 00"},
        {DailyBonusMessage{1, 2, 3, 4, true}, "76 #1 02 #3 04 01"},
        {GetDailyBonuses{}, "77"},
        {DailyBonusesMessage{{{1, 2, 3, 4, false}}}, "78 #1 76 #1 02 #3 04 00"},
        {GetExpandPrices{}, "79"},
        {ExpandPricesMessage{{{500, 3}, {2000, 8}}}, "7A #2 #500 #3 #2000 #8"},
        {GetGameBalance{"ios"}, "94 'ios'"},
        {GameBalanceMessage{{{"B", {'F', 126000}}, {"A", {'x', -3}}}}, "95 #2 'A' <I> #-3 'B' <F> #126000"},
        {GetLevelExperienceMessage{}, "A2"},
        {LevelExperienceMessage{{0, 20}}, "A3 #2 #0 #20"},
    };
}

TEST(MessageLayouts, EveryTypePacksToItsBytesAndReadsThemBack)
{
    // Ids of the messages for which copy() returns nothing. They are decimal here and hexadecimal
    // in the tables: 137 is the 89 of GetUserStars.
    const std::set<int> onlyForServers{137, 139, 143, 145, 147, 148, 156, 159, 161, 162};
    std::set<int> seen;
    for (const auto& group :
         {sessionLayouts(), playerLayouts(), neighborLayouts(), giftAndTipLayouts(), catalogueLayouts()}) {
        for (const auto& [message, notation] : group) {
            SCOPED_TRACE(notation);
            const Bytes bytes = wire(notation);
            EXPECT_EQ(hex(message.pack().getData()), hex(bytes));

            DataBuffer input(bytes);
            const auto parsed = ServerMessage::parseRequest(input);
            // Asserted because the result is dereferenced next; a failure also skips the sweep
            // over unknown ids below.
            ASSERT_TRUE(parsed);
            EXPECT_EQ(hex(parsed->pack().getData()), hex(bytes));
            EXPECT_EQ(message.copy().has_value(), !onlyForServers.contains(message.getMessageID()));
            seen.insert(message.getMessageID());
        }
    }

    // Counts types, not rows; a new type needs a row and a higher number here.
    EXPECT_EQ(seen.size(), 139u);
    for (int id = 0; id < 256; ++id) {
        // An unknown id must consume just its own byte and leave the two zeros unread.
        DataBuffer input(Bytes{static_cast<std::uint8_t>(id), 0, 0});
        if (!seen.contains(id)) {
            EXPECT_FALSE(ServerMessage::parse(input)) << id;
            EXPECT_EQ(input.getPosition(), 1u);
        }
    }
}

/// What is read, and what it packs to afterwards; nothing when the message is dropped.
struct Reading {
    // Only parse() gets the version. pack() has none, so the repacked bytes are in the current
    // layout, with defaults for what the old one lacked.
    std::uint8_t version;
    std::string given;
    std::string repacked;
};

// parse() accepts leftover bytes and reads missing ones as zero, so the given bytes may be longer
// or shorter than the message.
void expectReadings(std::initializer_list<Reading> readings)
{
    for (const auto& [version, given, repacked] : readings) {
        SCOPED_TRACE(fmt::format("version {}: {}", version, given));
        DataBuffer input(wire(given));
        const auto message = ServerMessage::parse(input, version);
        EXPECT_EQ(message ? hex(message->pack().getData()) : "", hex(wire(repacked)));
    }
}

// Rows come in pairs around a change: the last version before it and the first with it, such as 10
// and 11 for an object's four extra words.
TEST(MessageLayouts, OlderVersionsAreReadOnBothSidesOfEveryChange)
{
    // A field read too early takes the FF behind its message; one read too late is missing from the result.
    const std::string object = "48 #1 02 'n' 03 #4 05 ";
    const std::string dish = "4B #1 02 03 'n' #4 #5 #6 #7 #8 09 ";
    const std::string goal = "50 #1 'n' 'd' 'r' 'l' 02 #3 #4 ";
    const std::string badge = "32 #1 'n' 'r' 'l' 02 #3 #4 #5 #6 #7 #8 #9 #10 #11 ";
    // Version 1 yields no links from the two texts, versions 2 and 16 take them as the ios and
    // google links with an empty second text, 17 has a counted list with one text per name, and 18
    // gives each name two.
    const std::string install = "4F 07 #2 #3 #4 't' 'd' ";
    // Type 3 keeps no links, but at version 9 its two texts must still be consumed, or the reward
    // count behind them would be misread.
    const std::string other = " 4F 03 #2 #3 #4 't' 'd' ";
    const std::string more = " FF FF FF FF FF FF FF FF";
    // At version 25 the gift number widens from two bytes to four, so ~42 and #42 pack alike, and
    // the notification gains a byte and a number. Version 28 still has three bytes before a tip's
    // card; they are read and discarded.
    expectReadings({
        {5, object + "~7 ~8 #0 #0" + more, object + "00 #0 ~7 ~8 #0 #0 ~0 ~0 ~0 ~0 #0"},
        {6, object + "01 #6 ~7 ~8 #0 #0" + more, object + "01 #6 ~7 ~8 #0 #0 ~0 ~0 ~0 ~0 #0"},
        {10, object + "01 #6 ~7 ~8 #0 #0" + more, object + "01 #6 ~7 ~8 #0 #0 ~0 ~0 ~0 ~0 #0"},
        {11, object + "01 #6 ~7 ~8 #0 #0 ~1 ~2 ~3 ~4" + more, object + "01 #6 ~7 ~8 #0 #0 ~1 ~2 ~3 ~4 #0"},
        {14, object + "01 #6 ~7 ~8 #0 #0 ~1 ~2 ~3 ~4" + more, object + "01 #6 ~7 ~8 #0 #0 ~1 ~2 ~3 ~4 #0"},
        {15, object + "01 #6 ~7 ~8 #0 #0 ~1 ~2 ~3 ~4 #9", object + "01 #6 ~7 ~8 #0 #0 ~1 ~2 ~3 ~4 #9"},
        {5, dish + "#1 'a' #0 #0 #0", dish + "00 #1 'a' #0 #0 #0"},
        {6, dish + "01 #1 'a' #0 #0 #0", dish + "01 #1 'a' #0 #0 #0"},
        {8, goal + "#0 #1 4E 01 #250", goal + "00 #0 #1 4E 01 #250"},
        {9, goal + "02 #1" + other + "'I' 'G' #1 4E 01 #250", goal + "02 #1" + other + "#1 4E 01 #250"},
        {17, goal + "02 #1" + other + "#1 4E 01 #250", goal + "02 #1" + other + "#1 4E 01 #250"},
        {1, install + "'I' 'G'", install + "#0"},
        {2, install + "'I' 'G'", install + "#2 'google' 'G' '' 'ios' 'I' ''"},
        {16, install + "'I' 'G'", install + "#2 'google' 'G' '' 'ios' 'I' ''"},
        {17, install + "#2 'a' 'L' 'b' 'M'", install + "#2 'a' 'L' '' 'b' 'M' ''"},
        {18, install + "#1 'a' 'L' 'C'", install + "#1 'a' 'L' 'C'"},
        {18, "40 #1 'n' #0 #3 #4 #5 #6" + more, "40 #1 'n' #0 #3 #4 #5 #6 00"},
        {19, "40 #1 'n' #0 #3 #4 #5 #6 01", "40 #1 'n' #0 #3 #4 #5 #6 01"},
        {18, badge + more, badge + "00"},
        {19, badge + "01", badge + "01"},
        {18, "76 #1 02 #3 04" + more, "76 #1 02 #3 04 00"},
        {19, "76 #1 02 #3 04 01", "76 #1 02 #3 04 01"},
        {5, "73 ~42 01 #7 #3" + more, "73 #42 01 #7 #3 00"},
        {6, "73 ~42 01 #7 #3 01", "73 #42 01 #7 #3 01"},
        {24, "73 ~42 01 #7 #3 01", "73 #42 01 #7 #3 01"},
        {25, "73 #42 01 #7 #3 01", "73 #42 01 #7 #3 01"},
        {24, "20 #9 ~300 01", "20 #9 #300 01"},
        {25, "20 #9 #300 01", "20 #9 #300 01"},
        {24, "07 #5 #16 ~42 02" + kCardBytes, "07 #5 #16 #42 00 #0 02" + kCardBytes},
        {25, kGiftBytes, kGiftBytes},
        {28, "09 #5 #16 01 02 03" + kCardBytes, kTipBytes},
        {29, kTipBytes, kTipBytes},
    });
}

// A rejected entry must still be consumed to its end. In the neighbor row 6F stands where the card
// belongs, yet the 01 #1 #2 after it is read too, so the next 96 is found and the count becomes 1.
TEST(MessageLayouts, ReadingIsTolerant)
{
    // In a bundle the unknown id 14 is skipped by one byte and 01 is then read as a message. A 02
    // in SendGiftMessage counts as true and is packed as 01. When a key repeats, the last entry
    // wins: goal 5 keeps 2 and loses 1.
    expectReadings({
        {30, "", ""},
        {30, "0F 01", "0F 01 #0"},
        {30, "92 6F 14 01", "92 6F 01"},
        {30, "81 00", "81 02"},
        {30, "20 #9 #300 02", "20 #9 #300 01"},
        {30, "07 #5 #16 #42 00 #0 00" + kCardBytes, "07 #5 #16 #42 00 #0 01" + kCardBytes},
        {30, "87 #2 #5 #1 #1 #5 #1 #2", "87 #1 #5 #1 #2"},
        {30, "95 #2 'A' <F> #1 'A' <?> #2", "95 #1 'A' <I> #2"},
        // Entries of the wrong type are stepped over.
        {30, "0B #3" + kCardBytes + kTipBytes + kCardBytes, "0B #2" + kCardBytes + kCardBytes},
        {30, "06 #1 #2 #3" + kTipBytes + "02 #7" + kGiftBytes, "06 #1 #2 #2" + kGiftBytes + kTipBytes},
        // So are entries without their player's card.
        {30, "09 #5 #16 6F", ""},
        {30, "0D #2 #2 96 6F 01 #1 #2 96" + kCardBytes + "01 #1 #2", "0D #2 #1 96" + kCardBytes + "01 #1 #2"},
        {30, "1F #3 08 #1 #2 00 07 #5 #16 #42 00 #0 01 00" + kTipBytes, "1F #1" + kTipBytes},
        {30, "19 #2 #2 #1 #2 'a' 00 #3 #4 'b'" + kCardBytes, "19 #2 #1 #3 #4 'b'" + kCardBytes},
        // A count is believed only as far as the bytes go.
        {30, "56 FF FF FF FF", "56 #0"},
        {30, "56 FF FF FF FF #7 01 02", "56 #1 #7"},
        {30, "5A FF FF FF FF 'a' 01", "5A #1 'a'"},
        {30, "87 FF FF FF FF #5 FF FF FF FF 01", "87 #1 #5 #0"},
        {30, "1F FF FF FF FF" + kTipBytes, "1F #1" + kTipBytes},
    });
}

// A record that claims too much takes the rest of the buffer, so the two 6F behind it do not
// become messages of the bundle.
TEST(MessageLayouts, ARecordEndsWithTheBufferWhateverLengthItClaims)
{
    // These 39 bytes, the record's id and its length field make 44. D4 FF FF FF is -44 as a signed
    // number, so a 32-bit sum with it would wrap to zero.
    const std::string header = " #7 '' '' 01 #0 01 '' #0 #0 00 ~0 #0 07 09 17 1A #0 ";
    for (const char* length : {"FF FF FF FF", "D4 FF FF FF", "00 00 00 80"}) {
        DataBuffer input(wire("92 03" + header + length + " 6F 6F"));
        const auto bundle = ServerMessage::parse(input);
        ASSERT_EQ(messageAs<ConsolidatedPlayerData>(bundle)->messages.size(), 1u);
        EXPECT_EQ(bundle->pack().getData(), input.getData());
    }
    // A last block holding a bare number is legacy; one starting with FMT is not.
    EXPECT_TRUE(SetPlayerMessage{wire(header + "#4 #1")}.isLegacy());
    EXPECT_FALSE(SetPlayerMessage{wire(kRecord)}.isLegacy());
}

// Each byte is an id that opens another level, so the byte count is the depth, outermost message
// included. One level too many makes the outermost parse fail instead of cutting off the inner
// part.
TEST(MessageLayouts, NestingBeyondSixteenFailsTheWholeMessage)
{
    const auto parses = [](const Bytes& bytes) {
        DataBuffer input(bytes);
        return ServerMessage::parse(input).has_value();
    };
    EXPECT_TRUE(parses(Bytes(16, ConsolidatedPlayerData::kID)));
    EXPECT_FALSE(parses(Bytes(17, ConsolidatedPlayerData::kID)));
    // Without a limit these would recurse hundreds of thousands of levels deep, through a bundle,
    // a counted list and a single nested card.
    EXPECT_FALSE(parses(Bytes(1'000'000, ConsolidatedPlayerData::kID)));
    EXPECT_FALSE(parses(Bytes(1'000'000, CommunityMessage::kID)));
    EXPECT_FALSE(parses(Bytes(1'000'000, FriendMessage::kID)));
}

TEST(MessageLayouts, AServerTakesOnlyWholeRequests)
{
    // A number cut short, a text and a list shorter than their counts, a leftover byte, and a
    // nested record that breaks off.
    for (const char* notation : {"04 01 02", "1C #7 ~9 <hi>", "5A #2 'a'", "6F 00", "8D 05 #7"}) {
        DataBuffer input(wire(notation));
        EXPECT_FALSE(ServerMessage::parseRequest(input)) << notation;
    }
}

TEST(Messages, GettersThatDoMoreThanReturnAField)
{
    EXPECT_EQ(UserStars{300}.getStarsAmount(), 300u);
    EXPECT_TRUE(AdsSettingsMessage{AdsSetting{0}}.isAdsEnabled());
    EXPECT_FALSE(AdsSettingsMessage{AdsSetting::Off}.isAdsEnabled());

    const ExpandPricesMessage expansions{{{500, 3}, {2000, 8}}};
    EXPECT_THAT(expansions.getPrices(), testing::ElementsAre(500, 2000));
    EXPECT_THAT(expansions.getLevels(), testing::ElementsAre(3, 8));

    EXPECT_FLOAT_EQ(ValuePair('F', 126000).getFloat(), 1.26f);
    EXPECT_EQ(ValuePair('F', -250000).getInt(), -2);
    EXPECT_EQ(ValuePair('I', 2147483647).getInt(), 2147483647);

    GoalMessage goal;
    // The type comes first and the amount third. The getter drops types 0 and 18 and reports type
    // 11 with an amount of 1 instead of 3.
    goal.requirements = {{0, 0, 3}, {5, 0, 3}, {18, 0, 3}, {11, 0, 3}, {17, 0, 3}};
    std::vector<std::pair<int, int>> taken;
    for (const auto& requirement : goal.getRequirements())
        taken.emplace_back(requirement.type, requirement.amount);
    EXPECT_EQ(taken, (decltype(taken){{5, 3}, {11, 1}, {17, 3}}));
}

} // namespace
} // namespace simmer::test
