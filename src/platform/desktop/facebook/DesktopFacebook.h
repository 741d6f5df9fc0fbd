/*
 * Stands in for the Facebook SDK on the desktop, with a flag as its one piece of changing state,
 * set by the device's answer to Init.
 */
#pragma once

#include "platform/facebook/IFacebookSdk.h"

namespace Platform
{

class DesktopDevice;

/// App events go to the journal and nowhere else.
class DesktopFacebook final : public IFacebookSdk
{
public:
    static constexpr const char* Service = "Facebook";

    explicit DesktopFacebook(DesktopDevice& device) : _device(device) {}

    bool IsInitialized() const override { return _initialized; }
    void Init(const InitOptions& options, std::function<void()> onComplete) override;
    void ActivateApp() override;

    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const std::optional<FacebookParameters>& parameters) override;
    void LogPurchase(double amount, const std::string& currency, const FacebookParameters& parameters) override;

    void SetAutoLogAppEventsEnabled(bool enabled) override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;
    void SetAdvertiserIdCollectionEnabled(bool enabled) override;

private:
    // Held by reference, so the device has to outlive this object.
    DesktopDevice& _device;
    // False until the answer to Init comes. An Init that fails sets it back to false, even after
    // an earlier success.
    bool _initialized = false;
};

} // namespace Platform
