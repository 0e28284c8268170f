#pragma once

/// Every key of the settings store. They are in players' files, so their spelling stays.
namespace simmer::settingsKey {

// Start-up and days played.
inline constexpr char kNotAFirstLaunch[] = "NotAFirstLaunch";   // bool
inline constexpr char kInstallationDate[] = "InstallationDate"; // int, unix days
inline constexpr char kLastPlayedDay[] = "LastPlayedDay";       // int, unix days
inline constexpr char kPlayedDaysInLine[] = "PlayedDaysInLine"; // int
inline constexpr char kLastSessionEnd[] = "LastSessionEnd";     // int
inline constexpr char kLastLaunchDate[] = "LastLaunchDate";     // int, unix seconds

// The switches of the settings dialog, all bool.
inline constexpr char kSettingsPlayMusic[] = "SettingsPlayMusic";
inline constexpr char kSettingsPlaySounds[] = "SettingsPlaySounds";
inline constexpr char kSettingsPushTips[] = "SettingsPushTips";
inline constexpr char kSettingsPushFood[] = "SettingsPushFood";
inline constexpr char kSettingsPushComments[] = "SettingsPushComments";

// The player and their accounts.
inline constexpr char kSessionID[] = "SessionID";                     // int, holding an unsigned id; 0 is none
inline constexpr char kPlayerAge[] = "PlayerAge";                     // int, years; 0 is not asked yet
inline constexpr char kRestaurantName[] = "RestaurantName";           // text
inline constexpr char kSignedin[] = "Signedin";                       // bool
inline constexpr char kSignedinFB[] = "SignedinFB";                   // bool
inline constexpr char kSignedinGC[] = "SignedinGC";                   // bool
inline constexpr char kGameCenterAutoLogin[] = "GameCenterAutoLogin"; // bool; each reader has its own default

// What has been shown and seen.
inline constexpr char kIntroPlayed[] = "IntroPlayed";                   // bool
inline constexpr char kTutorialCompleted[] = "TutorialCompleted";       // bool
inline constexpr char kTutorialStep[] = "TutorialStep";                 // int
inline constexpr char kBuildModeTip[] = "BuildModeTip";                 // bool; true while still to be shown
inline constexpr char kCustomGiftHowtoShown[] = "CustomGiftHowtoShown"; // bool
inline constexpr char kFriendsAmount[] = "FriendsAmount";               // int
inline constexpr char kPostsAmount[] = "PostsAmount";                   // int

// The catalogue caches, all int.
inline constexpr char kLastBundleID[] = "LastBundleID";
inline constexpr char kLastUpdate[] = "LastUpdate";
inline constexpr char kCacheAPIVersion[] = "CacheAPIVersion";

// Achievements, goals and the rate prompt.
inline constexpr char kAchievmentsProgress[] = "AchievmentsProgress"; // text
inline constexpr char kReportAchievement[] = "ReportAchievement";     // text
inline constexpr char kRateUsRequirement[] = "RateUsRequirement";     // text
inline constexpr char kInstallRequirement[] = "InstallRequirement";   // text
inline constexpr char kAppRatingDisabled[] = "AppRatingDisabled";     // bool
inline constexpr char kRatePopupLevel[] = "RatePopupLevel";           // int

// Free-gem offers already taken.
inline constexpr char kLastTweet[] = "LastTweet";                 // int, unix seconds
inline constexpr char kLikeApp[] = "LikeApp";                     // bool
inline constexpr char kLikeBrightpan[] = "LikeBrightpan";         // bool
inline constexpr char kFollow[] = "Follow";                       // bool
inline constexpr char kFollowedInstagram[] = "FollowedInstagram"; // bool

} // namespace simmer::settingsKey
