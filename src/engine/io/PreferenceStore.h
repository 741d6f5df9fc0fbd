#pragma once

#include "engine/text/Json.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Engine
{

/// Integers and texts by key, kept in "preferences.json". Changes reach the disk together, at Save, which the engine
/// also calls after focus loss, pause and quit.
class PreferenceStore
{
public:
    /// Loads the file. One that cannot be read as a whole is set aside, and the store starts empty; a value that is
    /// neither a 32-bit integer nor a text costs that value alone: it reads as missing, and the file keeps it as it was
    /// read until the key is set or deleted. A failure to read that says nothing of the file ends the run instead, and
    /// leaves the file as it is.
    PreferenceStore();

    /// Whether the key holds an integer or a text.
    bool HasKey(const std::string& key) const { return _values.contains(key); }
    /// Whether the key is stored at all, with a value of a kind that the store takes or not: a record that is there
    /// but cannot be read is not the same as none.
    bool IsStored(const std::string& key) const { return HasKey(key) || _unread.contains(key); }
    /// A key that holds the other kind of value reads as missing.
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Tells whether the disk now holds every change, and writes the file again if it has gone. A failure is logged,
    /// and the next call tries again.
    bool Save();

private:
    using Value = std::variant<int, std::string>;

    void Load();
    void Set(const std::string& key, Value value);

    std::map<std::string, Value> _values;
    /// The values of a kind that the store never writes, as the file held them.
    std::map<std::string, Json> _unread;
    bool _changed = false;
};

PreferenceStore& Prefs();

} // namespace Engine
