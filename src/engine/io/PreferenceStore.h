#pragma once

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
    /// neither a 32-bit integer nor a text is dropped alone. A failure to read that says nothing of the file ends the
    /// run instead, and leaves the file as it is.
    PreferenceStore();

    bool HasKey(const std::string& key) const { return _values.contains(key); }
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
    bool _changed = false;
};

PreferenceStore& Prefs();

} // namespace Engine
