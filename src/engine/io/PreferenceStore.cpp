#include "engine/io/PreferenceStore.h"

#include "engine/Runtime.h"
#include "engine/core/Logger.h"
#include "engine/io/FileSystem.h"
#include "engine/io/UnwrittenFiles.h"
#include "engine/text/Json.h"

#include <fmt/format.h>

namespace Engine
{
namespace
{

Path StoreFile()
{
    return DataFolder() / "preferences.json";
}

template <class T>
T ValueOr(const auto& values, const std::string& key, const T& fallback)
{
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

// The error of reading as an integer a value that the store keeps neither as one nor as a text.
std::string WhyDropped(const Json& value)
{
    try
    {
        FromJson<int>(value);
        return {};
    }
    catch (const JsonError& error)
    {
        return error.what();
    }
}

} // namespace

PreferenceStore::PreferenceStore()
{
    ReadStored<std::exception>(
        [this] {
            // Anything but a plain file at the name fails to be read, and is set aside as well.
            if (Files().IsTaken(StoreFile()))
                Load();
        },
        [this](const TransientFileError& error) {
            _values.clear();
            _unread.clear();
            AbandonRunOver(error);
        },
        [this](const std::exception& error) {
            _values.clear();
            _unread.clear();
            Log().Write(LogLevel::Error,
                        fmt::format("The preferences cannot be read and are set aside: {}", error.what()));
            Guarded([] { Files().SetAside(StoreFile()); });
        });
}

void PreferenceStore::Load()
{
    const Json stored = ParseJson(Files().Read(StoreFile()), OutOfBounds::AsNull);
    if (!stored.is_object())
        throw JsonError("Expected an object");
    // One value of a kind that the store never writes costs that value, not the player's other settings. It is kept as
    // it was, so that a refusal written by hand or by another version is never taken for no answer at all, at this
    // start or the next. A file may hold a great many of them, and the log tells of the first few. Each key comes
    // once, and in order where the store wrote the file.
    constexpr int MostTold = 10;
    int dropped = 0;
    for (const auto& [key, value] : stored.items())
        if (value.is_string())
            _values.insert_or_assign(_values.end(), key, value.get<std::string>());
        else if (const std::optional<int> number = IntegerFrom<int>(value))
            _values.insert_or_assign(_values.end(), key, *number);
        else
        {
            _unread.insert_or_assign(_unread.end(), key, value);
            if (++dropped <= MostTold)
                Log().Write(
                    LogLevel::Warning,
                    fmt::format("The preference \"{:.60}\" is ignored, and kept as it is: {}", key, WhyDropped(value)));
        }
    if (dropped > MostTold)
        Log().Write(LogLevel::Warning, fmt::format("{} more preferences are ignored", dropped - MostTold));
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const
{
    return ValueOr(_values, key, fallback);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const
{
    return ValueOr(_values, key, fallback);
}

void PreferenceStore::Set(const std::string& key, Value value)
{
    const auto [entry, isNew] = _values.try_emplace(key);
    _changed |= isNew || entry->second != value;
    entry->second = std::move(value);
    _unread.erase(key);
}

void PreferenceStore::DeleteKey(const std::string& key)
{
    _changed |= _values.erase(key) + _unread.erase(key) > 0;
}

void PreferenceStore::DeleteAll()
{
    _changed |= !_values.empty() || !_unread.empty();
    _values.clear();
    _unread.clear();
}

// A file that has gone, with the data folder say, is written again from what the store holds, as it is when a look
// cannot tell.
bool PreferenceStore::Save()
{
    if (!_changed && ((_values.empty() && _unread.empty()) || IsStillThere(&IFileSystem::Exists, StoreFile())))
        return true;

    Json stored = Json::object();
    for (const auto& [key, value] : _values)
        AddNewMember(stored, key, std::visit([](const auto& content) { return Json(content); }, value));
    for (const auto& [key, value] : _unread)
        AddNewMember(stored, key, value);
    try
    {
        Files().Replace(StoreFile(), PrintJson(stored));
        _changed = false;
        Unwritten().NoteKept(StoreFile());
    }
    catch (const FileError& error)
    {
        Log().Write(LogLevel::Error, fmt::format("The preferences could not be written: {}", error.what()));
        Unwritten().NoteRefused(StoreFile(), error);
    }
    return !_changed;
}

PreferenceStore& Prefs()
{
    return PerRun<PreferenceStore>();
}

} // namespace Engine
