/*
 * Keeps the server's values in step with Profile.remoteConfig and drives a run until its fetch is
 * over. A change to a section goes into the profile first, and the whole profile is then copied to
 * the current device, so the next launch starts from the same values as the running one. With no
 * runtime the change waits in the profile, and Install publishes it during the launch.
 */
#include "support/BackEndRun.h"

#include "Tessel/Modules/AppsFlyer/AppsflyerRemoteConfigMediator.h"
#include "Tessel/Modules/BackEnd.h"
#include "Tessel/Modules/Consent/providers/ConsentProviders.h"
#include "Tessel/Modules/Firebase/RemoteConfig/RemoteConfig.h"
#include "engine/io/PreferenceStore.h"
#include "platform/Sdk.h"
#include "platform/desktop/firebase/DesktopRemoteConfig.h"

namespace Testing
{
namespace
{

using Tessel::RemoteConfig;

void PublishOnServer(const Engine::Json& values)
{
    if (!Engine::Runtime::Exists())
        return;

    Platform::DesktopDevice::Current().EditProfile().remoteConfig = values;
    // dynamic_cast passes a null pointer on, so without this SDK the values are stored and no
    // cache is expired.
    if (auto* sdk = dynamic_cast<Platform::DesktopRemoteConfig*>(Platform::FindSdk<Platform::IRemoteConfigSdk>()))
        sdk->ExpireCache();
}

} // namespace

void BackEndRun::SetSection(const std::string& key, const std::string& text)
{
    Profile.remoteConfig[key] = text;
    PublishOnServer(Profile.remoteConfig);
}

void BackEndRun::RemoveSection(const std::string& key)
{
    Profile.remoteConfig.erase(key);
    PublishOnServer(Profile.remoteConfig);
}

void BackEndRun::LaunchAndFetch(const Engine::Action& prepare)
{
    Launch(prepare);
    RunUntilFetched();
}

void BackEndRun::RunUntilFetched()
{
    // RunUntil gives up after 60 seconds of the virtual clock. The failed expectation does not
    // stop the test, so the wait below runs either way.
    EXPECT_TRUE(RunUntil([] { return RemoteConfig::Instance().HasFetchEnded(); })) << "The fetch never ended";
    RunFor(RemoteConfig::AwaitReadyTime);
}

void BackEndRun::FetchAgain()
{
    // Publishing again expires the cache even when no section has changed.
    PublishOnServer(Profile.remoteConfig);
    Engine::StartRoutine(Engine::Runtime::Current(), RemoteConfig::Instance().BringOnlineAsync());
    RunUntilFetched();
}

void BackEndRun::FetchAgain(const std::string& key, const std::string& text)
{
    SetSection(key, text);
    FetchAgain();
}

void BackEndRun::InstallServices(Engine::Runtime& runtime)
{
    TestRun::Install(runtime);
    Tessel::InstallBackEnd(runtime);
}

void BackEndRun::Install(Engine::Runtime& runtime)
{
    // A subclass can replace the services alone and still get the publishing and the preferences
    // below.
    InstallServices(runtime);
    PublishOnServer(Profile.remoteConfig);

    // TestRun::Launch calls this before `prepare`, so a test can still overwrite both preferences
    // there.
    if (IsReturningPlayer)
    {
        Engine::Prefs().SetInt(Tessel::TermsConsentProvider::DataKey, 1);
        Engine::Prefs().SetInt(Tessel::AppsflyerRemoteConfigMediator::SetupPrefsKey, 1);
    }
}

} // namespace Testing
