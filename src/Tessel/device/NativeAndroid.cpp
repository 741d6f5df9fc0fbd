/*
 * Wraps the static methods of one Java utility class as typed functions. The methods are found by
 * name at run time, so a name, an argument order or a result type that differs from the Java side
 * shows up only when the call is made. The API level and the tablet answer are kept for the run,
 * while the other functions cross the bridge on every call.
 */
#include "Tessel/device/NativeAndroid.h"

#include "engine/Runtime.h"
#include "platform/android/AndroidBridge.h"

namespace Tessel::NativeAndroid
{
namespace
{

// The limit itself still counts as a phone: a smaller side of 600 dp is a phone, one of 601 a
// tablet.
constexpr float LargestPhoneSideInDp = 600;

struct TabletAnswer
{
    // Taking the smaller side makes the answer independent of how the device is held: 800 x 1280
    // and 1280 x 800 both give 800, a tablet.
    bool isTablet = std::min(GetScreenWidthInDP(), GetScreenHeightInDP()) > LargestPhoneSideInDp;
};

// Result comes first so that callers name it alone and the argument types are deduced. It defaults
// to void for calls without an answer, such as OpenStore.
template <class Result = void, class... Args>
Result Call(const std::string& method, const Args&... args)
{
    return Platform::Android().Class(ClassName).Call<Result>(method, args...);
}

struct OsVersion
{
    int apiLevel = Call<int>("GetDeviceOsVersion");
};

} // namespace

const Platform::AndroidRef& HostActivity()
{
    return Platform::Android().CurrentActivity();
}

// clang-format off
std::string GetCountryCode()  { return Call<std::string>("GetCountryCode"); }
float GetScreenWidthInDP()    { return Call<float>("GetScreenWidthInDP"); }
float GetScreenHeightInDP()   { return Call<float>("GetScreenHeightInDP"); }
int GetAdDefaultHeightInDp()  { return Call<int>("GetAdDefaultHeightInDp"); }
int GetWindowFlags()          { return Call<int>("GetWindowFlags"); }
int GetDeviceOsVersion()      { return Engine::PerRun<OsVersion>().apiLevel; }
bool IsTablet()               { return Engine::PerRun<TabletAnswer>().isTablet; }
bool IsPhone()                { return !IsTablet(); }
void OpenStore()              { Call("OpenStore"); }
// clang-format on

void OpenUrl(const std::string& url, const std::string& title)
{
    Call("OpenUrl", url, title);
}

void RemovePreferenceData(const std::string& prefs, const std::string& key)
{
    Call("RemovePreferenceData", prefs, key);
}

bool HasPreferenceSavedDataForKey(const std::string& prefs, const std::string& key)
{
    return Call<bool>("HasPreferenceSavedDataForKey", prefs, key);
}

int GetPreferenceInt(const std::string& prefs, const std::string& key)
{
    return Call<int>("GetPreferenceInt", prefs, key);
}

bool GetPreferenceBool(const std::string& prefs, const std::string& key)
{
    return Call<bool>("GetPreferenceBool", prefs, key);
}

std::string GetPreferenceString(const std::string& prefs, const std::string& key)
{
    return Call<std::string>("GetPreferenceString", prefs, key);
}

} // namespace Tessel::NativeAndroid
