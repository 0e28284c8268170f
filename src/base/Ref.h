#pragma once

#include "base/Lifetime.h"

#include <concepts>
#include <cstddef>
#include <utility>

namespace simmer {

/// Base of everything held by Ref. Main thread only.
class Counted : public Tracked {
public:
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    int referenceCount() const { return references_; }

protected:
    Counted() = default;
    virtual ~Counted() = default;

private:
    template <class T>
    friend class Ref;

    void retain() { ++references_; }
    void release();

    // Starts at 1, which make() takes over, so a constructor may hand out handles to itself.
    int references_ = 1;
};

/// The owning handle. Parents hold children with it; anything that points up or sideways uses Weak.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object)
    {
        if (object_)
            object_->retain();
    }
    Ref(const Ref& other) : Ref(other.get()) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}
    ~Ref()
    {
        if (object_)
            object_->release();
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return static_cast<T*>(object_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

    /// Takes over the first reference of a new object.
    static Ref adopt(T* object)
    {
        Ref handle;
        handle.object_ = object;
        return handle;
    }

private:
    // Kept as the base so that a header can hold a Ref to a class it has only declared.
    Counted* object_ = nullptr;
};

/// Keeps `object` alive until the frame ends.
void keepForFrame(Ref<Counted> object);

/// Ends the frame for keepForFrame(), also for whatever the destructors that this runs keep in turn.
void releaseFrameObjects();

/// Makes a counted object. It lives at least to the end of the frame.
template <std::derived_from<Counted> T, class... Args>
Ref<T> make(Args&&... args)
{
    auto object = Ref<T>::adopt(new T(std::forward<Args>(args)...));
    keepForFrame(object);
    return object;
}

} // namespace simmer
