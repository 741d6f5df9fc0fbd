#pragma once

#include "Tessel/startup/ModuleStatus.h"
#include "engine/core/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace Tessel
{

BOOST_DEFINE_ENUM_CLASS(AccountStatus, Unknown, LoggedIn, LoggedOut, LoggedInAnotherAccount,
                        LoggedOutFromCurrentAccount)

/// Where the player's data ends up: texts by key, which other devices or accounts may change too.
class ICloudProvider
{
public:
    virtual ~ICloudProvider() = default;

    /// The keys whose content somebody else has changed.
    Engine::Event<std::vector<std::string>> DataUpdated;
    Engine::Event<AccountStatus> AccountChanged;

    virtual void Initialize() = 0;
    virtual void TryToSignIn(bool availableUi) = 0;
    virtual ModuleStatus GetModuleStatus() const = 0;
    virtual AccountStatus GetAccountStatus() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual void Synchronize() = 0;

    virtual void SetData(const std::string& key, const std::string& data) = 0;
    virtual std::optional<std::string> GetData(const std::string& key) const = 0;
    virtual void RemoveData(const std::string& key) = 0;
    virtual std::vector<std::string> GetAllIds() const = 0;
};

/// A provider that needs neither a network nor an account.
class OfflineCloudProvider : public ICloudProvider
{
public:
    void TryToSignIn(bool) override {}
    ModuleStatus GetModuleStatus() const override { return ModuleStatus::Ready; }
    AccountStatus GetAccountStatus() const override { return AccountStatus::LoggedIn; }
    bool IsAvailable() const override { return true; }
    void Synchronize() override {}
};

} // namespace Tessel
