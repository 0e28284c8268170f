#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace simmer {

/// Base of anything that others may point at or call back after it is gone. Every node is one.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }

    /// Silences every callback made with whileAlive() so far, as if this object had died.
    void dropPendingCallbacks() { callbacks_.reset(); }

    std::weak_ptr<void> lifeToken() const { return token(life_); }
    std::weak_ptr<void> callbackToken() const { return token(callbacks_); }

protected:
    ~Tracked() = default;

    /// For owners that want to count as gone before their destructors run.
    void expire()
    {
        life_.reset();
        callbacks_.reset();
    }

private:
    static std::weak_ptr<void> token(std::shared_ptr<void>& slot)
    {
        if (!slot)
            slot = std::make_shared<char>();
        return slot;
    }

    mutable std::shared_ptr<void> life_;
    mutable std::shared_ptr<void> callbacks_;
};

/// A pointer to a Tracked object that turns null when the object goes.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object), life_(object ? object->lifeToken() : std::weak_ptr<void>()) {}
    template <class Handle>
    requires requires(const Handle& handle) { static_cast<T*>(handle.get()); }
    Weak(const Handle& handle) : Weak(static_cast<T*>(handle.get())) {}

    T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> life_;
};

/// Wraps a lambda, or a member function of `owner`, so that it does nothing once `owner` is gone. A silenced callback
/// that returns bool answers true: a reply that nobody waits for counts as handled.
template <std::derived_from<Tracked> Owner, class Function>
auto whileAlive(Owner* owner, Function function)
{
    auto bound = [&] {
        if constexpr (std::is_member_function_pointer_v<Function>)
            return std::bind_front(function, owner);
        else
            return std::move(function);
    }();
    using Bound = decltype(bound);
    return [token = owner->callbackToken(),
            bound = std::move(bound)]<class... Args>(Args&&... args) mutable -> std::invoke_result_t<Bound&, Args...> {
        if (!token.expired())
            return bound(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<std::invoke_result_t<Bound&, Args...>>)
            return true;
    };
}

/// The one instance of T, made on first use and never destroyed, so that no order of destruction matters at exit.
template <class T>
T& immortal()
{
    static T* const instance = new T;
    return *instance;
}

} // namespace simmer
