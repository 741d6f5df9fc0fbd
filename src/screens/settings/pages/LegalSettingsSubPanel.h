#pragma once

#include "screens/settings/SettingsSubPanel.h"
#include "screens/settings/rows/ZtToggleSwitch.h"

namespace Canasta
{

/// The privacy policy, the terms, and whichever way to change the ads consent the player's country has.
class LegalSettingsSubPanel final : public SettingsSubPanel
{
    Q_OBJECT
    Q_PROPERTY(bool hasConsentForm MEMBER _consentButtonVisual NOTIFY changed)
    Q_PROPERTY(bool hasTargetedAds MEMBER _targetedAdsVisual NOTIFY changed)
    Q_PROPERTY(QObject* toggle READ GetToggle CONSTANT)

public:
    LegalSettingsSubPanel() : SettingsSubPanel("LegalPage.qml") { _toggle.UseGameColors(); }

    QObject* GetToggle() { return &_toggle; }

    /// The switch only moves once the consent has changed.
    Q_INVOKABLE void changeTargetedAds() const;
    Q_INVOKABLE void showConsentForm() const;
    Q_INVOKABLE void openPrivacy() const;
    Q_INVOKABLE void openTerms() const;

protected:
    void Setup() override;

private:
    ZtToggleSwitch _toggle;
    bool _consentButtonVisual = false;
    bool _targetedAdsVisual = false;
};

} // namespace Canasta
