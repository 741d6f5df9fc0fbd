// The other apps on the device, by their package ids. Any thread may ask whether one is installed.
#pragma once

#include <string>

namespace Tessel
{

class IDeviceApps
{
public:
    virtual ~IDeviceApps() = default;

    virtual bool IsInstalled(const std::string& bundleId) = 0;
    virtual void OpenInNativeStore(const std::string& bundleId) = 0;
    virtual bool Run(const std::string& bundleId) = 0;
    virtual std::string TestAppId() const = 0;
};

namespace DeviceApps
{

bool IsInstalled(const std::string& bundleId);
void OpenInNativeStore(const std::string& bundleId);
/// Tells whether the app was started.
bool Run(const std::string& bundleId);
/// The app that marks a tester's device.
std::string TestAppId();

} // namespace DeviceApps

/// The calls into Android's package-manager class, which check nothing.
namespace PackageManager
{

bool IsAppInstalled(const std::string& bundleId);
void LaunchStoreForApp(const std::string& bundleId);
bool LaunchApp(const std::string& bundleId);

} // namespace PackageManager
} // namespace Tessel
