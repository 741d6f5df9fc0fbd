#pragma once

#include "Tessel/startup/Module.h"
#include "platform/facebook/IFacebookSdk.h"

#include <boost/describe/class.hpp>

#include <deque>
#include <exception>

namespace Tessel
{

/// These two are only ever reported as non-fatal, never thrown.
class FacebookInitFailureException : public std::exception
{
public:
    const char* what() const noexcept override { return "FacebookInitFailureException"; }
};

class FacebookLoadDataFailureException : public std::exception
{
public:
    const char* what() const noexcept override { return "FacebookLoadDataFailureException"; }
};

/// Starts the Facebook SDK, keeps its advertiser switches in line with the targeted-ads consent, and passes app events
/// to it through a queue that every frame empties, whatever the status.
class FacebookManager final : public Module<FacebookManager>
{
public:
    static constexpr const char* DataId = "facebook_manager_data";
    static constexpr const char* VersionPrefs = "facebook_manager_data_version";
    static constexpr int CurrentVersion = 1;

    struct Event
    {
        std::string Name;
        std::optional<float> ValueToSum;
        std::optional<Platform::FacebookParameters> Parameters;
    };

    struct Data
    {
        std::deque<Event> EventsQueue;
    };

    bool UseInternalStatus() const override { return true; }
    /// Only the first call does anything.
    void Initialize();
    void LogAppEvent(std::string eventName, std::optional<Platform::FacebookParameters> parameters = {});
    static void UpdateConsentStatus();

protected:
    void Update() override;

private:
    void StartSdk();
    void OnSdkInitialized();
    void Activate();
    void FollowConsent();
    void LoadQueue();

    Data _data;
    bool _queueLoaded = false;
};
BOOST_DESCRIBE_STRUCT(FacebookManager::Event, (), (Name, ValueToSum, Parameters))
BOOST_DESCRIBE_STRUCT(FacebookManager::Data, (), (EventsQueue))

} // namespace Tessel
