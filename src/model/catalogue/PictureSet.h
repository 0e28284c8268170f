#pragma once

#include <string>
#include <utility>
#include <vector>

namespace simmer {

/// One picture name for each value of `Slot`, an enumeration that counts from 1 to `Last`.
template <class Slot, Slot Last>
class PictureSet {
public:
    static constexpr auto kSize = static_cast<std::size_t>(Last);

    const std::vector<std::string>& all() const { return names_; }
    std::string get(Slot slot) const { return holds(slot) ? names_[indexOf(slot)] : std::string(); }

    /// A list of the wrong length changes nothing.
    void setAll(const std::vector<std::string>& names)
    {
        if (names.size() == kSize)
            names_ = names;
    }

    void set(Slot slot, std::string name)
    {
        if (holds(slot))
            names_[indexOf(slot)] = std::move(name);
    }

private:
    static std::size_t indexOf(Slot slot) { return static_cast<std::size_t>(slot) - 1; }
    static bool holds(Slot slot) { return indexOf(slot) < kSize; }

    std::vector<std::string> names_ = std::vector<std::string>(kSize);
};

} // namespace simmer
