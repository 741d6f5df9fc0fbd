/*
 * Shows the state of the remote configuration and a list of its keys that unfold into their
 * values. Start adds the fixed rows and builds the list, which is built again whenever a fetch is
 * announced. BuildKeyList renews the keys, ToggleKey changes which are unfolded, and both end in
 * ShowKeys, which draws the controls anew.
 */
#include "Tessel/Modules/Firebase/RemoteConfig/RemoteConfigDebugPage.h"

#include "Tessel/Modules/Firebase/RemoteConfig/RemoteConfig.h"
#include "Tessel/Utilities/ColorUtilities.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/persistence/DataCache.h"
#include "platform/Sdk.h"
#include "platform/firebase/IRemoteConfigSdk.h"

namespace Tessel
{
namespace
{

using Engine::EnumName;
using Platform::ValueSource;

// "3/4/2026 1:05:09 PM"
std::string AmericanDateText(Engine::DateTime moment)
{
    using namespace std::chrono;
    const year_month_day date(floor<days>(moment));
    // Subtracting the start of the day leaves the time since midnight. For 13:05:09, make12 gives
    // 1 and is_am is false, hence PM; hour 0 becomes 12 AM.
    const hh_mm_ss time(floor<seconds>(moment - floor<days>(moment)));
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", unsigned{date.month()}, unsigned{date.day()}, int{date.year()},
                       make12(time.hours()).count(), time.minutes().count(), time.seconds().count(),
                       is_am(time.hours()) ? "AM" : "PM");
}

std::string FetchTimeText(const std::optional<Engine::DateTime>& time)
{
    if (time)
        return AmericanDateText(*time);

    // The exception is built only for its message and is not thrown, so the other lines of the
    // info still appear.
    Debug::LogWarning(HandledException(nullptr, nullptr, "Error getting RC's last fetch time.").what());
    return "Error getting time.";
}

std::string InfoText()
{
    const std::optional<Platform::ConfigInfo> info = Platform::Sdk<Platform::IRemoteConfigSdk>().Info();
    if (!info)
        return "Not yet ready.";

    return fmt::format("LastFetchStatus: {}\nFetchTime: {}\nLastFetchFailureReason: {}\nThrottledEndTime: {}",
                       EnumName(info->LastFetchStatus), FetchTimeText(info->FetchTime),
                       EnumName(info->LastFetchFailureReason), AmericanDateText(info->ThrottledEndTime));
}

std::string SettingsText()
{
    const auto [timeout, interval] = Platform::Sdk<Platform::IRemoteConfigSdk>().Settings();
    // Splits the interval for reading: 28800000 ms is shown as 8:00:00.
    const std::chrono::hh_mm_ss span(interval);
    return fmt::format("FetchTimeout: {}ms\nMinFetchInterval: {}ms ({}:{:02}:{:02})", timeout.count(), interval.count(),
                       span.hours().count(), span.minutes().count(), span.seconds().count());
}

std::string ColoredName(ValueSource source)
{
    const std::string name = EnumName(source);
    // Red marks a static value, green a remote one, and yellow whatever else remains.
    if (source == ValueSource::StaticValue)
        return ColorUtilities::ToRed(name);
    return source == ValueSource::RemoteValue ? ColorUtilities::ToGreen(name) : ColorUtilities::ToYellow(name);
}

} // namespace

void RemoteConfigDebugPage::Start()
{
    AddText("Status: ", [] { return EnumName(RemoteConfig::Instance().GetStatus()); });
    AddLongText("Config Info", InfoText);
    AddLongText("ConfigSettings", SettingsText);
    AddText("Values", "");

    BuildKeyList();
    RemoteConfig::Instance().OnConfigFetched.Subscribe(*this, &RemoteConfigDebugPage::BuildKeyList);
}

void RemoteConfigDebugPage::BuildKeyList()
{
    _keys = RemoteConfig::Instance().Keys();
    // A listed key with only a static value is logged as an error, but stays in the list.
    for (const std::string& key : _keys)
        if (RemoteConfig::Instance()[key].Source == ValueSource::StaticValue)
            Debug::LogException(std::logic_error("Static value shown for key " + key + ", in a list of know keys"));

    // A new list starts fully folded, so no key that has gone stays marked as unfolded.
    _unfolded.clear();
    ShowKeys();
}

void RemoteConfigDebugPage::ToggleKey(const std::string& key)
{
    // erase returns how many entries it removed: 0 means the key was folded and must now be
    // unfolded.
    if (_unfolded.erase(key) == 0)
        _unfolded.insert(key);
    // The key may belong to the button that ShowKeys removes, so it must not be used after this
    // call.
    ShowKeys();
}

void RemoteConfigDebugPage::ShowKeys()
{
    // The whole list is redrawn so that each value stands right below its key. With keys A and B
    // and only A unfolded, the controls are A, Copy, the text and B. The exchange empties the
    // member first, so it keeps no pointer to a removed control.
    for (const Control* control : std::exchange(_keyControls, {}))
        RemoveItem(control);

    for (const std::string& key : _keys)
    {
        // The key is captured by value because BuildKeyList replaces _keys, which would leave a
        // reference dangling.
        _keyControls.push_back(&AddButton(key, "ToggleKey", [this, key] { ToggleKey(key); }));
        if (!_unfolded.contains(key))
            continue;

        const auto [text, source] = RemoteConfig::Instance()[key];
        const std::string pretty = DataCache::ConvertToPrettyJson(text);
        _keyControls.push_back(&AddButton("Copy", [pretty] { Engine::CopyToClipboard(pretty); }));
        _keyControls.push_back(&AddLongText("", "Source: " + ColoredName(source) + "\n\n" + pretty));
    }
}

} // namespace Tessel
