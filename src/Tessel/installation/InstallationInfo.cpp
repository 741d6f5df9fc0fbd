/*
 * Answers questions about the app's versions through one provider kept in the per-run state.
 * Initialize or SetProvider has to come first, except for CurrentVersion, which reads the build
 * directly. The two descriptive texts are built from the provider's answers when first requested
 * and then kept, so a provider that is set later does not change them.
 */
#include "Tessel/installation/InstallationInfo.h"

#include "Tessel/persistence/DataCache.h"
#include "engine/Runtime.h"

#include <fmt/format.h>

namespace Tessel::InstallationInfo
{
namespace
{

struct State
{
    std::unique_ptr<IInfoProvider> provider;
    std::optional<std::string> info;
    std::optional<std::string> history;
};

void SaveStringToPrefs(const std::string& key, const std::string& text)
{
    DataCache::SaveString(key, text, true);
}

std::string DescribeHistory()
{
    std::string text;
    for (std::size_t i = 0; i < VersionHistory().size(); ++i)
    {
        text += fmt::format("#{0}. v{1}", i + 1, VersionHistory()[i].ToString());
        // The date list may be shorter than the version list; an entry without a date ends after
        // its version.
        if (i < FirstRunHistory().size())
            text += " at " + Engine::DateText(Engine::ToLocal(FirstRunHistory()[i]));
        text += '\n';
    }
    return text;
}

} // namespace

void Initialize()
{
    const InfoProvider::Store store{DataCache::HasData, DataCache::LoadString, SaveStringToPrefs};
    SetProvider(std::make_unique<InfoProvider>(EmulatedFirstVersion, store));
}

IInfoProvider& Provider()
{
    const auto& provider = Engine::PerRun<State>().provider;
    if (!provider)
        throw std::logic_error("The installation info is not initialized.");
    return *provider;
}

void SetProvider(std::unique_ptr<IInfoProvider> provider)
{
    // This destroys the earlier provider, so a reference taken from Provider(), or to the lists it
    // owns, must not be kept across the call.
    Engine::PerRun<State>().provider = std::move(provider);
}

VersionNumber CurrentVersion()
{
    return InfoProvider::CurrentVersion();
}

LaunchTypes LaunchType()
{
    return Provider().LaunchType();
}

const std::vector<VersionNumber>& VersionHistory()
{
    return Provider().VersionHistory();
}

const std::vector<Engine::DateTime>& FirstRunHistory()
{
    return Provider().FirstRunHistory();
}

VersionNumber PreviousVersion()
{
    const auto& history = VersionHistory();
    // The last entry is the running version, so the one before it is the previous: 0.0.1, 1.4, 1.5
    // gives 1.4.
    return history.size() > 1 ? history[history.size() - 2] : VersionNumber();
}

const std::string& InfoString()
{
    auto& info = Engine::PerRun<State>().info;
    // Building this text also fills the stored history text through HistoryString.
    if (!info)
        info = fmt::format("Launch Type: {0}\n\n{1}", Engine::EnumName(LaunchType()), HistoryString());
    return *info;
}

const std::string& HistoryString()
{
    auto& history = Engine::PerRun<State>().history;
    if (!history)
        history = DescribeHistory();
    return *history;
}

} // namespace Tessel::InstallationInfo
