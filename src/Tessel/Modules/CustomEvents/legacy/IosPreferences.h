// The preferences that the former native iOS edition left behind.
#pragma once

#include "engine/time/DateTime.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tessel
{

class IiOSNativeSystemPreferences
{
public:
    virtual ~IiOSNativeSystemPreferences() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void RemoveKey(const std::string& key) = 0;
    virtual std::optional<double> GetPreferenceDouble(const std::string& key) const = 0;
    virtual std::optional<int> GetPreferenceInt(const std::string& key) const = 0;
    virtual std::optional<bool> GetPreferenceBool(const std::string& key) const = 0;
    virtual std::optional<std::string> GetPreferenceString(const std::string& key) const = 0;
    virtual std::optional<std::vector<std::string>> GetDispatchedCustomEvents() const = 0;
};

/// The native side is not bound, so it finds nothing.
class NativeiOSPrefsSystem final : public IiOSNativeSystemPreferences
{
public:
    bool HasKey(const std::string&) const override { return false; }
    void RemoveKey(const std::string&) override {}
    std::optional<double> GetPreferenceDouble(const std::string&) const override { return {}; }
    std::optional<int> GetPreferenceInt(const std::string&) const override { return {}; }
    std::optional<bool> GetPreferenceBool(const std::string&) const override { return {}; }
    std::optional<std::string> GetPreferenceString(const std::string&) const override { return {}; }
    std::optional<std::vector<std::string>> GetDispatchedCustomEvents() const override { return {}; }
};

/// For tests: a sample in memory. The dispatched events are always there, and always the sample's.
class MockiOSPrefsSystem final : public IiOSNativeSystemPreferences
{
public:
    struct Data
    {
        std::vector<std::string> CustomEventsValues;
        std::map<std::string, int> Integers;
        std::map<std::string, std::string> Strings;
        std::map<std::string, bool> Booleans;
        std::map<std::string, double> Doubles;
    };

    MockiOSPrefsSystem();
    void InjectData(Data data) { _data = std::move(data); }

    bool HasKey(const std::string& key) const override;
    void RemoveKey(const std::string& key) override;
    std::optional<double> GetPreferenceDouble(const std::string& key) const override;
    std::optional<int> GetPreferenceInt(const std::string& key) const override;
    std::optional<bool> GetPreferenceBool(const std::string& key) const override;
    std::optional<std::string> GetPreferenceString(const std::string& key) const override;
    std::optional<std::vector<std::string>> GetDispatchedCustomEvents() const override;

private:
    Data _data;
};

namespace IosKeys
{
inline constexpr const char* NumOpensKey = "ZtApStNOK";
inline constexpr const char* NumDaysPlayedKey = "ZtApStNdpK";
inline constexpr const char* MinutesPlayedKey = "ZtApStmpk";
inline constexpr const char* NumGamesStartedKey = "ZtApStNGSK";
inline constexpr const char* NumGamesEndedKey = "ZtApStNGFK";
inline constexpr const char* InstalationDateKey = "ZtApStIDk";
inline constexpr const char* LastDayOpenedKey = "ZtApStLDOk";
inline constexpr const char* DispatchedCustomEvents = "ZtCEsDE";

inline constexpr const char* Counters[] = {NumOpensKey, NumDaysPlayedKey, MinutesPlayedKey, NumGamesStartedKey,
                                           NumGamesEndedKey};
} // namespace IosKeys

namespace FactoryPrefsIosSystem
{
/// Null anywhere but on iOS.
std::shared_ptr<IiOSNativeSystemPreferences> CreatePrefsSystemForThisPlatform();
} // namespace FactoryPrefsIosSystem

namespace IosMigrationUtility
{
/// These two throw std::invalid_argument for what is no date.
Engine::DateTime ParseFrom1970(double seconds);
Engine::DateTime ParseFromYyyyMmDd(const std::string& text);
/// The mock's sample.
MockiOSPrefsSystem::Data GetData();
} // namespace IosMigrationUtility

} // namespace Tessel
