#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace simmer {

/// Enciphers or deciphers in place; it is its own inverse. `key` must not be empty.
void rc4(std::string_view key, std::span<std::uint8_t> bytes);

/// RC4 under the build's value key, as the profile file and the catalogue caches use it.
void cipherWithValueKey(std::span<std::uint8_t> bytes);

/// An amount that a memory scanner cannot find by its value. One that was never set reads as the mask, not as 0.
class ScrambledAmount {
public:
    ScrambledAmount() = default;
    explicit ScrambledAmount(std::uint32_t value) { set(value); }

    std::uint32_t get() const { return stored_ ^ mask(); }
    void set(std::uint32_t value) { stored_ = value ^ mask(); }

    bool operator==(const ScrambledAmount&) const = default;

private:
    static std::uint32_t mask();

    std::uint32_t stored_ = 0;
};

} // namespace simmer
