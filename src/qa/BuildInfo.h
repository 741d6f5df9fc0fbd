// How this build was made.
#pragma once

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Tessel
{

BOOST_DEFINE_ENUM_CLASS(BuildOption, DebugMenu, WithoutAds, DoNotFetchRemoteConfig)

namespace BuildOptions
{

inline constexpr bool DebugMenuEnabled = false;
inline constexpr bool WithoutAdsMode = false;
inline constexpr bool DoNotFetchRemoteConfig = false;

/// Those that are on.
std::vector<BuildOption> GetBuildOptions();

} // namespace BuildOptions

namespace BuildNumber
{

inline constexpr const char* FileName = "build_number.txt";

/// Read once a run. 0, and logged, when the resource is missing or holds no number.
int GetBuildNumber();

} // namespace BuildNumber

/// A library that the app is built with.
struct PackageDetails
{
    static constexpr const char* AssetName = "DependencyManager/PackageDetails";

    std::string name;
    std::string version;

    /// The asset's text, for the tool that writes it.
    static std::string GetJsonString(const std::vector<PackageDetails>& packages);
};
BOOST_DESCRIBE_STRUCT(PackageDetails, (), (name, version))

} // namespace Tessel
