/*
 * Holds typed settings in memory and writes the whole set out as JSON after a change. A second
 * copy beside the file stands in when the first cannot be parsed. Opening loads the file, or else
 * the spare, and moves the damaged one away before anything is written, so the steps in open()
 * depend on their order. A failed write is remembered, and the next set or remove tries again.
 */
#include "engine/Settings.h"

#include "base/Files.h"
#include "base/Lifetime.h"
#include "base/Log.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace simmer {
namespace {

// Uses the overload that reports errors through a code, so a path that cannot be examined counts
// as absent instead of throwing.
bool isPresent(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

/// Never over an earlier damaged file: each may hold the only copy of a session id.
bool setAside(const std::filesystem::path& file)
{
    std::string name = file.string() + ".damaged";
    // Tries "x.damaged", then "x.damaged2", "x.damaged3" and so on until a name is free.
    for (int number = 2; isPresent(name); ++number)
        name = fmt::format("{}.damaged{}", file.string(), number);
    if (!renameFile(file, name))
        return false;
    logLine("The settings file is damaged; it is kept as {}", name);
    return true;
}

/// The session id is the only key to the restaurant, so one damaged file must not be the end of it.
std::filesystem::path spareOf(const std::filesystem::path& file)
{
    return file.string() + ".spare";
}

bool fitsInt(double number)
{
    // NaN fails both comparisons, so it does not fit either.
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

} // namespace

Settings& Settings::get()
{
    return immortal<Settings>();
}

void Settings::open(const std::filesystem::path& file)
{
    file_ = file;
    values_.clear();
    isUnsaved_ = false;
    // A file that does not exist is a fresh start, and the spare is not consulted.
    if (!isPresent(file) || load(file))
        return;
    const bool isRestored = load(spareOf(file));
    if (!setAside(file)) {
        logLine("The settings file {} is damaged and cannot be moved; settings will not be kept", file.string());
        // With no path, save() does nothing, so the damaged file is not overwritten. Values
        // restored from the spare still work in memory.
        file_.clear();
    }
    // Writes the restored values back as the main file, whose name is free after the move.
    if (isRestored)
        save();
}

Settings Settings::peek(const std::filesystem::path& file)
{
    // As open() would find it.
    Settings settings;
    if (isPresent(file) && !settings.load(file))
        settings.load(spareOf(file));
    return settings;
}

// Adds to the values already held, so a caller clears them first. It fails before touching any
// value, which lets a second call with the spare start clean.
bool Settings::load(const std::filesystem::path& file)
{
    const auto bytes = readFile(file);
    if (!bytes)
        return false;
    // With exceptions turned off, a syntax error gives a discarded value, which is not an object
    // and fails the next check.
    const auto document = nlohmann::json::parse(*bytes, nullptr, false);
    if (!document.is_object())
        return false;
    for (const auto& [key, value] : document.items()) {
        // Whole numbers beyond int, such as 3000000000, are kept as double. Nulls, arrays and
        // nested objects are skipped.
        if (value.is_boolean())
            values_[key] = value.get<bool>();
        else if (value.is_number_integer() && fitsInt(value.get<double>()))
            values_[key] = value.get<int>();
        else if (value.is_number())
            values_[key] = value.get<double>();
        else if (value.is_string())
            values_[key] = value.get<std::string>();
    }
    return true;
}

void Settings::save()
{
    if (file_.empty())
        return;
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : values_)
        document[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
    const auto text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    isUnsaved_ = !writeFileSafely(file_, asBytes(text));
    // The spare is touched only once the main file is written, so a failure there leaves the
    // earlier spare as it was. Failing to write the spare does not count as unsaved.
    if (isUnsaved_)
        logLine("Cannot write the settings to {}", file_.string());
    else if (!writeFileSafely(spareOf(file_), asBytes(text)))
        logLine("Cannot write the spare copy of the settings");
}

const Settings::Value* Settings::find(std::string_view key) const
{
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

bool Settings::getBool(std::string_view key, bool fallback) const
{
    // Any number other than 0 reads as true; a string gives the fallback.
    return getDouble(key, fallback) != 0;
}

int Settings::getInt(std::string_view key, int fallback) const
{
    const double number = getDouble(key, fallback);
    // Drops the fraction, so 2.9 reads as 2. A number outside int gives the fallback, since
    // casting it would be undefined.
    return fitsInt(number) ? static_cast<int>(number) : fallback;
}

// Converts between the three numeric kinds for getBool() and getInt() as well. For an unknown key
// find() gives null, which get_if accepts, so the fallback is reached without a separate check.
double Settings::getDouble(std::string_view key, double fallback) const
{
    const Value* value = find(key);
    if (const auto* flag = std::get_if<bool>(value))
        return *flag;
    if (const auto* whole = std::get_if<int>(value))
        return *whole;
    if (const auto* number = std::get_if<double>(value))
        return *number;
    return fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const
{
    const auto* text = std::get_if<std::string>(find(key));
    return text ? *text : std::string(fallback);
}

void Settings::set(std::string_view key, Value value)
{
    // Variants are equal only when their types match too, so replacing int 1 by double 1.0 is a
    // change and is written.
    if (const Value* old = find(key); old && *old == value && !isUnsaved_)
        return;
    values_.insert_or_assign(std::string(key), std::move(value));
    save();
}

void Settings::setBool(std::string_view key, bool value)
{
    set(key, value);
}

void Settings::setInt(std::string_view key, int value)
{
    set(key, value);
}

void Settings::setDouble(std::string_view key, double value)
{
    set(key, value);
}

void Settings::setString(std::string_view key, std::string_view value)
{
    set(key, std::string(value));
}

void Settings::remove(std::string_view key)
{
    if (values_.erase(std::string(key)) > 0 || isUnsaved_)
        save();
}

} // namespace simmer
