#pragma once

namespace simmer::Utility {

/// The age from which a player no longer counts as a child.
inline constexpr int kAdultAge = 13;

/// True also while no age has been given. The first age given is kept until ForgetUserAge().
bool IsUserUnder13();

/// For whoever changes the stored age: the age gate, and the reset for a new restaurant.
void ForgetUserAge();

/// Whether the screen's diagonal is below 6.5 inches. Measured once.
bool IsPhoneSizeDevice();

} // namespace simmer::Utility
