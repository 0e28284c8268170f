/*
 * Applies RC4 in place, and draws from the same keystream the mask that ScrambledAmount XORs its
 * values with.
 */
#include "protocol/wire/Cipher.h"

#include "base/BuildSettings.h"
#include "protocol/wire/DataBuffer.h"

#include <array>
#include <numeric>

namespace simmer {

void rc4(std::string_view key, std::span<std::uint8_t> bytes)
{
    std::array<std::uint8_t, 256> state;
    std::iota(state.begin(), state.end(), std::uint8_t{0});
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < state.size(); ++i) {
        // The uint8_t sums wrap at 256, which is the modulus RC4 needs. An empty key would divide
        // by zero here.
        j += state[i] + static_cast<std::uint8_t>(key[i % key.size()]);
        std::swap(state[i], state[j]);
    }

    std::uint8_t i = j = 0;
    for (std::uint8_t& byte : bytes) {
        const std::uint8_t first = state[++i];
        const std::uint8_t second = state[j += first];
        state[i] = second;
        state[j] = first;
        byte ^= state[static_cast<std::uint8_t>(first + second)];
    }
}

void cipherWithValueKey(std::span<std::uint8_t> bytes)
{
    static_assert(!std::string_view(build::kValueKey).empty(), "SIMMER_VALUE_KEY must not be empty");
    rc4(build::kValueKey, bytes);
}

std::uint32_t ScrambledAmount::mask()
{
    // Enciphering four zero bytes leaves the bare keystream, read as a little-endian number. It is
    // computed once, so amounts share one mask and can be compared by their stored values.
    static const std::uint32_t mask = [] {
        Bytes keystream(sizeof(std::uint32_t));
        cipherWithValueKey(keystream);
        return DataBuffer(std::move(keystream)).readUnsignedInt();
    }();
    return mask;
}

} // namespace simmer
