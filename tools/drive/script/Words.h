#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace simmer::drive {

/// The words of a script line, up to a word that begins with #. A word that begins with a double or single quote runs
/// to the matching one; inside, a backslash takes the next character as it is, and \n is a line break. Nothing when a
/// quote is left open.
std::optional<std::vector<std::string>> splitWords(std::string_view line);

/// Nothing unless the whole word is a finite number.
std::optional<double> parseNumber(std::string_view word);

} // namespace simmer::drive
