/*
 * Sorts the protocol's message types into two compile-time lists, those that either side reads and
 * those that only a server does. MessageIO.cpp fills its table from both, storing a writer and a
 * reader for each type under its kID and marking the second list's entries as server-only. The
 * order within a list has no effect, since kID alone picks the slot. A new message needs its
 * header included here and its name in one of the lists; without that its slot stays empty, so the
 * reader builds nothing from that id and the writer has no function to call.
 */
#pragma once

#include "protocol/messages/CatalogueMessages.h"
#include "protocol/messages/GiftMessages.h"
#include "protocol/messages/GoalMessages.h"
#include "protocol/messages/NeighborMessages.h"
#include "protocol/messages/NewsMessages.h"
#include "protocol/messages/PlayerMessages.h"
#include "protocol/messages/ProgressMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/messages/StatisticsMessages.h"
#include "protocol/messages/TipsMessages.h"

namespace simmer {

// Has no content and only carries types in its parameter pack, so that passing CommonMessages{} to
// enter() lets the compiler deduce them and expand one table assignment for each. The Message
// constraint rejects an unsuitable type as soon as it is listed. Ids have to be unique across both
// lists: the server-only list is entered second, so a clash would replace the common entry and
// hide that message from clients, with no error at compile time.
template <Message... Types>
struct MessageList {};

/// The types that ServerMessage::parse() builds, by id.
using CommonMessages = MessageList<
    CreateSessionMessage, NewSessionMessage, PlayerMessage, GetPlayerMessage, SetPlayerMessage, UpdatesMessage,
    GiftNotificationMessage, FriendNotificationMessage, TipsNotificationMessage, GetCommunityMessage, CommunityMessage,
    GetNeighborsMessage, NeighborsMessage, InviteNeighborMessage, InviteNeighborResultMessage, GetPhotoMessage,
    PhotoMessage, ConnectFacebookMessage, ConnectFacebookResultMessage, GetWallMessage, WallMessage, DeleteWallMessage,
    DeleteWallResultMessage, PostWallMessage, PostWallResultMessage, GetNewsMessage, NewsMessage, SendGiftMessage,
    SendGiftResultMessage, UseGiftMessage, UseGiftResultMessage, ProcessInviteMessage, ProcessInviteResultMessage,
    PickTipsMessage, PickTipsResultMessage, GetTipsMessage, TipsMessage, AvailableTipsMessage,
    AvailableTipsResultMessage, AchievementMessage, GetAchievementsMessage, AchievementsMessage,
    AchievementProgressMessage, AchievementsProgressMessage, CookingLevelMessage, CookingLevelsMessage,
    CollectibleItemMessage, CollectibleMessage, GetCollectiblesMessage, CollectiblesMessage, CollectibleProgressMessage,
    CollectiblesProgressMessage, ObjectMessage, GetObjectsMessage, ObjectsMessage, DishMessage, GetDishesMessage,
    DishesMessage, GoalRewardMessage, GoalRequirementMessage, GoalMessage, GetGoalsMessage, GoalsMessage,
    FinishedGoalsMessage, ErrorMessage, RemoveNeighborMessage, RemoveNeighborResultMessage, FindFriendsMessage,
    FindFriendsResultMessage, DeclineGiftMessage, DeclineGiftResultMessage, LeftTipsMessage, LeftTipsResultMessage,
    GetAdditionalDataMessage, AdditionalDataMessage, CheckCanSendGiftMessage, CanSendGiftMessage,
    CheckCanSendGiftsMessage, CanSendGiftsMessage, GetUserGiftsMessage, UserGiftsMessage, RegisterTokenMessage,
    RegisterTokenResultMessage, SyncTimeMessage, DeltaTimeMessage, GiftMessage, GetGiftsMessage, GiftsMessage,
    DailyBonusMessage, GetDailyBonuses, DailyBonusesMessage, GetExpandPrices, ExpandPricesMessage, GetAvailableStars,
    AvailableStars, LeftStars, LeftStarsResult, GetPlayerFriendStatus, GetPlayerFriendStatusResult, SetPlayerViewable,
    SetPlayerViewableResult, PlayerLightInfoMessage, GetFriendsAmount, FriendsAmountMessage, GoalsProgressMessage,
    UserStars, AcceptUserStarsResult, ConsolidatedSaveMessage, ConsolidatedSaveResult, GetSupportedClientResult,
    ConsolidatedPlayerData, GameBalanceMessage, FriendMessage, StatisticsEvent, StatisticsActivate,
    StatisticsSendResult, StatisticsGemsAndCoins, StatisticsGemsAndCoinsResult, RegisterFBInviteResultMessage,
    NewFBFriendNotificationMessage, AddCustomGiftResultMessage, LevelExperienceMessage, ConsolidatedAnalyticsMessage,
    LeftTipsAndStarsMessage, LeftTipsAndStarsResultMessage, FavoriteDishEvent, ItemPurchasedEvent, GetAdsSettings,
    AdsSettingsMessage>;

/// The requests that only a server reads.
using ServerOnlyMessages = MessageList<GetUserStars, AcceptUserStars, GetSupportedClient, GetConsolidatedPlayerData,
                                       GetDailyDish, GetGameBalance, RegisterFBInviteMessage, AddCustomGiftMessage,
                                       GetCustomGiftsMessage, GetLevelExperienceMessage>;

} // namespace simmer
