#pragma once

#include "engine/Environment.h"
#include "engine/text/Json.h"
#include "platform/desktop/StartError.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Platform
{

class ProfileError : public StartError
{
public:
    using StartError::StartError;
};

/// The Android device that the window plays. The built-in ones are in assets/devices/.
struct DeviceProfile
{
    /// In dp, from the top left corner.
    struct Cutout
    {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };

    /// In dp.
    struct Insets
    {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    /// In dp, as the device is held.
    struct Size
    {
        int width = 0;
        int height = 0;
    };

    /// What the store offers. Version 0 is no update.
    struct Update
    {
        int version = 0;
        int priority = 0;
    };

    /// What the system's settings say. With Ask, the player's answer to the prompt counts.
    enum class NotificationSetting
    {
        Ask,
        Granted,
        Denied
    };
    BOOST_DESCRIBE_NESTED_ENUM(NotificationSetting, Ask, Granted, Denied)

    std::string model;
    Size screen;
    /// Pixels to a dp.
    float density = 1;
    Insets safeInsets;
    std::vector<Cutout> cutouts;

    /// Each is taken from the system when it is left empty.
    std::string country;
    std::string language;

    int apiLevel = 34;
    bool online = true;
    NotificationSetting notifications = NotificationSetting::Ask;
    /// The launch comes from a tap on the newest notification in the shade, if there is one.
    bool openedByNotification = false;
    Update update;
    std::vector<std::string> installedApps;
    /// What the ad networks answer: "fill" or "no-fill".
    std::string ads = "no-fill";
    /// The server's values, by key.
    Engine::Json remoteConfig = Engine::Json::object();
    /// Where the installation came from, in the fields of the attribution SDK's conversion data.
    std::map<std::string, std::string> attribution{{"af_status", "Organic"}};

    /// A built-in profile's name, or the path of a JSON file. Throws ProfileError.
    static DeviceProfile Load(const std::string& nameOrFile);
    /// The members that are given replace those of the built-in profile that "base" names, or of the tablet.
    static DeviceProfile FromJson(const Engine::Json& json);

    Engine::DeviceFacts ToFacts() const;
    /// In dp. The tall banner needs a screen as wide as its ads.
    int BannerHeight() const { return screen.width < 728 ? 50 : 90; }
};

BOOST_DESCRIBE_STRUCT(DeviceProfile::Cutout, (), (x, y, width, height))
BOOST_DESCRIBE_STRUCT(DeviceProfile::Insets, (), (left, top, right, bottom))
BOOST_DESCRIBE_STRUCT(DeviceProfile::Size, (), (width, height))
BOOST_DESCRIBE_STRUCT(DeviceProfile::Update, (), (version, priority))
BOOST_DESCRIBE_STRUCT(DeviceProfile, (),
                      (model, screen, density, safeInsets, cutouts, country, language, apiLevel, online, notifications,
                       openedByNotification, update, installedApps, ads, remoteConfig, attribution))

} // namespace Platform
