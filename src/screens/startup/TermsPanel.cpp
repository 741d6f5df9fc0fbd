/*
 * Leads from the launch to the game's scene. Awake either accepts at once, if the terms were
 * accepted earlier, or waits for the consent panel's event. Both paths end in AcceptTerms, whose
 * routine starts the framework, shows the loading panel, waits for the gate and loads the scene.
 */
#include "screens/startup/TermsPanel.h"

#include "Tessel/Modules/Consent/Att/AttManager.h"
#include "Tessel/Modules/Consent/ConsentManager.h"
#include "Tessel/Utilities/SafeArea/DeviceNotchUtility.h"
#include "Tessel/device/StatusBar.h"
#include "Tessel/startup/TesselInitializer.h"
#include "screens/startup/ConsentPanelView.h"
#include "screens/startup/LoadingPanel.h"

namespace Canasta
{

using Tessel::TesselInitializer;

TermsPanel::TermsPanel(ConsentPanelView& consentPanel, LoadingPanel& loadingPanel)
    : _consentPanel(&consentPanel), _loadingPanel(&loadingPanel)
{
}

bool TermsPanel::CanProceedToGameplay()
{
    // The initializer may not exist yet, which counts as a closed gate. LoadingPanel polls this
    // too, so it must stay cheap and free of side effects.
    const TesselInitializer* initializer = TesselInitializer::Instance();
    return Tessel::AttManager::Instance().IsAttAnswered() && initializer && initializer->CanProceedToGameplay();
}

void TermsPanel::Awake()
{
    const bool areTermsAccepted = Tessel::ConsentManager::Instance().AreTermsAccepted();
    if (areTermsAccepted)
        AcceptTerms();
    else
        _consentPanel->OnContinueLoading.Subscribe(*this, &TermsPanel::AcceptTerms);
    _consentPanel->GetObject().SetActive(!areTermsAccepted);

    if (Tessel::DeviceNotchUtility::HasTopNotch())
        Tessel::StatusBarAndroid::Applier().SetStatusBarVisibility(true).SetStatusBarTextColorBlack(false).Apply();
}

void TermsPanel::AcceptTerms()
{
    // Awake also calls this directly, with no subscription made. After an answer, dropping it
    // keeps a repeated event from starting a second routine.
    _consentPanel->OnContinueLoading.Unsubscribe(*this);
    Engine::StartRoutine(*this, InitializeTessel());
}

Engine::Routine TermsPanel::InitializeTessel()
{
    const Engine::Handle initializer = TesselInitializer::Instance();
    // An initializer that has already run is not started again, and the wait for the end of the
    // frame falls away with it.
    if (!initializer->Initialized())
    {
        // Initialize comes after the modules are collected, as it has to have them to start.
        initializer->CollectModules();
        initializer->Initialize();
        co_await Engine::EndOfFrame();
    }

    _loadingPanel->Initialize();
    // The function itself is passed, not its result, so the gate is asked again until it opens.
    co_await Engine::Until(CanProceedToGameplay);
    Engine::Scenes().Load(Engine::Scenes().NameOf(GameSceneIndex), Engine::SceneMode::Single);
}

} // namespace Canasta
