/*
 * Answers questions about other apps through one IDeviceApps, whose Android form calls a Java
 * package-manager class by way of the PackageManager functions. The free functions of DeviceApps
 * only pass calls on, so a check on an id belongs in AndroidDeviceApps.
 */
#include "Tessel/device/DeviceApps.h"

#include "Tessel/config/TesselConfig.h"
#include "Tessel/device/NativeAndroid.h"
#include "Tessel/device/PlatformImplementation.h"
#include "platform/android/AndroidBridge.h"

namespace Tessel
{
namespace
{

// The Java methods named below share one shape: the host activity first, then the package id.
// Result has to match what the Java method returns, hence void for launchStoreForApp.
template <class Result>
Result CallPackageManager(const std::string& method, const std::string& bundleId)
{
    return Platform::Android()
        .Class("com.tovalo.android.nativeplugins.NativePackageManager")
        .Call<Result>(method, NativeAndroid::HostActivity(), bundleId);
}

class AndroidDeviceApps final : public IDeviceApps
{
public:
    bool IsInstalled(const std::string& bundleId) override { return PackageManager::IsAppInstalled(bundleId); }
    // An empty id gives false before the bridge is reached, as the right side of && is then not
    // evaluated.
    bool Run(const std::string& bundleId) override { return !bundleId.empty() && PackageManager::LaunchApp(bundleId); }

    void OpenInNativeStore(const std::string& bundleId) override
    {
        if (!bundleId.empty())
            PackageManager::LaunchStoreForApp(bundleId);
    }

    std::string TestAppId() const override
    {
        const TesselConfig* config = TesselConfig::Instance();
        // Without a loaded configuration, a default-constructed one supplies the id written in
        // TesselConfig, so there is an answer either way.
        return config ? config->TestAppId : TesselConfig().TestAppId;
    }
};

IDeviceApps& Implementation()
{
    return PlatformImplementation<IDeviceApps, AndroidDeviceApps>();
}

} // namespace

bool DeviceApps::IsInstalled(const std::string& bundleId)
{
    return Implementation().IsInstalled(bundleId);
}

void DeviceApps::OpenInNativeStore(const std::string& bundleId)
{
    Implementation().OpenInNativeStore(bundleId);
}

bool DeviceApps::Run(const std::string& bundleId)
{
    return Implementation().Run(bundleId);
}

std::string DeviceApps::TestAppId()
{
    return Implementation().TestAppId();
}

bool PackageManager::IsAppInstalled(const std::string& bundleId)
{
    return CallPackageManager<bool>("isPackageInstalled", bundleId);
}

void PackageManager::LaunchStoreForApp(const std::string& bundleId)
{
    CallPackageManager<void>("launchStoreForApp", bundleId);
}

bool PackageManager::LaunchApp(const std::string& bundleId)
{
    return CallPackageManager<bool>("launchApp", bundleId);
}

} // namespace Tessel
