/*
 * Turns the build's switches into a list, reads the build number from a resource and writes a list
 * of packages as JSON.
 */
#include "qa/BuildInfo.h"

#include "Tessel/device/Native.h"
#include "Tessel/diagnostics/Debug.h"
#include "engine/Runtime.h"
#include "engine/io/Resources.h"

namespace Tessel
{
namespace
{

int ReadBuildNumber()
{
    // A missing resource is parsed as empty text, so the one check below covers it as well as text
    // that is no number.
    const std::optional number = Engine::ParseInteger<int>(Engine::Resources::Load(BuildNumber::FileName).value_or(""));
    if (!number)
        Debug::LogException(std::runtime_error(fmt::format("{} holds no build number", BuildNumber::FileName)));
    return number.value_or(0);
}

} // namespace

std::vector<BuildOption> BuildOptions::GetBuildOptions()
{
    std::vector<BuildOption> options;
    if (DebugMenuEnabled)
        options.push_back(BuildOption::DebugMenu);
    if (WithoutAdsMode)
        options.push_back(BuildOption::WithoutAds);
    if (DoNotFetchRemoteConfig)
        options.push_back(BuildOption::DoNotFetchRemoteConfig);
    return options;
}

int BuildNumber::GetBuildNumber()
{
    struct Cache
    {
        std::optional<int> number;
    };
    // A failed read leaves 0 here, not an empty optional, so it is logged once a run and not at
    // each call.
    std::optional<int>& cached = Engine::PerRun<Cache>().number;
    if (!cached)
        cached = Native::IsEditor() ? 0 : ReadBuildNumber();
    return *cached;
}

std::string PackageDetails::GetJsonString(const std::vector<PackageDetails>& packages)
{
    return Engine::ToJsonText(packages, true);
}

} // namespace Tessel
