/*
 * Supplies desktop versions of five Firebase SDKs and registers each under the interface by which
 * the game asks for it. Plain calls go through TakeCall and finish there, while those with a
 * result first await TakeRequest and then give a fixed or computed answer. The three SDK classes
 * written here keep no state: an installation's id is worked out anew at each request, and its
 * token from that id.
 */
#include "platform/desktop/firebase/DesktopFirebase.h"

#include "platform/Sdk.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/firebase/DesktopCrashlytics.h"
#include "platform/desktop/firebase/DesktopRemoteConfig.h"
#include "platform/firebase/IFirebaseAnalyticsSdk.h"
#include "platform/firebase/IFirebaseAppSdk.h"
#include "platform/firebase/IInstallationsSdk.h"

namespace Platform
{
namespace
{

class DesktopFirebaseApp final : public IFirebaseAppSdk
{
public:
    static constexpr const char* Service = "FirebaseApp";

    void SetLogLevel(FirebaseLogLevel level) override { TakeCall(Service, "SetLogLevel", level); }

    Engine::Task<DependencyStatus> CheckDependenciesAsync() override
    {
        // Any failure comes out of this await as an exception; once it is past, the answer is the
        // same each time.
        co_await TakeRequest(Service, "CheckDependencies");
        co_return DependencyStatus::Available;
    }
};

class DesktopFirebaseAnalytics final : public IFirebaseAnalyticsSdk
{
public:
    static constexpr const char* Service = "FirebaseAnalytics";

    void LogEvent(const std::string& name) override { TakeCall(Service, "LogEvent", name); }

    void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) override
    {
        // Starts as an object, so an event with an empty parameter list is written with {} and not
        // null. A name that occurs twice keeps its last value.
        Engine::Json values = Engine::Json::object();
        for (const FirebaseParameter& parameter : parameters)
            std::visit([&](const auto& value) { values[parameter.Name] = value; }, parameter.Value);
        TakeCall(Service, "LogEvent", name, values);
    }

    void SetCollectionEnabled(bool enabled) override { TakeCall(Service, "SetCollectionEnabled", enabled); }

    void SetUserProperty(const std::string& name, const std::string& value) override
    {
        TakeCall(Service, "SetUserProperty", name, value);
    }

    void SetUserId(const std::string& id) override { TakeCall(Service, "SetUserId", id); }

    void SetSessionTimeoutDuration(std::chrono::seconds timeout) override
    {
        // A plain number of whole seconds is written, so two minutes become 120.
        TakeCall(Service, "SetSessionTimeoutDuration", timeout.count());
    }
};

class DesktopInstallations final : public IInstallationsSdk
{
public:
    static constexpr const char* Service = "Installations";

    Engine::Task<std::string> GetTokenAsync(bool forceRefresh) override
    {
        co_await TakeRequest(Service, "GetToken", forceRefresh);
        // The token depends on the id alone. A forced refresh shows in the recorded call but gives
        // the same token again.
        co_return "desktop-token-" + Engine::Md5Hex(Id());
    }

    Engine::Task<std::string> GetIdAsync() override
    {
        co_await TakeRequest(Service, "GetId");
        co_return Id();
    }

private:
    // An installation is a data folder on a device.
    static std::string Id()
    {
        // The same device and folder give the same id in each run, and another data folder gives a
        // new one. Of the hash's 32 hex digits the first 22 are kept.
        return Engine::Md5Hex(Engine::Device().uniqueId + Engine::DataFolder().string()).substr(0, 22);
    }
};

} // namespace

void InstallFirebase()
{
    InstallSdk<IFirebaseAppSdk>(std::make_shared<DesktopFirebaseApp>());
    InstallSdk<ICrashlyticsSdk>(std::make_shared<DesktopCrashlytics>());
    InstallSdk<IFirebaseAnalyticsSdk>(std::make_shared<DesktopFirebaseAnalytics>());
    InstallSdk<IRemoteConfigSdk>(std::make_shared<DesktopRemoteConfig>());
    InstallSdk<IInstallationsSdk>(std::make_shared<DesktopInstallations>());
}

} // namespace Platform
