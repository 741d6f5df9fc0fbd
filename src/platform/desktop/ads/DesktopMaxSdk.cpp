/*
 * Plays the MAX and Amazon ad SDKs on the desktop device. Calls on MAX that act on an ad are
 * recorded and then passed to a DesktopAd, which is made on first use and kept by format and ad
 * unit id. What happens to that ad comes back as a signal to the listener set in Ad, and Report
 * turns it into the callback of its format. MAX initialisation and the Amazon bid go through
 * DesktopDevice instead, whose answer decides between success and failure. InstallMaxAndAmazon
 * puts both objects behind their interfaces.
 */
#include "engine/qt/Convert.h"
#include "engine/routines/Routine.h"
#include "platform/Journal.h"
#include "platform/Sdk.h"
#include "platform/ads/IAmazonSdk.h"
#include "platform/ads/IMaxSdk.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/ads/DesktopAd.h"
#include "platform/desktop/ads/DesktopAdSdks.h"
#include "platform/desktop/ui/SystemUi.h"

namespace Platform
{
namespace
{

using Engine::EnumName;

class DesktopMaxSdk final : public IMaxSdk, private Engine::Object
{
public:
    std::string Version() const override { return "0.0.0-desktop"; }
    void SetSdkKey(const std::string& key) override { Record("SetSdkKey", key); }
    void SetCreativeDebuggerEnabled(bool enabled) override { Record("SetCreativeDebuggerEnabled", enabled); }
    void SetVerboseLogging(bool enabled) override { Record("SetVerboseLogging", enabled); }
    void SetHasUserConsent(bool given) override { Record("SetHasUserConsent", given); }
    void SetIsAgeRestrictedUser(bool restricted) override { Record("SetIsAgeRestrictedUser", restricted); }
    void SetDoNotSell(bool doNotSell) override { Record("SetDoNotSell", doNotSell); }
    bool IsInitialized() const override { return _isInitialized; }
    // The first request for a format makes its entry. References into a std::map stay valid as
    // other entries are added, so the returned one holds for the life of this object.
    MaxCallbacks& Callbacks(MaxAdFormat format) override { return _callbacks[format]; }
    // Asking about an unknown id makes an ad for it, as Ad adds what it does not find.
    bool IsReady(MaxAdFormat format, const std::string& adUnitId) override { return Ad(format, adUnitId).IsLoaded(); }
    float GetAdaptiveBannerHeight(float) const override { return DesktopAd::SizeOf(AdKind::Footer).y; }
    float GetScreenDensity() const override { return Engine::Screen().PixelsPerDp(); }

    void InitializeSdk() override
    {
        Record("InitializeSdk");
        // The flag changes when the answer arrives, not when the call returns, so IsInitialized
        // stays false in between. The handler keeps a bare this, so the object has to be alive by
        // then.
        DesktopDevice::Current().Answer("MAX.InitializeSdk", AnswerThread::Main,
                                        [this](bool succeeded) { _isInitialized = succeeded; });
    }

    void ShowMediationDebugger() override
    {
        Record("ShowMediationDebugger");
        SystemUi::ShowNotice("The desktop device has no mediation debugger.");
    }

    void SetLocalExtraParameter(MaxAdFormat format, const std::string& adUnitId, const std::string& key,
                                const std::string& value) override
    {
        // The value is recorded and goes no further: no ad is looked up or made here.
        Record("Set" + NameOf(format) + "LocalExtraParameter", adUnitId, key, value);
    }

    void Load(MaxAdFormat format, const std::string& adUnitId) override
    {
        Record("Load" + NameOf(format), adUnitId);
        Ad(format, adUnitId).Load();
    }

    void Show(MaxAdFormat format, const std::string& adUnitId) override
    {
        Record("Show" + NameOf(format), adUnitId);
        Ad(format, adUnitId).Show();
    }

    void Create(MaxAdFormat format, const std::string& adUnitId, MaxAdViewPosition position) override
    {
        Record("Create" + NameOf(format), adUnitId, position);
        // Two places are told apart: TopCenter is the top edge, and every other position gives
        // false.
        Ad(format, adUnitId).PlaceAtEdge(position == MaxAdViewPosition::TopCenter);
    }

    void UpdatePosition(MaxAdFormat format, const std::string& adUnitId, MaxAdViewPosition position) override
    {
        Record("Update" + NameOf(format) + "Position", adUnitId, position);
        Ad(format, adUnitId).PlaceAtEdge(position == MaxAdViewPosition::TopCenter);
    }

    void UpdateMRecPosition(const std::string& adUnitId, float x, float y) override
    {
        Record("UpdateMRecPosition", adUnitId, x, y);
        // The caller counts y from the top of the safe area, while the ad is placed on the whole
        // screen. With a safe area starting at 24, a request for (10, 100) becomes (10, 124); x is
        // not shifted.
        Ad(MaxAdFormat::MRec, adUnitId)
            .PlaceAt({x, y + static_cast<float>(Engine::ScreenToUi(Engine::Screen().safeArea).top())});
    }

    void SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color color) override
    {
        Record("SetBannerBackgroundColor", adUnitId, std::array{color.r, color.g, color.b, color.a});
    }

    void StartBannerAutoRefresh(const std::string& adUnitId) override
    {
        Record("StartBannerAutoRefresh", adUnitId);
        // One handle serves all banner ids, so a start for a second id ends the refresh of the
        // first.
        _autoRefresh.Stop();
        // The ad is looked up at each tick, because a reference kept from here could dangle once
        // Destroy has erased the entry. A banner that is not visible when its 30 seconds are up
        // skips that load.
        _autoRefresh = Engine::Every(*this, std::chrono::seconds(30), [this, adUnitId] {
            if (DesktopAd& ad = Ad(MaxAdFormat::Banner, adUnitId); ad.IsVisible())
                ad.Load();
        });
    }

    void StopAutoRefresh(MaxAdFormat format, const std::string& adUnitId) override
    {
        Record("Stop" + NameOf(format) + "AutoRefresh", adUnitId);
        // Banners alone have a timer. The id is not compared, so a stop for any banner id ends the
        // refresh that is running.
        if (format == MaxAdFormat::Banner)
            _autoRefresh.Stop();
    }

    void Hide(MaxAdFormat format, const std::string& adUnitId) override
    {
        Record("Hide" + NameOf(format), adUnitId);
        Ad(format, adUnitId).Hide();
    }

    void Destroy(MaxAdFormat format, const std::string& adUnitId) override
    {
        Record("Destroy" + NameOf(format), adUnitId);
        // The ad is told first, while the map still holds it; erasing drops that hold. A later
        // call with the same format and id starts with a new ad.
        Ad(format, adUnitId).Destroy();
        _ads.erase({format, adUnitId});
    }

private:
    static std::string NameOf(MaxAdFormat format)
    {
        // Call names follow from this: Banner gives "LoadBanner", but Rewarded gives
        // "LoadRewardedAd".
        return format == MaxAdFormat::Rewarded ? "RewardedAd" : EnumName(format);
    }
    static void Record(const std::string& call, const auto&... args) { RecordCall("MAX", call, args...); }

    // Finds the ad of this format and id, or makes it and wires its signals to Report.
    DesktopAd& Ad(MaxAdFormat format, const std::string& adUnitId)
    {
        // Indexed by the numeric value of MaxAdFormat, so the order has to match that enum. A
        // format beyond the fourth makes at() throw std::out_of_range.
        constexpr std::array Kinds{AdKind::Footer, AdKind::Rectangle, AdKind::Interstitial, AdKind::Rewarded};
        // A reference to the map's own slot: a missing key adds a null pointer, which the block
        // below fills in place.
        std::shared_ptr<DesktopAd>& ad = _ads[{format, adUnitId}];
        if (!ad)
        {
            ad = std::make_shared<DesktopAd>(Kinds.at(static_cast<std::size_t>(format)), "MAX");
            // The ad owns this listener, so it refers to itself by plain reference. A shared_ptr
            // captured here would form a cycle and keep the ad alive after Destroy.
            ad->Listener = [this, format, adUnitId, &self = *ad](AdSignal signal) {
                // The info is built afresh for each signal, so it carries the revenue of that
                // moment. Micros become whole units: 2500 is reported as 0.0025.
                Report(format,
                       {adUnitId, Engine::ToUpper(EnumName(format)), DesktopAdNetwork::NetworkName,
                        static_cast<double>(self.RevenueInMicros()) / 1e6},
                       signal);
            };
        }
        return *ad;
    }

    void Report(MaxAdFormat format, const MaxAdInfo& info, AdSignal signal)
    {
        const MaxCallbacks& callbacks = _callbacks[format];
        // Opened means two things: an ad that sits in the page has expanded, while a full-screen
        // one has been displayed.
        const bool isBanner = format == MaxAdFormat::Banner || format == MaxAdFormat::MRec;
        switch (signal)
        {
        case AdSignal::Loaded: return callbacks.OnAdLoaded.RaiseGuarded(info);
        case AdSignal::NoFill: return callbacks.OnAdLoadFailed.RaiseGuarded({DesktopAdNetwork::Current().NoFillText});
        case AdSignal::Opened: return (isBanner ? callbacks.OnAdExpanded : callbacks.OnAdDisplayed).RaiseGuarded();
        case AdSignal::DisplayFailed:
            return callbacks.OnAdDisplayFailed.RaiseGuarded({"The ad could not be displayed."});
        // Has no callback of its own here; revenue is reported by Paid.
        case AdSignal::Impression: return;
        case AdSignal::Paid: return callbacks.OnAdRevenuePaid.RaiseGuarded(info);
        case AdSignal::Clicked: return callbacks.OnAdClicked.RaiseGuarded();
        case AdSignal::RewardEarned: return callbacks.OnAdReceivedReward.RaiseGuarded();
        case AdSignal::Closed: return callbacks.OnAdHidden.RaiseGuarded();
        }
    }

    bool _isInitialized = false;
    std::map<MaxAdFormat, MaxCallbacks> _callbacks;
    // The format is part of the key, so one id used under two formats gives two separate ads.
    std::map<std::pair<MaxAdFormat, std::string>, std::shared_ptr<DesktopAd>> _ads;
    Engine::RoutineHandle _autoRefresh;
};

class DesktopAmazonSdk final : public IAmazonSdk
{
public:
    static constexpr const char* Service = "Amazon";

    void Initialize(const std::string& appId) override { RecordCall(Service, "Initialize", appId); }
    void EnableLogging(bool enabled) override { RecordCall(Service, "EnableLogging", enabled); }
    void EnableTesting(bool enabled) override { RecordCall(Service, "EnableTesting", enabled); }
    void SetAdNetworkInfo(AmazonAdNetwork network) override { RecordCall(Service, "SetAdNetworkInfo", network); }
    void SetConsentStatus(AmazonConsent status) override { RecordCall(Service, "SetConsentStatus", status); }

    void LoadAd(const AmazonRequest& request, const std::string& slotId, Answer onSuccess, Answer onFailure) override
    {
        RecordCall(Service, "LoadAd", request.kind, request.width, request.height, slotId);
        // Everything is captured by copy, as the answer may come after LoadAd has returned and its
        // references are gone.  A bid needs both a successful answer and a profile whose ads value
        // is "fill" when the answer arrives; either one missing ends in NO_FILL.
        DesktopDevice::Current().Answer("Amazon.LoadAd", AnswerThread::Main, [=](bool succeeded) {
            succeeded&& DesktopDevice::Current().GetProfile().ads == "fill" ? onSuccess("test-bid")
                                                                            : onFailure("NO_FILL");
        });
    }
};

} // namespace

void InstallMaxAndAmazon()
{
    InstallSdk<IMaxSdk>(std::make_shared<DesktopMaxSdk>());
    InstallSdk<IAmazonSdk>(std::make_shared<DesktopAmazonSdk>());
}

} // namespace Platform
