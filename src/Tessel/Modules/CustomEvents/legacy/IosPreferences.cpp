#include "Tessel/Modules/CustomEvents/legacy/IosPreferences.h"

#include "engine/Runtime.h"
#include "engine/text/Text.h"

#include <fmt/format.h>

namespace Tessel
{
namespace
{

template <class Value>
std::optional<Value> Find(const std::map<std::string, Value>& values, const std::string& key)
{
    return values.contains(key) ? std::optional(values.at(key)) : std::nullopt;
}

} // namespace

MockiOSPrefsSystem::MockiOSPrefsSystem() : _data(IosMigrationUtility::GetData()) {}

bool MockiOSPrefsSystem::HasKey(const std::string& key) const
{
    return key == IosKeys::DispatchedCustomEvents || _data.Integers.contains(key) || _data.Strings.contains(key) ||
           _data.Booleans.contains(key) || _data.Doubles.contains(key);
}

void MockiOSPrefsSystem::RemoveKey(const std::string& key)
{
    _data.Integers.erase(key);
    _data.Strings.erase(key);
    _data.Booleans.erase(key);
    _data.Doubles.erase(key);
}

std::optional<double> MockiOSPrefsSystem::GetPreferenceDouble(const std::string& key) const
{
    return Find(_data.Doubles, key);
}

std::optional<int> MockiOSPrefsSystem::GetPreferenceInt(const std::string& key) const
{
    return Find(_data.Integers, key);
}

std::optional<bool> MockiOSPrefsSystem::GetPreferenceBool(const std::string& key) const
{
    return Find(_data.Booleans, key);
}

std::optional<std::string> MockiOSPrefsSystem::GetPreferenceString(const std::string& key) const
{
    return Find(_data.Strings, key);
}

std::optional<std::vector<std::string>> MockiOSPrefsSystem::GetDispatchedCustomEvents() const
{
    return IosMigrationUtility::GetData().CustomEventsValues;
}

std::shared_ptr<IiOSNativeSystemPreferences> FactoryPrefsIosSystem::CreatePrefsSystemForThisPlatform()
{
    return Engine::Device().platform == Engine::RuntimePlatform::IOS ? std::make_shared<NativeiOSPrefsSystem>()
                                                                     : nullptr;
}

Engine::DateTime IosMigrationUtility::ParseFrom1970(double seconds)
{
    const Engine::Duration elapsed(seconds);
    if (!std::isfinite(seconds) || elapsed < Engine::MinDate.time_since_epoch() ||
        elapsed > Engine::MaxDate.time_since_epoch())
        throw std::invalid_argument(fmt::format("Not a date: {}", seconds));
    return Engine::DateTime(std::chrono::duration_cast<std::chrono::seconds>(elapsed));
}

Engine::DateTime IosMigrationUtility::ParseFromYyyyMmDd(const std::string& text)
{
    using namespace std::chrono;
    const bool isEightDigits = text.size() == 8 && text.find_first_not_of("0123456789") == std::string::npos;
    const int digits = isEightDigits ? *Engine::ParseInteger<int>(text) : 0;
    const year_month_day date = year(digits / 10000) / (digits / 100 % 100) / (digits % 100);
    if (!date.ok())
        throw std::invalid_argument("Not a date: " + text);
    return sys_days(date);
}

MockiOSPrefsSystem::Data IosMigrationUtility::GetData()
{
    MockiOSPrefsSystem::Data sample{.Strings = {{IosKeys::LastDayOpenedKey, "20230517"}},
                                    .Doubles = {{IosKeys::InstalationDateKey, 1'672'574'400}}};
    for (const char* key : IosKeys::Counters)
        sample.Integers[key] = 1;
    for (const char* milestone : {"launches", "days", "minutes", "games_started", "games_ended"})
        for (const int count : {1, 2, 3, 5, 10, 20, 50})
            sample.CustomEventsValues.push_back(fmt::format("sample_{}_{}", milestone, count));
    return sample;
}

} // namespace Tessel
