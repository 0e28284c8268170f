#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace simmer {

/// A table of shared descriptors in ascending order of id. Entries are replaced or changed, never removed.
template <class Descriptor, class Key = std::uint32_t>
class Catalogue {
public:
    using Handle = std::shared_ptr<Descriptor>;

    /// Empty when the table lacks the id. A table with 16-bit keys looks at the id's low half only.
    Handle findDescriptor(std::uint32_t id) const
    {
        const auto entry = entries_.find(static_cast<Key>(id));
        return entry == entries_.end() ? nullptr : entry->second;
    }

protected:
    void insert(std::uint32_t id, const Handle& descriptor) { entries_[static_cast<Key>(id)] = descriptor; }

    std::vector<Handle> select(auto keep) const
    {
        std::vector<Handle> kept;
        for (const auto& [id, descriptor] : entries_)
            if (keep(*descriptor))
                kept.push_back(descriptor);
        return kept;
    }

    std::vector<Handle> all(bool visibleOnly) const
    {
        return select([=](const Descriptor& descriptor) { return !visibleOnly || !descriptor.isHidden(); });
    }

private:
    std::map<Key, Handle> entries_;
};

} // namespace simmer
