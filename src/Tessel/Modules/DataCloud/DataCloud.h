#pragma once

#include "Tessel/Modules/DataCloud/IDataCloud.h"
#include "Tessel/startup/Module.h"
#include "engine/routines/Routine.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace Tessel
{

/// Mirrors the player's data into a provider. A write only joins a stored queue, with the next revision of its id;
/// Sync pulls the provider's newer revisions and then pushes what is newer still.
class DataCloud final : public Module<DataCloud>, public IDataCloud
{
public:
    static constexpr const char* CacheSaveKey = "data-cloud-cache";
    static constexpr std::chrono::seconds SyncWithCloudFrequencyInSeconds{120};

    /// One revision of one entry.
    struct DataInfo
    {
        std::string Id;
        std::string Data;
        int Revision = 0;
    };

    struct CachedData
    {
        /// For each id, the newest revision that the provider is known to hold.
        std::vector<DataInfo> CloudContent;
        /// Writes that are not sent yet, oldest first.
        std::vector<DataInfo> SendToCloudQueue;
    };

    /// Whether the app asks for the platform's own cloud. It does not change the provider.
    static bool NativeCloudEnabled();

    /// Over a LocalCloud. Throws when stored state cannot be read, and then goes on without a provider.
    void Initialize();
    void Initialize(std::unique_ptr<ICloudProvider> provider);
    void TryToSignIn(bool availableUi);

    ICloudProvider* Cloud() override { return _cloud.get(); }
    bool IsCloudAvailable() const override { return _cloud && _cloud->IsAvailable(); }
    void SaveString(const std::string& id, const std::string& data) override;
    std::optional<std::string> LoadString(const std::string& id) const override;
    void DeleteData(const std::string& id) override;
    void Sync() override;
    std::vector<std::string> GetAllIds() const override;

    /// Drops the queued revisions that a later write has overtaken.
    void ClearDataQueue();

private:
    void LoadCache();
    void SaveCache() const;
    DataInfo* FindKnown(const std::string& id);
    const DataInfo* FindLatest(const std::string& id) const;

    void UpdateCloudContent(const std::vector<std::string>& ids, bool saveCache);
    /// None when the entry cannot be read.
    std::optional<DataInfo> ReadRemote(const std::string& id) const;
    bool TakeIfNewer(const DataInfo& remote);
    void PushNewest(const std::string& id);

    void CloudOnAccountChanged(AccountStatus status);
    Engine::Routine SyncPeriodically();

    std::unique_ptr<ICloudProvider> _cloud;
    CachedData _cache;
    bool _revisionsLost = false;
};
BOOST_DESCRIBE_STRUCT(DataCloud::DataInfo, (), (Id, Data, Revision))
BOOST_DESCRIBE_STRUCT(DataCloud::CachedData, (), (CloudContent, SendToCloudQueue))

} // namespace Tessel
