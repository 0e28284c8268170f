#pragma once

#include "base/Log.h"
#include "host/Host.h"

#include <array>
#include <type_traits>

namespace simmer {

namespace hostTypes {

template <class T>
inline constexpr std::string_view kCode = T::thisTypeCannotBePassedToTheHost;
template <>
inline constexpr std::string_view kCode<void> = "V";
template <>
inline constexpr std::string_view kCode<bool> = "Z";
template <>
inline constexpr std::string_view kCode<std::int32_t> = "I";
template <>
inline constexpr std::string_view kCode<float> = "F";
template <>
inline constexpr std::string_view kCode<std::string> = "Ljava/lang/String;";
template <>
inline constexpr std::string_view kCode<Bytes> = "[B";
template <>
inline constexpr std::string_view kCode<TextList> = "[Ljava/lang/String;";

/// The JNI signature of `Result method(Args...)`, so that no signature can disagree with its call.
template <class Result, class... Args>
std::string_view signature()
{
    static const std::string text =
        (std::string("(") + ... + std::string(kCode<Args>)) + ")" + std::string(kCode<Result>);
    return text;
}

} // namespace hostTypes

/// One class of the host. Methods are looked up on every call; a missing one is logged under `logTag`, unless that is
/// empty. Arguments are bool, int, float, std::string, Bytes or TextList.
struct HostClass {
    std::string_view path;
    std::string_view logTag = kLogTag;

    /// Calls a method without a result. False when it is missing.
    template <class... Args>
    bool call(std::string_view method, const Args&... args) const
    {
        return invoke<void>(method, args...).has_value();
    }

    /// Calls a method for its result; nothing when it is missing.
    template <class Result, class... Args>
    std::optional<Result> tryAsk(std::string_view method, const Args&... args) const
    {
        auto value = invoke<Result>(method, args...);
        if (Result* result = value ? std::get_if<Result>(&*value) : nullptr)
            return std::move(*result);
        return std::nullopt;
    }

    /// The same, with 0, false or the empty text for a missing method.
    template <class Result, class... Args>
    Result ask(std::string_view method, const Args&... args) const
    {
        return tryAsk<Result>(method, args...).value_or(Result{});
    }

    /// Whether call() with arguments of these types would reach the host. Logs like call() when not.
    template <class... Args>
    bool has(std::string_view method) const
    {
        return lookUp({path, method, hostTypes::signature<void, Args...>()});
    }

private:
    bool lookUp(const HostMethod& method) const;
    std::optional<HostValue> send(const HostMethod& method, HostArguments arguments) const;
    void logMissing(std::string_view method) const;

    template <class Result, class... Args>
    std::optional<HostValue> invoke(std::string_view method, const Args&... args) const
    {
        const std::array<HostValue, sizeof...(Args)> arguments{HostValue(args)...};
        return send({path, method, hostTypes::signature<Result, Args...>()}, arguments);
    }
};

/// Every class that the game asks for.
namespace hostClass {

inline constexpr std::string_view kUnlogged;

inline constexpr HostClass kActivity{"com/brightpan/simmerstreet/GameActivity", kUnlogged};
inline constexpr HostClass kAds{"com/brightpan/simmerstreet/AdWrapper"};
inline constexpr HostClass kFileManager{"com/brightpan/simmerstreet/FileManager"};
inline constexpr HostClass kHttpRequest{"com/brightpan/simmerstreet/HTTPRequest"};
inline constexpr HostClass kPlatform{"com/brightpan/simmerstreet/Platform"};
inline constexpr HostClass kRatePopup{"com/brightpan/simmerstreet/RatePopupImplementation"};
inline constexpr HostClass kSharing{"com/brightpan/simmerstreet/SharingController"};
inline constexpr HostClass kConnectivity{"com/gladecraft/tools/Connectivity", kUnlogged};
inline constexpr HostClass kCrashlytics{"com/gladecraft/tools/CrashlyticsWrapper", kUnlogged};
inline constexpr HostClass kFacebook{"com/gladecraft/tools/FacebookManager", "FacebookManager"};
inline constexpr HostClass kFacebookSharing{"com/gladecraft/tools/FacebookSharing"};
inline constexpr HostClass kFirebase{"com/gladecraft/tools/FirebaseWrapper", "Firebase Wrapper"};
inline constexpr HostClass kInterstitials{"com/gladecraft/tools/FANWrapper", kUnlogged};
inline constexpr HostClass kLocalStorage{"com/gladecraft/tools/LocalStorage"};
inline constexpr HostClass kNotifications{"com/gladecraft/tools/NotificationsManager"};

} // namespace hostClass

} // namespace simmer
