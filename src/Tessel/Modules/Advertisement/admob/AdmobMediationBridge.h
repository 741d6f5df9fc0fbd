// The calls of the AdMob plug-in that concern no single ad.
#pragma once

#include "Tessel/patterns/Singletons.h"
#include "engine/core/Failure.h"

#include <functional>
#include <memory>
#include <string>

namespace Tessel
{

/// The Android package of the plug-in's classes.
inline const std::string_view AdmobPackage = "com.tovalo.android.admobmediation.";

class IMediation
{
public:
    virtual ~IMediation() = default;

    virtual bool IsInitialized() const = 0;
    virtual std::string Version() const = 0;
    /// Pixels to a dp.
    virtual float DeviceDensity() const = 0;
    virtual std::string AdaptersStatus() = 0;
    /// `onInitialized` runs on a thread of the plug-in.
    virtual void Initialize(bool isInOptInCountry, bool isConsentGiven, Engine::Action onInitialized) = 0;
    virtual void UpdateConsentStatus(bool isInOptInCountry, bool isConsentGiven) = 0;
    virtual void EnableTestMode(bool enabled) = 0;
    virtual void OpenAdInspector(std::function<void(const std::string&)> onAdInspectorFailedToOpen) = 0;
};

class IAdmobMediation : public IMediation
{
public:
    virtual std::string ImplementationVersion() const = 0;
    virtual void InitializeAmazonAps(const std::string& appId, const std::string& footerSlot,
                                     const std::string& interstitialSlot, bool isPhone, const std::string& contentURL,
                                     bool isTestMode) = 0;
};

/// The plug-in as it is: every answer comes on a thread of its own, to the latest action that was handed over.
class TsAdmobMediation : public IAdmobMediation
{
public:
    TsAdmobMediation();

    bool IsInitialized() const override;
    std::string Version() const override;
    float DeviceDensity() const override;
    std::string AdaptersStatus() override;
    void Initialize(bool isInOptInCountry, bool isConsentGiven, Engine::Action onInitialized) override;
    void UpdateConsentStatus(bool isInOptInCountry, bool isConsentGiven) override;
    void EnableTestMode(bool enabled) override;
    void OpenAdInspector(std::function<void(const std::string&)> onAdInspectorFailedToOpen) override;
    std::string ImplementationVersion() const override;
    void InitializeAmazonAps(const std::string& appId, const std::string& footerSlot,
                             const std::string& interstitialSlot, bool isPhone, const std::string& contentURL,
                             bool isTestMode) override;

private:
    struct Callbacks;
    std::shared_ptr<Callbacks> _callbacks;
};

namespace Bridge
{

/// The run's one way to the plug-in. It remembers the adapters' status, and brings the inspector's failure to the
/// main thread.
class AdmobMediation final : public TsAdmobMediation, public Singleton<AdmobMediation>
{
public:
    std::string AdaptersStatus() override;
    void OpenAdInspector(std::function<void(const std::string&)> onAdInspectorFailedToOpen) override;

private:
    std::string _adaptersStatus;
};

} // namespace Bridge
} // namespace Tessel
