#pragma once

#include "Tessel/Modules/DataCloud/ICloudProvider.h"

namespace Tessel
{

/// The player's data, as texts by id.
class IDataCloud
{
public:
    virtual ~IDataCloud() = default;

    /// The ids for which the provider held a newer revision. It is raised inside Sync, and a handler may call Sync.
    Engine::Event<std::vector<std::string>> DataUpdated;
    /// Raised when the store has reacted to the change.
    Engine::Event<AccountStatus> AccountStatusChanged;

    /// Null while there is none.
    virtual ICloudProvider* Cloud() = 0;
    virtual bool IsCloudAvailable() const = 0;

    virtual void SaveString(const std::string& id, const std::string& data) = 0;
    virtual std::optional<std::string> LoadString(const std::string& id) const = 0;
    virtual void DeleteData(const std::string& id) = 0;
    virtual void Sync() = 0;
    /// What the provider holds.
    virtual std::vector<std::string> GetAllIds() const = 0;
};

} // namespace Tessel
