#pragma once

#include "engine/io/FileSystem.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Tessel::AnalyticsSystem
{

/// The stored count of launches and play time.
struct Data
{
    static constexpr const char* DataPrefsName = "analytics_data";
    /// Where older versions kept it.
    static constexpr const char* DataFileName = "analytics-data.json";

    bool FirstLaunch = true;
    int LaunchNumber = 0;
    std::int64_t PlayedSeconds = 0;

    static Engine::Path DataSavingPath() { return Engine::DataFolder() / DataFileName; }
    /// The run's one record, loaded on first use.
    static Data& Get();
    /// Replaces it without storing it.
    static void Set(const Data& record);
    /// A failure is only logged.
    void Save() const;
};
BOOST_DESCRIBE_STRUCT(Data, (), (FirstLaunch, LaunchNumber, PlayedSeconds))

} // namespace Tessel::AnalyticsSystem
