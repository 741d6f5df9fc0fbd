#pragma once

#include "Tessel/Modules/Advertisement/mediation/AMediation.h"

namespace Tessel::MaxSdk
{

/// The back end over AppLovin MAX, with Amazon as a source of pre-bids.
class MaxMediation final : public AMediation
{
public:
    static constexpr const char* TestModePrefsKey = "MaxTestMode";

    MaxMediation() : AMediation(TestModePrefsKey, Pacing::AfterEachNewUnit) {}

    bool IsInitialized() const override;
    std::string VersionString() const override;
    std::string ExtraVersionString() const override { return "Amazon APS v1.7.0"; }
    ITimerData TimerData() const override;
    /// The switch concerns Amazon's test ads only.
    void UpdateTestDeviceStatus() override;
    void OpenAdDebugger() override;
    void UpdateConsent() override;
    /// Does not wait for the SDK.
    Engine::Routine InitializeAsync() override;

private:
    AdsFactory::FactoryData OnSetup() override;
    void OnFooterReplaced() override;
    bool HasAmazon() const;
};

} // namespace Tessel::MaxSdk
