// For tests: a provider and a store that keep everything in memory.
#pragma once

#include "Tessel/Modules/DataCloud/IDataCloud.h"

#include <map>

namespace Tessel
{

class MockCloud : public OfflineCloudProvider
{
public:
    void Initialize() override { _entries.clear(); }
    void SetData(const std::string& key, const std::string& data) override { _entries[key] = data; }
    void RemoveData(const std::string& key) override { _entries.erase(key); }

    std::optional<std::string> GetData(const std::string& key) const override
    {
        const auto entry = _entries.find(key);
        return entry == _entries.end() ? std::nullopt : std::optional(entry->second);
    }

    std::vector<std::string> GetAllIds() const override
    {
        std::vector<std::string> ids;
        for (const auto& [key, data] : _entries)
            ids.push_back(key);
        return ids;
    }

private:
    std::map<std::string, std::string> _entries;
};

/// It has no revisions and no queue, and raises nothing by itself.
class MockDataCloud final : public IDataCloud
{
public:
    MockDataCloud() { _cloud.Initialize(); }

    ICloudProvider* Cloud() override { return &_cloud; }
    bool IsCloudAvailable() const override { return true; }
    void SaveString(const std::string& id, const std::string& data) override { _cloud.SetData(id, data); }
    std::optional<std::string> LoadString(const std::string& id) const override { return _cloud.GetData(id); }
    void DeleteData(const std::string& id) override { _cloud.RemoveData(id); }
    void Sync() override { _cloud.Synchronize(); }
    std::vector<std::string> GetAllIds() const override { return _cloud.GetAllIds(); }

private:
    MockCloud _cloud;
};

} // namespace Tessel
