/*
 * Assembles the app on a runtime: the framework first, then the answer to failed saves, the
 * advertising connection, the weekly events hook and the scenes.
 */
#include "app/App.h"

#include "app/FrameworkWiring.h"
#include "app/GameInterstitials.h"
#include "app/Scenes.h"
#include "engine/io/RefusedAnswers.h"
#include "game/presentation/Presentation.h"
#include "screens/themes/ThemeOverrider.h"

namespace Canasta
{

void InstallApp(Engine::Runtime& runtime)
{
    InstallFramework(runtime);
    // The popups are looked up when an answer is needed, not now.
    Engine::Answers().Tell = [] { return Presentation::Popups().DisplayMessageOk(MessageOK::CannotSave, 0, 0); };
    ConnectInterstitials(runtime);
    runtime.AddLoadHook(Engine::LoadPhase::AfterFirstScene, ThemeOverrider::InitialiseWeeklyEvents);
    DefineScenes();
}

} // namespace Canasta
