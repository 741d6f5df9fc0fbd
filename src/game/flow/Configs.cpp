/*
 * Holds the rules and preferences in one object per run, loaded together when either is first
 * asked for. Callers get references to that object, so a change made by one is seen by the others.
 */
#include "game/flow/Configs.h"

#include "engine/Runtime.h"
#include "engine/io/Resources.h"
#include "game/round/DealerController.h"

namespace Canasta
{
namespace
{

struct ConfigAssets
{
    Rules rules = Engine::Resources::LoadAsset<Rules>("game/Rules").value();
    Preferences preferences = Engine::Resources::LoadAsset<Preferences>("game/Preferences").value();
};

bool IsDealing()
{
    const DealerController* dealer = DealerController::Instance();
    return dealer && dealer->IsInitialDealInProgress();
}

} // namespace

float Preferences::CardAnimationSpeed() const
{
    // With a base of 0.5 seconds and a multiplier of 6, a dealt card takes about 0.083 seconds.
    // Without a dealer in the scene, the base applies.
    return IsDealing() ? baseCardAnimationSpeed / dealingSpeedMultiplier : baseCardAnimationSpeed;
}

Engine::Wait Preferences::AnimationWaitSeconds()
{
    std::optional<float>& seconds = IsDealing() ? _dealingAnimationWaitTime : _standardAnimationWaitTime;
    if (!seconds)
        seconds = CardAnimationSpeed();
    return Engine::Seconds(*seconds);
}

void Preferences::ResetAnimationWaits()
{
    _standardAnimationWaitTime.reset();
    _dealingAnimationWaitTime.reset();
}

Rules& Configs::Rules()
{
    return Engine::PerRun<ConfigAssets>().rules;
}

Preferences& Configs::Preferences()
{
    return Engine::PerRun<ConfigAssets>().preferences;
}

} // namespace Canasta
