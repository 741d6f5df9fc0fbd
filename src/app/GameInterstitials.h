#pragma once

#include "Tessel/Modules/Advertisement/Ads.h"
#include "game/presentation/Presentation.h"

namespace Canasta
{

/// Hands the game's moments to advertising. While that has not started, the game goes on at once.
class GameInterstitials final : public IInterstitials
{
public:
    void Show(Tessel::InterstitialShowEvent moment, Engine::Action onClose) override
    {
        if (Tessel::InterstitialAd* interstitial = Tessel::Ads::Interstitial())
            interstitial->Show(moment, std::move(onClose));
        else
            Engine::InvokeIfSet(onClose);
    }
};

inline void ConnectInterstitials(const Engine::Runtime& runtime)
{
    Presentation::Connect<IInterstitials>(Engine::PerRun<GameInterstitials>(), runtime);
}

} // namespace Canasta
