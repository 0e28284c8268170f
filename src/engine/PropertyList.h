#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace simmer {

/// A value of an XML ".plist" file: a dictionary, or the text of a number, string or truth value.
struct Property {
    /// The file's top dictionary. Nothing when the file is missing or damaged.
    static std::optional<Property> read(const std::string& path);

    /// An empty value for an unknown key.
    const Property& operator[](std::string_view name) const;
    /// The finite numbers in the text, such as the four of "{{0,8},{64,38}}".
    std::vector<float> numbers() const;
    float number(float fallback) const;

    std::string key;
    std::string text;
    std::vector<Property> entries;
};

} // namespace simmer
