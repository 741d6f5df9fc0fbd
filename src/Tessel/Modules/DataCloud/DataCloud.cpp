#include "Tessel/Modules/DataCloud/DataCloud.h"

#include "Tessel/Modules/DataCloud/LocalCloud.h"
#include "Tessel/config/AppDeclination.h"
#include "Tessel/device/NativeLogger.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/persistence/DataCacheLite.h"

#include <algorithm>
#include <map>

namespace Tessel
{
namespace
{

using DataInfo = DataCloud::DataInfo;

void NativeLog(const std::string& line)
{
    NativePlugins::Android::NativeLogger::Info(line);
}

/// Of equal revisions the earliest wins.
const DataInfo* Newest(const std::vector<DataInfo>& entries, const std::string& id, const DataInfo* newest = nullptr)
{
    for (const DataInfo& entry : entries)
        if (entry.Id == id && (!newest || entry.Revision > newest->Revision))
            newest = &entry;
    return newest;
}

const DataInfo* LastNewerThan(const std::vector<DataInfo>& entries, const DataInfo& known)
{
    const auto last = std::find_if(entries.rbegin(), entries.rend(), [&](const DataInfo& entry) {
        return entry.Id == known.Id && entry.Revision > known.Revision;
    });
    return last == entries.rend() ? nullptr : &*last;
}

std::vector<std::string> DistinctIds(const std::vector<DataInfo>& entries)
{
    std::vector<std::string> ids;
    for (const DataInfo& entry : entries)
        if (std::ranges::find(ids, entry.Id) == ids.end())
            ids.push_back(entry.Id);
    return ids;
}

DataInfo Decode(const std::string& id, const std::string& text)
{
    const std::optional<DataInfo> entry = DataCacheLite::DecodeAndDeserialize<DataInfo>(text);
    if (!entry)
    {
        Debug::LogErrorFormat("REMOTE {0} is NULL", id);
        throw std::runtime_error("The entry is empty");
    }
    // It could never be stored under this id, so every pull would report it as new.
    if (entry->Id != id)
    {
        const std::invalid_argument error("You are trying to set values for different ids: to '" + id + "' from '" +
                                          entry->Id + "'");
        Debug::LogException(error);
        throw error;
    }
    return *entry;
}

} // namespace

bool DataCloud::NativeCloudEnabled()
{
    switch (Engine::Device().platform)
    {
    case Engine::RuntimePlatform::IOS:
        return AppDeclinationManager::IOS() && AppDeclinationManager::IOS()->iCloudEnabled;
    case Engine::RuntimePlatform::Android:
        return AppDeclinationManager::Android() && AppDeclinationManager::Android()->GoogleDriveEnabled;
    default: return false;
    }
}

void DataCloud::Initialize()
{
    Initialize(std::make_unique<LocalCloud>());
}

void DataCloud::Initialize(std::unique_ptr<ICloudProvider> provider)
{
    if (_cloud)
        return;

    Debug::LogBreadcrumb(*this, "Initialize");
    LoadCache();
    provider->AccountChanged.Subscribe(*this, &DataCloud::CloudOnAccountChanged);
    provider->DataUpdated.Subscribe(*this, [this](const auto& ids) { UpdateCloudContent(ids, true); });
    provider->Initialize();
    _cloud = std::move(provider);

    Engine::StartRoutine(*this, SyncPeriodically());
    Engine::Every(*this, SyncWithCloudFrequencyInSeconds, [this] { ClearDataQueue(); });
}

void DataCloud::TryToSignIn(bool availableUi)
{
    if (_cloud)
        _cloud->TryToSignIn(availableUi);
}

void DataCloud::SaveString(const std::string& id, const std::string& data)
{
    const DataInfo* latest = FindLatest(id);
    if (latest && latest->Data == data)
        return;
    _cache.SendToCloudQueue.push_back({id, data, latest ? latest->Revision + 1 : 0});
    SaveCache();
}

std::optional<std::string> DataCloud::LoadString(const std::string& id) const
{
    const DataInfo* latest = FindLatest(id);
    return latest ? std::optional(latest->Data) : std::nullopt;
}

void DataCloud::DeleteData(const std::string& id)
{
    const auto hasId = [&](const DataInfo& entry) { return entry.Id == id; };
    std::erase_if(_cache.CloudContent, hasId);
    std::erase_if(_cache.SendToCloudQueue, hasId);
    SaveCache();
    if (_cloud)
        _cloud->RemoveData(id);
}

void DataCloud::Sync()
{
    if (!IsCloudAvailable())
        return;

    Debug::LogBreadcrumb(*this, "Sync");
    NativeLog("Sync");
    UpdateCloudContent(_cloud->GetAllIds(), false);
    for (const std::string& id : DistinctIds(_cache.SendToCloudQueue))
        PushNewest(id);
    _cache.SendToCloudQueue.clear();
    SaveCache();
}

std::vector<std::string> DataCloud::GetAllIds() const
{
    return _cloud ? _cloud->GetAllIds() : std::vector<std::string>();
}

void DataCloud::ClearDataQueue()
{
    Debug::LogBreadcrumb(*this, "ClearDataQueue");
    std::map<std::string, int> highest;
    for (const std::string& id : DistinctIds(_cache.SendToCloudQueue))
        highest[id] = Newest(_cache.SendToCloudQueue, id)->Revision;
    if (std::erase_if(_cache.SendToCloudQueue,
                      [&](const DataInfo& entry) { return entry.Revision < highest[entry.Id]; }))
        SaveCache();
}

void DataCloud::LoadCache()
{
    _revisionsLost = true;
    _cache = DataCacheLite::LoadData<CachedData>(CacheSaveKey).value_or(CachedData());
    _revisionsLost = false;
}

// After an unreadable cache, writes count from revision 0 and know nothing of what the provider holds. If they were
// kept, they could overtake the player's real data at the next launch, which now pulls that data instead.
void DataCloud::SaveCache() const
{
    DataCacheLite::SaveData(CacheSaveKey, _revisionsLost ? CachedData() : _cache);
}

DataInfo* DataCloud::FindKnown(const std::string& id)
{
    const auto known = std::ranges::find(_cache.CloudContent, id, &DataInfo::Id);
    return known == _cache.CloudContent.end() ? nullptr : &*known;
}

const DataInfo* DataCloud::FindLatest(const std::string& id) const
{
    return Newest(_cache.SendToCloudQueue, id, Newest(_cache.CloudContent, id));
}

void DataCloud::UpdateCloudContent(const std::vector<std::string>& ids, bool saveCache)
{
    if (!_cloud)
        return;

    Debug::LogBreadcrumb(*this, "UpdateCloudContent");
    std::vector<std::string> updated;
    for (const std::string& id : ids)
        if (const std::optional<DataInfo> remote = ReadRemote(id); remote && TakeIfNewer(*remote))
            updated.push_back(id);

    if (updated.empty())
        return;
    if (saveCache)
        SaveCache();
    DataUpdated.Raise(updated);
}

std::optional<DataInfo> DataCloud::ReadRemote(const std::string& id) const
{
    try
    {
        const std::optional<std::string> text = _cloud->GetData(id);
        NativeLog("UpdateCloudContent " + id + " - " + text.value_or("NULL"));
        DataInfo remote = Decode(id, text.value_or(""));
        NativeLog(fmt::format("Remote id {0}, revision {1}, data {2}", remote.Id, remote.Revision, remote.Data));
        return remote;
    }
    catch (const std::exception& error)
    {
        NativeLog("Can't parse data of the id " + id + " - Error: " + Engine::Describe(error));
        return std::nullopt;
    }
}

bool DataCloud::TakeIfNewer(const DataInfo& remote)
{
    DataInfo* known = FindKnown(remote.Id);
    if (!known)
    {
        _cache.CloudContent.push_back(remote);
        Debug::Log("Set New Item");
        return true;
    }
    if (known->Revision < remote.Revision)
    {
        *known = remote;
        Debug::Log("Update Current Item");
        return true;
    }
    Debug::LogFormat(
        "Didn't Update Current Item: Revision is lower or the same on the remote: local - {0}, remote - {1}",
        known->Revision, remote.Revision);
    return false;
}

void DataCloud::PushNewest(const std::string& id)
{
    const DataInfo* known = FindKnown(id);
    const DataInfo* queued =
        known ? LastNewerThan(_cache.SendToCloudQueue, *known) : Newest(_cache.SendToCloudQueue, id);
    if (!queued)
        return;

    // The provider may raise an event that changes the cache, so no pointer into it is used after the call.
    const DataInfo sent = *queued;
    _cloud->SetData(id, DataCacheLite::SerializeAndEncode(sent));
    if (DataInfo* stored = FindKnown(id))
        *stored = sent;
    else
        _cache.CloudContent.push_back(sent);
}

void DataCloud::CloudOnAccountChanged(AccountStatus status)
{
    using enum AccountStatus;
    Debug::LogBreadcrumb(*this, "CloudOnAccountChanged");
    if (status == LoggedOut || status == LoggedInAnotherAccount || status == LoggedOutFromCurrentAccount)
    {
        _cache = {};
        SaveCache();
    }
    if (status == LoggedIn || status == LoggedInAnotherAccount)
        Sync();
    AccountStatusChanged.Raise(status);
}

Engine::Routine DataCloud::SyncPeriodically()
{
    while (true)
    {
        co_await Engine::Until([this] { return IsCloudAvailable(); });
        Engine::Guarded([this] { Sync(); });
        co_await Engine::RealTime(SyncWithCloudFrequencyInSeconds);
    }
}

} // namespace Tessel
