// The calls into the Android utility class, and the host activity for the app's other bridges.
#pragma once

#include <memory>
#include <string>

namespace Platform
{
class AndroidObject;
}

namespace Tessel::NativeAndroid
{

inline constexpr const char* ClassName = "com.tessel.NativeUtility";

const std::shared_ptr<Platform::AndroidObject>& HostActivity();

/// Two upper-case letters.
std::string GetCountryCode();
float GetScreenWidthInDP();
float GetScreenHeightInDP();
int GetAdDefaultHeightInDp();
int GetWindowFlags();
/// The API level.
int GetDeviceOsVersion();
/// Whether the smaller side exceeds 600 dp. Decided once a run.
bool IsTablet();
bool IsPhone();

void OpenStore();
void OpenUrl(const std::string& url, const std::string& title);

/// Android's own preferences, by the name of their file.
void RemovePreferenceData(const std::string& prefs, const std::string& key);
bool HasPreferenceSavedDataForKey(const std::string& prefs, const std::string& key);
int GetPreferenceInt(const std::string& prefs, const std::string& key);
bool GetPreferenceBool(const std::string& prefs, const std::string& key);
std::string GetPreferenceString(const std::string& prefs, const std::string& key);

} // namespace Tessel::NativeAndroid
