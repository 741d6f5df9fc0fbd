#pragma once

#include "Tessel/startup/TesselInitializer.h"
#include "qa/DebugMenuPage.h"

namespace Tessel
{

/// The start-up object and its modules.
class MainPage final : public DebugMenuPage
{
public:
    static constexpr int DebugPageOrder = 0;

    /// What the page needs of the consent to ads.
    struct AdsConsent
    {
        std::function<bool()> IsGiven;
        /// Runs the action whenever it is given or withdrawn, while the owner lives.
        std::function<void(const Engine::Object& owner, const Engine::Action&)> Follow;
    };

    explicit MainPage(AdsConsent consent) : _consent(std::move(consent)) {}

    std::string PageTitle() const override { return "Main"; }

    static std::string GetTesselStatus();
    static std::string GetTesselStatusWithModules();
    static std::string GetModuleInfo(const TesselInitializer::ModuleInfo& module);
    static std::string StatusToString(ModuleStatus status);

    void InitializeTessel();
    /// Makes the vendors' collection follow the consent: that of crash reports always, the others' when `updated`.
    void UpdateModuleStatus(bool updated) const;

protected:
    void Start() override;

private:
    AdsConsent _consent;
};

} // namespace Tessel
