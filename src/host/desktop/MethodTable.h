/*
 * Lets a host method be written as an ordinary lambda and called with a list of host values.
 * Adding one derives its signature from the lambda's types and stores a wrapper that unpacks the
 * arguments. The signature is part of the key, so a lookup with the right name but other types
 * finds nothing.
 */
#pragma once

#include "host/HostClass.h"

#include <functional>
#include <map>
#include <utility>

namespace simmer {

/// Host methods written as lambdas. Each one's signature follows from its lambda's types.
class MethodTable {
public:
    using Method = std::function<HostValue(HostArguments)>;

    /// `name` must be a literal.
    template <class Lambda>
    void add(const HostClass& owner, std::string_view name, Lambda lambda)
    {
        // `std::function` deduces the result and argument types, which needs a lambda with a
        // single call operator: one with `auto` parameters does not compile.
        addTyped(owner.path, name, std::function(std::move(lambda)));
    }

    const Method* find(const HostMethod& method) const
    {
        const auto found = methods_.find(method);
        return found != methods_.end() ? &found->second : nullptr;
    }

private:
    template <class Result, class... Args>
    void addTyped(std::string_view classPath, std::string_view name, std::function<Result(Args...)> function)
    {
        const HostMethod method{classPath, name, hostTypes::signature<Result, std::decay_t<Args>...>()};
        // Adding the same class, name and signature again replaces the earlier method.
        methods_[method] = [function = std::move(function)](HostArguments arguments) {
            return unpack(function, arguments, std::index_sequence_for<Args...>());
        };
    }

    // For a lambda taking `const std::string&` and `int`, argument 0 is read as `std::string` and
    // argument 1 as `int`. The caller must pass values of just these types, in this order;
    // `std::get` throws on another type.
    template <class Result, class... Args, std::size_t... Index>
    static HostValue unpack(const std::function<Result(Args...)>& function, [[maybe_unused]] HostArguments arguments,
                            std::index_sequence<Index...>)
    {
        if constexpr (std::is_void_v<Result>) {
            function(std::get<std::decay_t<Args>>(arguments[Index])...);
            return {};
        } else {
            return function(std::get<std::decay_t<Args>>(arguments[Index])...);
        }
    }

    std::map<HostMethod, Method> methods_;
};

} // namespace simmer
