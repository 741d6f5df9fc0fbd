/*
 * Calls the plug-in's Java classes and takes their answers through a proxy. `Initialize` builds
 * that proxy, and its handlers share a `Callbacks` with the object, where they look up the latest
 * action. `OpenAdInspector` only stores its action and opens the inspector, so a failure is
 * reported only through a proxy that an earlier `Initialize` handed over. The class in `Bridge`
 * adds a remembered status and the step to the main thread.
 */
#include "Tessel/Modules/Advertisement/admob/AdmobMediationBridge.h"

#include "Tessel/threading/ThreadManager.h"
#include "platform/android/AndroidBridge.h"

#include <atomic>
#include <mutex>

namespace Tessel
{
namespace
{

using Platform::Android;

// The name is appended to the package as it is, which is why `AdmobPackage` ends in a dot.
Platform::AndroidObject& PluginClass(const std::string& name = "TsAdmobMediation")
{
    return Android().Class(std::string(AdmobPackage) + name);
}

} // namespace

// Owned by the mediation and by the proxy's handlers together, so a late answer still finds it.
// The mutex guards the two actions; the flag is atomic and needs no lock.
struct TsAdmobMediation::Callbacks
{
    std::atomic<bool> isInitialized = false;
    std::mutex mutex;
    Engine::Action onInitialized;
    std::function<void(const std::string&)> onInspectorFailed;

    // Returns a copy made under the lock, so the caller runs the action with the lock released. An
    // action that called `OpenAdInspector` while it was held would block on the same mutex in
    // `Store`.
    template <class Action>
    Action Latest(Action Callbacks::*action)
    {
        const std::scoped_lock lock(mutex);
        return this->*action;
    }

    template <class Action>
    void Store(Action Callbacks::*action, Action value)
    {
        const std::scoped_lock lock(mutex);
        this->*action = std::move(value);
    }
};

TsAdmobMediation::TsAdmobMediation() : _callbacks(std::make_shared<Callbacks>()) {}

bool TsAdmobMediation::IsInitialized() const
{
    return _callbacks->isInitialized;
}

std::string TsAdmobMediation::Version() const
{
    return PluginClass().Call<std::string>("AdmobSDKVersion");
}

// Android counts density against 160 dpi: a 480 dpi screen answers 3, so 50 dp take 150 pixels.
float TsAdmobMediation::DeviceDensity() const
{
    const auto resources = Android().CurrentActivity()->Call<Platform::AndroidRef>("getResources");
    return resources->Call<Platform::AndroidRef>("getDisplayMetrics")->GetField<float>("density");
}

std::string TsAdmobMediation::AdaptersStatus()
{
    return PluginClass().Call<std::string>("AdaptersStatus");
}

void TsAdmobMediation::Initialize(bool isInOptInCountry, bool isConsentGiven, Engine::Action onInitialized)
{
    // Cleared before the Java call, because the answer comes on another thread and could arrive at
    // once; clearing it later might wipe out that answer.
    _callbacks->isInitialized = false;
    _callbacks->Store(&Callbacks::onInitialized, std::move(onInitialized));

    const Platform::AndroidRef proxy = Platform::MakeProxy(std::string(AdmobPackage) + "ITsMediationCallbacks");
    proxy->Define("OnMediationInitialized", [callbacks = _callbacks] {
        // Set before the action runs, so an action that asks `IsInitialized` hears true.
        callbacks->isInitialized = true;
        Engine::InvokeIfSet(callbacks->Latest(&Callbacks::onInitialized));
    });
    proxy->Define("onAdInspectorFailedToOpen", [callbacks = _callbacks](const std::string& error) {
        Engine::InvokeIfSet(callbacks->Latest(&Callbacks::onInspectorFailed), error);
    });
    PluginClass().Call("Initialize", Android().CurrentActivity(), isInOptInCountry, isConsentGiven, proxy);
}

void TsAdmobMediation::UpdateConsentStatus(bool isInOptInCountry, bool isConsentGiven)
{
    PluginClass("AdmobMediationConsentUtil")
        .Call("updateConsent", Android().CurrentActivity(), isInOptInCountry, isConsentGiven);
}

void TsAdmobMediation::EnableTestMode(bool enabled)
{
    PluginClass().Call("EnableTestMode", enabled);
}

void TsAdmobMediation::OpenAdInspector(std::function<void(const std::string&)> onAdInspectorFailedToOpen)
{
    // Stored first, so that a failure during the call below already finds the new action.
    _callbacks->Store(&Callbacks::onInspectorFailed, std::move(onAdInspectorFailedToOpen));
    PluginClass().Call("openAdInspector", Android().CurrentActivity());
}

std::string TsAdmobMediation::ImplementationVersion() const
{
    return PluginClass().Call<std::string>("ImplementationVersion");
}

void TsAdmobMediation::InitializeAmazonAps(const std::string& appId, const std::string& footerSlot,
                                           const std::string& interstitialSlot, bool isPhone,
                                           const std::string& contentURL, bool isTestMode)
{
    PluginClass().Call("InitializeAmazonAPS", Android().CurrentActivity(), appId, footerSlot, interstitialSlot, isPhone,
                       contentURL, isTestMode);
}

std::string Bridge::AdmobMediation::AdaptersStatus()
{
    // An empty status is not kept, and the plug-in is asked again next time. The first one with
    // text stays from then on.
    if (_adaptersStatus.empty())
        _adaptersStatus = TsAdmobMediation::AdaptersStatus();
    return _adaptersStatus;
}

void Bridge::AdmobMediation::OpenAdInspector(std::function<void(const std::string&)> onAdInspectorFailedToOpen)
{
    // The base is named outright, as a plain call would come back to this override. The wrapper
    // runs on the plug-in's thread and does nothing there but post.
    TsAdmobMediation::OpenAdInspector([action = std::move(onAdInspectorFailedToOpen)](const std::string& error) {
        ActionExtensions::InvokeOnMainThread(action, error);
    });
}

} // namespace Tessel
