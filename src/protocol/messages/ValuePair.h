#pragma once

#include "protocol/messages/ServerMessage.h"

#include <cstdint>

namespace simmer {

/// One tuning value of the game balance: an integer (tag 'I') or a decimal times 100000 (tag 'F').
class ValuePair {
public:
    static constexpr std::int32_t kDecimalScale = 100000;

    ValuePair() = default;
    ValuePair(char tag, std::int32_t raw) : isFloat_(tag == 'F'), raw_(raw) {}

    bool isFloat() const { return isFloat_; }
    float getFloat() const { return static_cast<float>(raw_) / static_cast<float>(isFloat_ ? kDecimalScale : 1); }
    /// A decimal is cut toward zero.
    int getInt() const { return isFloat_ ? static_cast<int>(getFloat()) : raw_; }
    std::int32_t getRAWValue() const { return raw_; }

    bool operator==(const ValuePair&) const = default;

    void fields(auto& io) { io(Flag{isFloat_, 'F', 'I'}, raw_); }

private:
    bool isFloat_ = false;
    std::int32_t raw_ = 0;
};

} // namespace simmer
