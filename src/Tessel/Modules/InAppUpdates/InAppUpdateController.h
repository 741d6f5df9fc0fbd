#pragma once

#include "Tessel/Modules/InAppUpdates/DateTimeProviders.h"
#include "Tessel/Modules/InAppUpdates/InAppUpdateStrategy.h"
#include "Tessel/Modules/InAppUpdates/UpdatePlatforms.h"
#include "Tessel/services/IRemoteConfig.h"
#include "Tessel/startup/Module.h"

#include <boost/describe/class.hpp>

#include <limits>

namespace Tessel
{

struct InAppUpdateConfigData
{
    bool ShouldInitialize = false;
    std::vector<int> DaysToShow{3, 7, 7};
};
BOOST_DESCRIBE_STRUCT(InAppUpdateConfigData, (), (ShouldInitialize, DaysToShow))

/// Asks the store for a newer version at start-up, and offers it on a schedule that begins when it is first seen.
/// A finished download is installed at the next round's end, ahead of every other prompt.
class InAppUpdateController final : public Module<InAppUpdateController>
{
public:
    static constexpr const char* RemoteConfigKey = "InAppUpdatesConfig";
    static constexpr const char* LastCheckedVersionKey = "InAppUpdates-LastCheckedVersion";
    static constexpr const char* LastUpdateDetectedDateKey = "InAppUpdates-LastUpdateDetectedDate";
    static constexpr int DistractionPriority = std::numeric_limits<int>::max();

    void Initialize(IRemoteConfig& remoteConfig);
    /// Forgets the version that was seen, and its schedule.
    void DeleteData();

    /// Null until the feature has been switched on.
    InAppUpdates::IPlatform* GetPlatform() const { return _platform.get(); }
    /// None when no version has been seen.
    static std::optional<Engine::DateTime> DetectionDate();
    int WholeDaysSince(Engine::DateTime date) const;

private:
    Engine::Routine Apply(const IRemoteConfig& remoteConfig);
    void SetUp(const InAppUpdateConfigData& config);
    void OnCheckIfUpdateAvailable(bool available, int newVersion);
    void OnUpdateDownloaded(InAppUpdates::UpdateState state);

    std::unique_ptr<IInAppUpdateStrategy> _strategy;
    std::unique_ptr<InAppUpdates::IPlatform> _platform;
    InAppUpdates::SystemDateTimeProvider _timeProvider;
};

} // namespace Tessel
