// One ad object of the AdMob plug-in each. They raise their events on the plug-in's thread, and stay alive while they
// do. One that was given no unit id has no Android object, and answers for it: nothing, false, 0, or "closed".
#pragma once

#include "Tessel/Modules/Advertisement/mediation/AdClients.h"
#include "platform/android/AndroidObject.h"

#include <atomic>
#include <memory>

namespace Tessel
{

using ITsAdEvents = IAdClientCallbacks;

// The common part of every ad: it holds the Android object, forwards calls to it and raises what
// it reports. A client is made in a shared pointer, then given its unit id by `Create`; until then
// its calls have no object to reach.
class ATsAdmobClient : public ITsAdEvents, public std::enable_shared_from_this<ATsAdmobClient>
{
public:
    virtual ~ATsAdmobClient() = default;

    void Create(const std::string& adUnitId);
    void Load() const { Call("Load"); }
    virtual void Show() = 0;
    /// What the plug-in says after this is logged, but raises nothing.
    void Destroy();
    std::string GetMediationAdapterClassName() const { return Call<std::string>("GetMediationAdapterClassName"); }

protected:
    // The pointers are not owned. The subclasses here pass string literals, which live as long as
    // the program.
    struct Names
    {
        // Fills the warning about a missing unit id, as in "Could not create Banner: null
        // adUnitId".
        const char* kind;
        // Begins the log line of each callback, as in "Ads Interstitial: onAdClosed Callback".
        const char* inLog;
        // Follows `AdmobPackage` to name the Java interface that the proxy implements.
        const char* callbackInterface;
    };

    explicit ATsAdmobClient(Names names) : _names(names) {}

    // Called from `Create` and not from the constructor, where the subclass's override could not
    // yet be reached.
    virtual Platform::AndroidRef NewAdObject(const std::string& adUnitId,
                                             const Platform::AndroidRef& callbacks) const = 0;
    bool HasAdObject() const { return _adObject != nullptr; }
    // Reports a close that the plug-in never sent, on the caller's thread and under the same rule
    // after `Destroy`.
    void OnAdClosedCallback();

    // `Result()` is valid for void too, so one expression serves calls with and without an answer:
    // no object gives 0 for a float and an empty text for a string.
    template <class Result = void, class... Args>
    Result Call(const std::string& method, const Args&... args) const
    {
        return _adObject ? _adObject->Call<Result>(method, args...) : Result();
    }

private:
    Platform::AndroidRef NewProxy();
    template <class... Args>
    void Report(const std::string& line, Engine::Event<Args...> ITsAdEvents::*event, const Args&... args);

    Names _names;
    // Null until `Create` gets a unit id that is not empty. `Destroy` leaves it set.
    Platform::AndroidRef _adObject;
    // Atomic because the caller of `Destroy` writes it while the plug-in's thread reads it in
    // `Report`.
    std::atomic<bool> _destroyed = false;
};

/// Positions are in pixels from the top left of the screen.
class ATsAdmobBannerClient : public ATsAdmobClient
{
public:
    void PutOnBottom() const { Call("SetPositionBottom"); }
    void PutOnTop() const { Call("SetPositionTop"); }
    void SetPosition(int x, int y) const { Call("SetPosition", x, y); }
    void Show() override { Call("Show"); }
    void Show(int x, int y) const { Call("Show", x, y); }
    void Hide() const { Call("Hide"); }
    float GetHeightInPixels() const { return Call<float>("GetHeightInPixels"); }
    float GetWidthInPixels() const { return Call<float>("GetWidthInPixels"); }

protected:
    ATsAdmobBannerClient(const char* className, bool registerAsActivityLifecycleCallbacks);

private:
    Platform::AndroidRef NewAdObject(const std::string& adUnitId, const Platform::AndroidRef& callbacks) const override;

    const char* _className;
    // Passed on to the Java `Initialize` unchanged: true for the footer, false for the mrec.
    bool _registerAsActivityLifecycleCallbacks;
};

struct TsAdmobFooterClient final : ATsAdmobBannerClient
{
    TsAdmobFooterClient() : ATsAdmobBannerClient("TsAdmobFooter", true) {}
};

struct TsAdmobMrecClient final : ATsAdmobBannerClient
{
    TsAdmobMrecClient() : ATsAdmobBannerClient("TsAdmobMrec", false) {}
};

class ATsAdmobFullscreenClient : public ATsAdmobClient
{
public:
    // False means either that the ad is not loaded or that there is no ad object.
    bool IsLoaded() const { return Call<bool>("IsLoaded"); }
    // Without an ad object no close would ever come from the plug-in, and whoever waits for one
    // would be stuck. The event is therefore raised here, before `Show` returns.
    void Show() override { HasAdObject() ? Call("Show") : OnAdClosedCallback(); }

protected:
    ATsAdmobFullscreenClient(const char* className, Names names) : ATsAdmobClient(names), _className(className) {}

private:
    Platform::AndroidRef NewAdObject(const std::string& adUnitId, const Platform::AndroidRef& callbacks) const override;

    const char* _className;
};

struct TsAdmobInterstitialClient final : ATsAdmobFullscreenClient
{
    TsAdmobInterstitialClient()
        : ATsAdmobFullscreenClient("TsAdmobInterstitial", {"Interstitial", "Ads Interstitial", "ITsAdCallback"})
    {
    }
};

// Names a callback interface of its own, while the handlers defined on the proxy are the same for
// all kinds.
struct TsAdmobRewardedClient final : ATsAdmobFullscreenClient
{
    TsAdmobRewardedClient()
        : ATsAdmobFullscreenClient("TsAdmobRewarded", {"Rewarded", "Ads Rewarded", "ITsRewardAdCallback"})
    {
    }
};

} // namespace Tessel
