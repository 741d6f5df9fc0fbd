#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tessel
{

class IRemoteConfig;

namespace AnalyticsSystem
{

/// Tells the back ends which variant of the remote configuration this player has: as a property after every fetch,
/// and as an event whenever it has changed.
class RemoteConfigVariation final : public Engine::Component
{
public:
    static constexpr const char* RemoteKey = "variation_id";
    static constexpr const char* PrefsKey = "remote_config_variant";
    static constexpr const char* UserProperty = "rcid";
    static constexpr const char* DefaultVariant = "0";

    void Initialize(IRemoteConfig& remoteConfig);

private:
    Engine::Routine Report();

    IRemoteConfig* _remoteConfig = nullptr;
    std::string _lastReported;
};

} // namespace AnalyticsSystem
} // namespace Tessel
