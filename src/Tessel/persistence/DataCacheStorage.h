#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Tessel
{

/// Where DataCache keeps its values. A key that is missing or unreadable reads as 0 or as the empty text.
class IDataCacheStorage
{
public:
    virtual ~IDataCacheStorage() = default;

    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::string GetString(const std::string& key) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual int GetInt(const std::string& key) const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    /// Also a key whose value is of a kind that cannot be read, which is not the same as none.
    virtual bool IsStored(const std::string& key) const { return HasKey(key); }
    virtual void DeleteKey(const std::string& key) = 0;
    /// Tells whether the disk holds every value.
    virtual bool Save() = 0;

    /// A long is kept as decimal text.
    void SetLong(const std::string& key, std::int64_t value);
    std::int64_t GetLong(const std::string& key) const;
};

/// The engine's preference store.
class DataCacheStoragePrefs final : public IDataCacheStorage
{
public:
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key) const override;
    void SetInt(const std::string& key, int value) override;
    int GetInt(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;
    bool IsStored(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    bool Save() override;
};

/// In memory only.
class DataCacheStorageDict final : public IDataCacheStorage
{
public:
    void SetString(const std::string& key, const std::string& value) override { _data[key] = value; }
    std::string GetString(const std::string& key) const override { return HasKey(key) ? _data.at(key) : ""; }
    void SetInt(const std::string& key, int value) override { SetLong(key, value); }
    int GetInt(const std::string& key) const override;
    bool HasKey(const std::string& key) const override { return _data.contains(key); }
    void DeleteKey(const std::string& key) override { _data.erase(key); }
    bool Save() override { return true; }

private:
    std::map<std::string, std::string> _data;
};

} // namespace Tessel
