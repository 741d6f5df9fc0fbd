/*
 * Writes the game's Facebook calls down under one service name and lets the device decide how the
 * login library's start ends. Init is the only method with an answer to wait for: it sets the flag
 * that IsInitialized returns and then wakes the caller. The other methods hand their arguments to
 * TakeCall and keep nothing, so they work the same before and after Init.
 */
#include "platform/desktop/facebook/DesktopFacebook.h"

#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/SdkCalls.h"
#include "platform/facebook/FacebookJson.h"

namespace Platform
{

void DesktopFacebook::Init(const InitOptions& options, std::function<void()> onComplete)
{
    // The client token is a secret, so it stays out of the journal.
    RecordCall(Service, "Init", options.AppId, options.Cookie, options.Logging, options.Status, options.Xfbml,
               options.FrictionlessRequests, options.Locale);
    // The completion runs after a failure too, so a caller has to ask IsInitialized. The flag is
    // set first, so the completion already sees the new value. The answer holds this object by
    // pointer, which must outlive it.
    _device.Answer("Facebook.Init", AnswerThread::Main, [this, onComplete](bool succeeded) {
        _initialized = succeeded;
        Engine::InvokeIfSet(onComplete);
    });
}

void DesktopFacebook::ActivateApp()
{
    TakeCall(Service, "ActivateApp");
}

void DesktopFacebook::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                  const std::optional<FacebookParameters>& parameters)
{
    TakeCall(Service, "LogAppEvent", name, valueToSum, parameters);
}

void DesktopFacebook::LogPurchase(double amount, const std::string& currency, const FacebookParameters& parameters)
{
    TakeCall(Service, "LogPurchase", amount, currency, parameters);
}

void DesktopFacebook::SetAutoLogAppEventsEnabled(bool enabled)
{
    TakeCall(Service, "SetAutoLogAppEventsEnabled", enabled);
}

void DesktopFacebook::SetAdvertiserTrackingEnabled(bool enabled)
{
    TakeCall(Service, "SetAdvertiserTrackingEnabled", enabled);
}

void DesktopFacebook::SetAdvertiserIdCollectionEnabled(bool enabled)
{
    TakeCall(Service, "SetAdvertiserIdCollectionEnabled", enabled);
}

} // namespace Platform
