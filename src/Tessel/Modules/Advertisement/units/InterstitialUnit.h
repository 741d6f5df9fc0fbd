/*
 * Declares the interstitial form of a full-screen unit: Show takes a single close callback, and
 * the private overrides receive the ad's loading, opening and closing.
 */
#pragma once

#include "Tessel/Modules/Advertisement/units/AFullscreenUnit.h"

namespace Tessel
{

class InterstitialUnit final : public IInterstitialUnit, public AFullscreenUnit
{
public:
    using CtorData = FullscreenCtorData;

    static std::shared_ptr<InterstitialUnit> Create(const CtorData& data);
    /// Use Create.
    explicit InterstitialUnit(const CtorData& data);

    bool Show(Engine::Action onCloseInterstitial) override;

private:
    void HandleOnAdLoaded(const std::string& adapter) override;
    void HandleOnAdOpening() override;
    void HandleOnAdClosed() override;

    // Holds one callback, so it belongs to a single showing at a time.
    Engine::Action _onClose;
};

} // namespace Tessel
