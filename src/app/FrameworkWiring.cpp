#include "app/FrameworkWiring.h"

#include "Tessel/services/IFirebaseCore.h"
#include "Tessel/startup/CoreLoadHooks.h"
#include "app/ModuleTable.h"

namespace Canasta
{
namespace
{

using namespace Tessel;

// TODO: the real Firebase core and consent manager take the place of this and of the two lambdas below.
class OpenGate final : public IFirebaseCore
{
public:
    bool IsReady() const override { return true; }
    bool CanProceedToGameplay() const override { return true; }
    Engine::Routine InitializeAsync() override { return {}; }
};

} // namespace

void InstallFramework(Engine::Runtime& runtime)
{
    ServiceLocator<IFirebaseCore>::SetInstance(std::make_shared<OpenGate>());
    AddCoreLoadHooks(runtime);
}

TesselInitializer::Wiring StartUpWiring()
{
    return {
        .RegisterModules = RegisterModules, .IsAdsConsentAnswered = [] { return true; }, .OfferTrackingPrompt = [] {}};
}

} // namespace Canasta
