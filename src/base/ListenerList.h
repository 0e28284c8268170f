#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace simmer {

/// Listeners in the order of registration, not owned. While they are being told, they may add and remove any of them.
template <class Listener>
class ListenerList {
public:
    /// Does nothing for a listener that is listed already.
    void add(Listener* listener)
    {
        if (listener && !contains(listener))
            listeners_.push_back(listener);
    }

    void remove(Listener* listener) { std::erase(listeners_, listener); }

    /// Tells those that were listed at the start and still are when their turn comes.
    template <class Function, class... Args>
    void notify(Function function, const Args&... args)
    {
        for (Listener* listener : std::vector(listeners_))
            if (contains(listener))
                std::invoke(function, listener, args...);
    }

private:
    bool contains(Listener* listener) const { return std::ranges::find(listeners_, listener) != listeners_.end(); }

    std::vector<Listener*> listeners_;
};

} // namespace simmer
