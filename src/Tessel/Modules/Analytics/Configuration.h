#pragma once

#include "engine/routines/Routine.h"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace Tessel
{

class IRemoteConfig;

namespace AnalyticsSystem
{

/// The groups of events that remote configuration mutes. It is read at once and after every fetch.
class Configuration final : public Engine::Object
{
public:
    static constexpr const char* ConfigKey = "analytics_config";

    struct Data
    {
        std::vector<std::string> IgnoreGroups;
    };

    explicit Configuration(IRemoteConfig& remoteConfig);

    bool IsGroupIgnored(const std::string& groupName) const
    {
        return std::ranges::count(_data.IgnoreGroups, groupName) > 0;
    }

private:
    Engine::Routine Read();

    IRemoteConfig& _remoteConfig;
    Data _data;
};
BOOST_DESCRIBE_STRUCT(Configuration::Data, (), (IgnoreGroups))

} // namespace AnalyticsSystem
} // namespace Tessel
