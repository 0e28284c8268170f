#pragma once

#include "base/Files.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace simmer {

using TextList = std::vector<std::string>;

/// An argument or a result of a host method; std::monostate stands for void. Texts are UTF-8.
using HostValue = std::variant<std::monostate, bool, std::int32_t, float, std::string, Bytes, TextList>;
using HostArguments = std::span<const HostValue>;

/// A static method of a host class, named the way JNI names it.
struct HostMethod {
    std::string_view classPath;
    std::string_view name;
    std::string_view signature;

    /// 0, false, the empty text or void, as the signature has it.
    HostValue emptyResult() const;

    auto operator<=>(const HostMethod&) const = default;
};

/// The device, as the game sees it: a set of static methods, any of which may be missing. Game code calls them through
/// HostClass; what a host answers later comes back through HostCallbacks. Main thread only.
class Host {
public:
    virtual ~Host();

    /// The installed host. While there is none, every method is missing.
    static Host& current();
    /// `host` stays the caller's; it takes itself out again when it is destroyed.
    static void install(Host* host);

    virtual bool has(const HostMethod& method) = 0;

    /// The method's result, or nothing when it is missing. The arguments are of the types that the signature names.
    virtual std::optional<HostValue> call(const HostMethod& method, HostArguments arguments) = 0;
};

} // namespace simmer
