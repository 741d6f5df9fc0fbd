#pragma once

#include "Tessel/services/IDebugMenuController.h"
#include "engine/routines/Routine.h"

#include <boost/describe/class.hpp>

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Tessel
{

/// The QA access rule. Unless its user has opted out, a device is a test device when it runs a development build, has
/// the test app installed, or has its installation token listed in the remote configuration. Any thread may ask.
class TestDevice final : public IDebugMenuController, public Engine::Object
{
public:
    static constexpr const char* DebugDeviceKey = "ts-debug";
    static constexpr const char* DebugMenuConfigKey = "DebugMenuConfig";
    static constexpr const char* TestDeviceUserProperty = "debug_device";
    /// The opt-out. It is read at the start only.
    static constexpr const char* DebugDisabledKey = "DEBUG_DISABLED";

    struct Data
    {
        std::vector<std::string> EnabledDebugDeviceTokenIDs;
    };

    TestDevice();
    /// Made on first use.
    static TestDevice& Instance();

    bool IsEnabled() override;
    void OnMenuOpenAttempt() override {}

    void SetToken(const std::string& token);
    Engine::RoutineHandle UpdateConfigAsync();

private:
    void FollowServices();
    Engine::Routine ReadConfig();
    void UpdateTestDeviceStatus();
    bool IsTestDevice();
    bool IsTestAppInstalled();
    bool IsTokenPresentInRemoteConfig() const;

    const bool _isDebugByBuildSettings;
    const bool _isDebugDisabledByUser;
    std::atomic<bool> _isStarted = false;

    /// Never held while calling out.
    mutable std::mutex _mutex;
    Data _data;
    std::string _firebaseToken;
    std::optional<bool> _isTestAppInstalled;
    std::optional<bool> _isTestDevice;
};
BOOST_DESCRIBE_STRUCT(TestDevice::Data, (), (EnabledDebugDeviceTokenIDs))

} // namespace Tessel
