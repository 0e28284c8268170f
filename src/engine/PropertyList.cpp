/*
 * Reads XML property lists into a tree of key, text and entries. Values stay text until a caller
 * asks for numbers, and an absent key yields an empty value, so lookups can be chained with a
 * fallback.
 */
#include "engine/PropertyList.h"

#include "base/Files.h"

#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace simmer {
namespace {

std::string textOf(const tinyxml2::XMLElement& element)
{
    return element.GetText() ? element.GetText() : "";
}

// Pairs each key element with the element after it and recurses into that one. Truth values carry
// their meaning in the tag, so the tag becomes the text. Children without a key, such as array
// items, are left out.
Property parse(std::string key, const tinyxml2::XMLElement& element)
{
    const std::string kind = element.Name();
    Property property{std::move(key), kind == "true" || kind == "false" ? kind : textOf(element)};
    for (auto* name = element.FirstChildElement("key"); name; name = name->NextSiblingElement("key"))
        if (const auto* value = name->NextSiblingElement())
            property.entries.push_back(parse(textOf(*name), *value));
    return property;
}

} // namespace

std::optional<Property> Property::read(const std::string& path)
{
    const auto bytes = readFile(path);
    tinyxml2::XMLDocument document;
    if (!bytes || document.Parse(asText(*bytes).data(), bytes->size()) != tinyxml2::XML_SUCCESS)
        return std::nullopt;
    const auto* top = tinyxml2::XMLHandle(document).FirstChildElement("plist").FirstChildElement("dict").ToElement();
    return top ? std::optional(parse({}, *top)) : std::nullopt;
}

const Property& Property::operator[](std::string_view name) const
{
    // Shared by all failed lookups, so the returned reference stays valid.
    static const Property none;
    const auto found = std::ranges::find(entries, name, &Property::key);
    return found != entries.end() ? *found : none;
}

std::vector<float> Property::numbers() const
{
    std::vector<float> found;
    for (const char *at = text.data(), *end = at + text.size(); at < end;) {
        float value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        // from_chars also accepts "inf" and "nan", which may turn up inside ordinary words.
        if (error == std::errc() && std::isfinite(value))
            found.push_back(value);
        // Where no number starts, next equals at; stepping at least one character keeps the loop
        // from standing still.
        at = std::max(next, at + 1);
    }
    return found;
}

float Property::number(float fallback) const
{
    const auto found = numbers();
    return found.empty() ? fallback : found.front();
}

} // namespace simmer
