/*
 * Joins the back-end modules to the engine in one call at start-up. The service instances are
 * registered directly, while the modules' own start-up is left to hooks around the first scene.
 */
#include "Tessel/Modules/BackEnd.h"

#include "Tessel/Modules/AppsFlyer/AppsFlyerManager.h"
#include "Tessel/Modules/Breadcrumbs/BreadcrumbsController.h"
#include "Tessel/Modules/Consent/ConsentManager.h"
#include "Tessel/Modules/Firebase/Analytics/FirebaseAnalytics.h"
#include "Tessel/Modules/Firebase/Crashlytics/FirebaseCrashlytics.h"
#include "Tessel/Modules/Firebase/FirebaseCore.h"
#include "Tessel/Modules/Firebase/Installations/FirebaseInstallations.h"
#include "Tessel/Modules/Firebase/RemoteConfig/RemoteConfig.h"

namespace Tessel
{

void InstallBackEnd(Engine::Runtime& runtime)
{
    // Registered at once rather than in a hook, so that code running in the hooks can already find
    // the services.
    ServiceLocator<IFirebaseCore>::SetInstance(FirebaseCore::Instance());
    ServiceLocator<IFirebaseCrashlytics>::SetInstance(FirebaseCrashlytics::Instance());
    ServiceLocator<IFirebaseAnalytics>::SetInstance(FirebaseAnalytics::Instance());
    ServiceLocator<IFirebaseInstallations>::SetInstance(FirebaseInstallations::Instance());
    ServiceLocator<IRemoteConfig>::SetInstance(RemoteConfig::Instance());

    using enum Engine::LoadPhase;
    // Consent belongs in the earlier phase: AppsFlyerInitializer::Init asks ConsentManager about
    // the terms and may subscribe to OnTermsAccepted, which is raised through a subscription made
    // in ConsentManager's Initialize.
    runtime.AddLoadHook(BeforeFirstScene, ConsentManager::InitializeBeforeSceneLoad);
    runtime.AddLoadHook(BeforeFirstScene, BreadcrumbsController::Initialize);
    runtime.AddLoadHook(BeforeFirstScene, FirebaseCore::Initialize);
    runtime.AddLoadHook(AfterFirstScene, FirebaseCore::AfterSceneLoad);
    runtime.AddLoadHook(AfterFirstScene, AppsFlyerInitializer::Init);
}

} // namespace Tessel
