#pragma once

#include "Tessel/Modules/Advertisement/mediation/AMediation.h"

#include <atomic>

namespace Tessel::Admob
{

/// The back end over the AdMob plug-in. It alone has on-demand rewarded ads.
class AdmobMediation final : public AMediation
{
public:
    static constexpr const char* TestModePrefsKey = "AdmobTestMode";

    AdmobMediation() : AMediation(TestModePrefsKey, Pacing::AfterEveryKind) {}

    bool IsInitialized() const override { return *_isInitialized; }
    std::string VersionString() const override;
    std::string ExtraVersionString() const override;
    ITimerData TimerData() const override;
    void UpdateTestDeviceStatus() override;
    void OpenAdDebugger() override;
    void UpdateConsent() override;
    /// Waits for the plug-in without a limit.
    Engine::Routine InitializeAsync() override;

private:
    AdsFactory::FactoryData OnSetup() override;

    /// Shared with the plug-in's thread, which sets it.
    std::shared_ptr<std::atomic<bool>> _isInitialized = std::make_shared<std::atomic<bool>>(false);
};

} // namespace Tessel::Admob
