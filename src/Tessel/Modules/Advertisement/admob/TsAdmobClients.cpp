/*
 * Builds the plug-in's ad objects and turns their Java callbacks into events. `Create` makes a
 * proxy and gives it to the subclass's `NewAdObject`, which knows the Java class and how to
 * construct it. Each callback then passes through `Report`, which logs it and raises the matching
 * event until `Destroy` is called.
 */
#include "Tessel/Modules/Advertisement/admob/TsAdmobClients.h"

#include "Tessel/Modules/Advertisement/admob/AdmobMediationBridge.h"
#include "Tessel/diagnostics/Debug.h"
#include "platform/android/AndroidBridge.h"

namespace Tessel
{

using Platform::Android;
using Platform::AndroidRef;

// Call it once a shared pointer owns the client. The proxy keeps a weak pointer, and without an
// owner it would drop every callback.
void ATsAdmobClient::Create(const std::string& adUnitId)
{
    if (adUnitId.empty())
        Debug::LogWarningFormat("Could not create {}: null adUnitId", _names.kind);
    else
        _adObject = NewAdObject(adUnitId, NewProxy());
}

void ATsAdmobClient::Destroy()
{
    // Set before the Java call, so a callback that the call itself sets off is logged but no
    // longer raised.
    _destroyed = true;
    Call("Destroy");
}

template <class... Args>
void ATsAdmobClient::Report(const std::string& line, Engine::Event<Args...> ITsAdEvents::*event, const Args&... args)
{
    Debug::Log(fmt::format("{}: {}", _names.inLog, line));
    if (!_destroyed)
        (this->*event).Raise(args...);
}

void ATsAdmobClient::OnAdClosedCallback()
{
    Report("onAdClosed Callback", &ITsAdEvents::OnAdClosed);
}

AndroidRef ATsAdmobClient::NewProxy()
{
    // A weak pointer, since the client holds the Android object that receives this proxy; a strong
    // one could close a ring and keep them all alive. While a report runs, `self` holds the
    // client.
    const auto report = [weak = weak_from_this()](const std::string& line, auto event, const auto&... args) {
        if (const auto self = weak.lock())
            self->Report(line, event, args...);
    };

    AndroidRef proxy = Platform::MakeProxy(std::string(AdmobPackage) + _names.callbackInterface);
    const auto define = [&](const char* method, const char* line, Engine::Event<> ITsAdEvents::*event) {
        // The handlers outlive this method, so they copy `report`, the event and the two pointers,
        // which point to string literals.
        proxy->Define(method, [=] { report(line, event); });
    };
    define("onAdLoaded", "onLoaded Callback", &ITsAdEvents::OnAdLoaded);
    define("onAdOpened", "onAdOpened Callback", &ITsAdEvents::OnAdOpening);
    define("onAdClosed", "onAdClosed Callback", &ITsAdEvents::OnAdClosed);
    define("onAdClicked", "onClicked Callback.", &ITsAdEvents::OnAdClicked);
    define("onAdImpressionRecorded", "onImpressionRecorded Callback.", &ITsAdEvents::OnAdImpressionRecorded);
    define("onUserEarnedReward", "onOnUserEarnedReward Callback", &ITsAdEvents::OnUserEarnedReward);
    proxy->Define("onAdFailedToLoad", [=](const std::string& reason) {
        report("onFailed Callback: " + reason, &ITsAdEvents::OnAdFailedToLoad, reason);
    });
    // The precision ends in the log. The event carries the value in millionths of the currency:
    // 2500 with USD is 0.0025 dollars.
    proxy->Define("onPaidEvent", [=](int precision, std::int64_t valueInMicros, const std::string& currencyCode) {
        report(fmt::format("onPaid Callback. Precision: {0}, valueInMicro: {1}, currencyCode: {2}", precision,
                           valueInMicros, currencyCode),
               &ITsAdEvents::OnPaidEvent, valueInMicros, currencyCode);
    });
    return proxy;
}

ATsAdmobBannerClient::ATsAdmobBannerClient(const char* className, bool registerAsActivityLifecycleCallbacks)
    : ATsAdmobClient({"Banner", "ATsAdmobBannerClient", "ITsAdCallback"}), _className(className),
      _registerAsActivityLifecycleCallbacks(registerAsActivityLifecycleCallbacks)
{
}

AndroidRef ATsAdmobBannerClient::NewAdObject(const std::string& adUnitId, const AndroidRef& callbacks) const
{
    AndroidRef banner = Android().New(std::string(AdmobPackage) + _className);
    // The banner is constructed empty and gets its activity, unit id and callbacks here, whereas a
    // full-screen ad takes them in its constructor.
    banner->Call("Initialize", Android().CurrentActivity(), adUnitId, callbacks, _registerAsActivityLifecycleCallbacks);
    return banner;
}

AndroidRef ATsAdmobFullscreenClient::NewAdObject(const std::string& adUnitId, const AndroidRef& callbacks) const
{
    return Android().New(std::string(AdmobPackage) + _className, Android().CurrentActivity(), adUnitId, callbacks);
}

} // namespace Tessel
