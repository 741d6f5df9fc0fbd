/*
 * Puts MAX behind the vendor-neutral clients for footer, MREC, interstitial and rewarded ads. A
 * client subscribes to the callbacks of its format while it is built, and passes them on as its
 * own events until Destroy ends the subscriptions. A load goes straight to MAX or first asks
 * Amazon for a bid, whose answer or error is attached to the ad unit before MAX loads. Full-screen
 * clients request their ad from the constructor. A client must be owned by a shared_ptr, because
 * its handlers call shared_from_this.
 */
#include "Tessel/Modules/Advertisement/max/MaxClients.h"

#include "Tessel/Modules/Analytics/Analytics.h"
#include "Tessel/Utilities/SafeArea/DeviceNotchUtility.h"
#include "Tessel/device/Native.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/threading/ThreadManager.h"
#include "platform/Sdk.h"
#include "platform/ads/IAmazonSdk.h"
#include "platform/ads/IMaxSdk.h"

namespace Tessel::MaxSdk
{
namespace
{

using namespace Platform;

constexpr double DollarsToMicroDollars = 1'000'000;
constexpr Engine::Color BackgroundColor{0, 0, 0, 0.01f};

IMaxSdk& Max()
{
    return Sdk<IMaxSdk>();
}

/// How one kind of client differs from the others. The breadcrumbs keep the wording that crash reports are searched
/// for.
struct Kind
{
    // The texts are literals, so the copy of a Kind that LoadAd hands to Amazon's callbacks stays
    // valid without the client.
    const char* name;
    MaxAdFormat format;
    AmazonRequest preBid;
    const char* loadRequested;
    const char* loadFailed;

    bool IsFullscreen() const { return format == MaxAdFormat::Interstitial || format == MaxAdFormat::Rewarded; }
    // The inner brackets build a std::string first; name + " Ad " would add two pointers and not
    // compile. The footer's "Hide" is logged as "FooterClient Ad Hide".
    void Breadcrumb(const std::string& what) const { Debug::LogBreadcrumb(name + (" Ad " + what)); }

    void LoadFromMax(const std::string& adUnitId) const
    {
        Breadcrumb(loadRequested);
        Max().Load(format, adUnitId);
    }
};

constexpr Kind Footer{
    "FooterClient", MaxAdFormat::Banner, {AmazonRequest::APSBannerAdRequest, 320, 50}, "Load Request", "LoadFailed: "};
constexpr Kind Mrec{
    "MrecClient", MaxAdFormat::MRec, {AmazonRequest::APSBannerAdRequest, 320, 250}, "Load Request", "FailedToLoad: "};
constexpr Kind Interstitial{"InterstitialClient",
                            MaxAdFormat::Interstitial,
                            {AmazonRequest::APSInterstitialAdRequest},
                            "Load Request",
                            "Load Failed: "};
constexpr Kind Rewarded{"RewardedClient",
                        MaxAdFormat::Rewarded,
                        {AmazonRequest::APSVideoAdRequest, 320, 480},
                        "Load request",
                        "Load Failed: "};

template <class Interface>
class AClient : public Interface, public std::enable_shared_from_this<AClient<Interface>>
{
public:
    std::string AdUnitId() const override { return adUnitId; }
    std::string GetMediationAdapterClassName() const override { return _adapterName; }
    // The handlers do not compare ad unit ids, so a replaced client that is not destroyed would go
    // on reacting to its successor's ads.
    void Destroy() override { _subscriptions.reset(); }

    // A banner gets a fresh bid for every load, a full-screen client for its first only.
    void LoadAd() override
    {
        // The exchange returns the old flag and sets it: a full-screen client's first call gets
        // false and may ask Amazon, its second gets true and goes straight to MAX. For a banner
        // the && stops early and the flag stays false.
        const bool hasHadItsBid = kind.IsFullscreen() && std::exchange(_hasPreBid, true);
        if (_amazonId.empty() || Native::IsEditor() || hasHadItsBid)
            return kind.LoadFromMax(adUnitId);

        // The answer may come when this client is gone, so it carries what it needs.
        const auto loadWith = [kind = kind, id = adUnitId](const char* key) {
            // Both answers end in a load, so a failed bid does not cost the ad. The parameter is
            // set first, for the load to carry it.
            return [=](const std::string& value) {
                Max().SetLocalExtraParameter(kind.format, id, key, value);
                kind.LoadFromMax(id);
            };
        };
        Sdk<IAmazonSdk>().LoadAd(kind.preBid, _amazonId, loadWith("amazon_ad_response"), loadWith("amazon_ad_error"));
    }

    void Show() override
    {
        kind.Breadcrumb("Show " + _adapterName);
        Max().Show(kind.format, adUnitId);
    }

protected:
    AClient(const Kind& kind, std::string adUnitId, std::string amazonId)
        : kind(kind), adUnitId(std::move(adUnitId)), _amazonId(std::move(amazonId))
    {
        MaxCallbacks& sdk = Max().Callbacks(kind.format);
        Hear(sdk.OnAdLoaded, [this](const MaxAdInfo& ad) { HandleLoaded(ad); });
        Hear(sdk.OnAdLoadFailed, [this](const MaxErrorInfo& error) {
            this->kind.Breadcrumb(this->kind.loadFailed + error.AdLoadFailureInfo);
            this->OnAdFailedToLoad.Raise(error.AdLoadFailureInfo);
        });
        Hear(sdk.OnAdRevenuePaid, [this](const MaxAdInfo& ad) { HandleRevenue(ad); });
        Relay(sdk.OnAdClicked, "Clicked", this->OnAdClicked);
    }

    // A close makes the unit drop this client, which must last until the handler returns.
    template <class... Args>
    void Hear(Engine::Event<Args...>& callback, auto handler)
    {
        callback.Subscribe(*_subscriptions, [this, handler](const Args&... args) {
            // Throws std::bad_weak_ptr while no shared_ptr owns the client, so callbacks can be
            // handled only after make_shared has finished.
            const auto self = this->shared_from_this();
            handler(args...);
        });
    }

    void Relay(Engine::Event<>& callback, const char* breadcrumb, const Engine::Event<>& event)
    {
        Hear(callback, [this, breadcrumb, &event] {
            kind.Breadcrumb(breadcrumb);
            event.Raise();
        });
    }

    const Kind& kind;
    const std::string adUnitId;

private:
    void HandleLoaded(const MaxAdInfo& ad)
    {
        // Stored before the event is raised, so that a listener asking for the adapter name gets
        // the network of this ad.
        _adapterName = ad.NetworkName;
        kind.Breadcrumb("Loaded " + _adapterName);
        this->OnAdLoaded.Raise();
        // A banner's impression counts from the load; a full-screen client reports it when MAX
        // displays the ad.
        if (!kind.IsFullscreen())
            this->OnAdImpressionRecorded.Raise();
    }

    // A full-screen client may be replaced before the posted event runs, and the revenue still belongs to its unit.
    void HandleRevenue(const MaxAdInfo& ad)
    {
        kind.Breadcrumb("Paid");
        // Dollars become whole micros: 0.0125 gives 12500. The cast drops what is left of a micro,
        // so 0.0000015 gives 1.
        const auto micros = static_cast<std::int64_t>(ad.Revenue * DollarsToMicroDollars);
        if (kind.IsFullscreen())
            ActionExtensions::InvokeOnMainThread(
                [self = this->shared_from_this(), micros] { self->OnPaidEvent.Raise(micros, "USD"); });
        else
            this->OnPaidEvent.Raise(micros, "USD");
        Analytics::SendAdImpression("AppLovin", ad.NetworkName, ad.AdUnitIdentifier, ad.AdFormat, ad.Revenue, "USD");
    }

    std::string _amazonId;
    std::string _adapterName;
    bool _hasPreBid = false;
    // Owns what Hear subscribes. It is optional so that Destroy can end the subscriptions while
    // the client lives on; Hear dereferences it and must not be called after that.
    std::optional<Engine::Object> _subscriptions{std::in_place};
};

template <class Interface>
class ABannerClient : public AClient<Interface>
{
public:
    void PutOnTop() override { Max().UpdatePosition(this->kind.format, this->adUnitId, MaxAdViewPosition::TopCenter); }
    void PutOnBottom() override
    {
        Max().UpdatePosition(this->kind.format, this->adUnitId, MaxAdViewPosition::BottomCenter);
    }

    void Hide() override
    {
        this->kind.Breadcrumb("Hide");
        Max().Hide(this->kind.format, this->adUnitId);
    }

    void Destroy() override
    {
        Max().Destroy(this->kind.format, this->adUnitId);
        AClient<Interface>::Destroy();
    }

protected:
    ABannerClient(const Kind& kind, const std::string& adUnitId, const std::string& amazonId)
        : AClient<Interface>(kind, adUnitId, amazonId)
    {
        this->Relay(Max().Callbacks(kind.format).OnAdExpanded, "Expanded", this->OnAdOpening);
        // MAX's own refresh starts switched off. MaxMediation::OnFooterReplaced turns it on again
        // for a footer without a refresh timer, and must therefore run after this constructor.
        Max().StopAutoRefresh(kind.format, adUnitId);
        Max().Create(kind.format, adUnitId, MaxAdViewPosition::BottomCenter);
        Max().SetBannerBackgroundColor(adUnitId, BackgroundColor);
    }
};

class FooterClient final : public ABannerClient<IFooterClient>
{
public:
    FooterClient(const std::string& adUnitId, const std::string& amazonId) : ABannerClient(Footer, adUnitId, amazonId)
    {
    }

    float GetHeightInPixels() const override { return Native::ConvertDpToPixels(Max().GetAdaptiveBannerHeight(-1)); }
    float GetWidthInPixels() const override { return Engine::Screen().Size().x; }

    void Destroy() override
    {
        kind.Breadcrumb("Destroy");
        ABannerClient::Destroy();
    }
};

class MrecClient final : public ABannerClient<IMrecClient>
{
public:
    MrecClient(const std::string& adUnitId, const std::string& amazonId) : ABannerClient(Mrec, adUnitId, amazonId) {}

    using ABannerClient::Show;

    float GetHeightInPixels() const override { return Max().GetScreenDensity() * MrecUnit::MrecHeight; }
    float GetWidthInPixels() const override { return Max().GetScreenDensity() * MrecUnit::MrecWidth; }

    // The position comes first, so the ad does not appear at its old place. This overload would
    // hide the plain Show() without the using-declaration above.
    void Show(int x, int y) override
    {
        SetPosition(x, y);
        Show();
    }

    // MAX measures in dp, from below the cut-out.
    void SetPosition(int x, int y) override
    {
        // The cut-out is taken off in pixels, before the conversion. At 3 pixels per dp and a
        // cut-out of 90 pixels, the point (60, 300) becomes 20 and (300 - 90) / 3 = 70 dp.
        Max().UpdateMRecPosition(
            adUnitId, Native::ConvertPixelsToDp(static_cast<float>(x)),
            Native::ConvertPixelsToDp(static_cast<float>(y) - DeviceNotchUtility::TopNotchHeight()));
    }
};

class AFullscreenClient : public AClient<IFullscreenClient>
{
public:
    // MAX is asked by ad unit id and nothing is remembered here, so the answer belongs to the unit
    // and not to this object.
    bool IsLoaded() const override { return Max().IsReady(kind.format, adUnitId); }

protected:
    AFullscreenClient(const Kind& kind, const std::string& adUnitId, const std::string& amazonId)
        : AClient(kind, adUnitId, amazonId)
    {
        MaxCallbacks& sdk = Max().Callbacks(kind.format);
        Hear(sdk.OnAdDisplayed, [this] {
            this->kind.Breadcrumb("Displayed");
            OnAdOpening.Raise();
            OnAdImpressionRecorded.Raise();
        });
        Relay(sdk.OnAdHidden, "Hidden", OnAdClosed);
        Relay(sdk.OnAdReceivedReward, "Reward Received", OnUserEarnedReward);
        // For the game an ad that fails to show is as good as closed.
        Hear(sdk.OnAdDisplayFailed, [this](const MaxErrorInfo& error) {
            // Comparing addresses works because kind refers to the constant itself. With a copy of
            // Rewarded the test would fail, and the breadcrumb would lose the reason.
            this->kind.Breadcrumb(&this->kind == &Rewarded ? "Failed to display " + error.AdLoadFailureInfo
                                                           : "Display Failed");
            OnAdClosed.Raise();
        });
        // Comes last, so that the handlers are subscribed before an answer can arrive. LoadAd
        // itself does without shared_from_this, which would throw during construction.
        LoadAd();
    }
};

struct InterstitialClient final : AFullscreenClient
{
    InterstitialClient(const std::string& adUnitId, const std::string& amazonId)
        : AFullscreenClient(Interstitial, adUnitId, amazonId)
    {
    }
};

struct RewardedClient final : AFullscreenClient
{
    RewardedClient(const std::string& adUnitId, const std::string& amazonId)
        : AFullscreenClient(Rewarded, adUnitId, amazonId)
    {
    }
};

template <class Client>
std::shared_ptr<Client> Create(const std::string& adUnitId, const std::string& amazonId)
{
    return std::make_shared<Client>(adUnitId, amazonId);
}

} // namespace

AdsFactory::FactoryData ClientCreators()
{
    // These are only the functions; no client is built until one is called, with the ad unit id
    // first and the Amazon slot second.
    return {.FooterClientFunc = Create<FooterClient>,
            .MrecClientFunc = Create<MrecClient>,
            .InterstitialClientFunc = Create<InterstitialClient>,
            .RewardedClientFunc = Create<RewardedClient>};
}

} // namespace Tessel::MaxSdk
