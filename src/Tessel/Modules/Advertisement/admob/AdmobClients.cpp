/*
 * Makes AdMob's ad clients, each a wrapper around one bridge object of the plug-in. A creator
 * builds the client in a shared pointer and calls `Create`, which makes the ad and then subscribes
 * to the bridge's events. Requests go straight down to the bridge after a breadcrumb. Events come
 * up through `Relay`, which leaves a breadcrumb and raises the client's own event on the main
 * thread.
 */
#include "Tessel/Modules/Advertisement/admob/AdmobClients.h"

#include "Tessel/Modules/Advertisement/admob/TsAdmobClients.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/threading/ThreadManager.h"

namespace Tessel::Admob
{
namespace
{

template <class Interface, class Bridge>
class AClient : public Interface, public std::enable_shared_from_this<AClient<Interface, Bridge>>
{
public:
    // Answered from the client's own copy, so it also works where the bridge has no Android
    // object.
    std::string AdUnitId() const override { return _adUnitId; }
    std::string GetMediationAdapterClassName() const override { return bridge->GetMediationAdapterClassName(); }

    // Needs a client that a shared pointer already owns: `Relay` takes a weak pointer to it, which
    // would be empty in a constructor and would silence every handler.
    void Create(const std::string& adUnitId)
    {
        // In a constructor `typeid` would name the class under construction; here it gives the
        // final one, such as `FooterClient`.
        _name = Engine::ShortTypeName(typeid(*this));
        _adUnitId = adUnitId;
        bridge->Create(adUnitId);

        using Events = IAdClientCallbacks;
        // A plain reference is enough: the text is made only while the handler holds the client,
        // and the client holds the bridge. A shared pointer stored in the bridge's own event would
        // keep the bridge alive for good.
        Relay(&Events::OnAdLoaded, [&from = *bridge] { return "Loaded " + from.GetMediationAdapterClassName(); });
        Relay(&Events::OnAdOpening, [] { return "Opening"; });
        Relay(&Events::OnAdFailedToLoad, [](const std::string& message) { return "FailedToLoad: " + message; });
        Relay(&Events::OnAdClosed, [] { return "Closed"; });
        Relay(&Events::OnUserEarnedReward, [] { return "EarnedReward"; });
        // The breadcrumb leaves out the amount and the currency, but both still travel on with the
        // event.
        Relay(&Events::OnPaidEvent, [](std::int64_t, const std::string&) { return "Paid"; });
        Relay(&Events::OnAdClicked, [] { return "Clicked"; });
        Relay(&Events::OnAdImpressionRecorded, [] { return "ImpressionRecorded"; });
    }

    void LoadAd() override
    {
        Breadcrumb("Load request");
        bridge->Load();
    }

    void Show() override
    {
        Breadcrumb("Show " + GetMediationAdapterClassName());
        bridge->Show();
    }

    void Destroy() override
    {
        Breadcrumb("Destroy");
        bridge->Destroy();
    }

protected:
    void Breadcrumb(const std::string& what) const { Debug::LogBreadcrumb(_name + " Ad " + what); }

    // Has to be a shared pointer, because the bridge's `Create` takes a weak pointer to itself for
    // its callbacks.
    const std::shared_ptr<Bridge> bridge = std::make_shared<Bridge>();

private:
    // The handler runs on the plug-in's thread. What it posts keeps the client alive, so a callback that came before
    // Destroy is still delivered after it.
    template <class... Args>
    void Relay(Engine::Event<Args...> IAdClientCallbacks::*event, auto describe)
    {
        ((*bridge).*event)
            .Subscribe(_subscriptions, [weak = this->weak_from_this(), event, describe](const Args&... args) {
                if (auto self = weak.lock())
                {
                    // Comes before the post, which moves `self` away. The breadcrumb is therefore
                    // written on the plug-in's thread, ahead of the event on the main one.
                    self->Breadcrumb(describe(args...));
                    ActionExtensions::InvokeOnMainThread(
                        [self = std::move(self), event](const Args&... values) { ((*self).*event).Raise(values...); },
                        args...);
                }
            });
    }

    Engine::Object _subscriptions;
    std::string _name;
    std::string _adUnitId;
};

template <class Bridge>
class ABannerClient : public AClient<IMrecClient, Bridge>
{
public:
    using AClient<IMrecClient, Bridge>::Show;

    void PutOnTop() override { this->bridge->PutOnTop(); }
    void PutOnBottom() override { this->bridge->PutOnBottom(); }
    void SetPosition(int x, int y) override { this->bridge->SetPosition(x, y); }
    float GetHeightInPixels() const override { return this->bridge->GetHeightInPixels(); }
    float GetWidthInPixels() const override { return this->bridge->GetWidthInPixels(); }

    // This overload would hide the `Show` without a position; the using-declaration above brings
    // that one back, and `FooterClient` calls it through this class.
    void Show(int x, int y) override
    {
        this->Breadcrumb("Show " + this->GetMediationAdapterClassName());
        this->bridge->Show(x, y);
    }

    void Hide() override
    {
        this->Breadcrumb("Hide");
        this->bridge->Hide();
    }
};

class FooterClient final : public ABannerClient<TsAdmobFooterClient>
{
public:
    void Show() override
    {
        Debug::Log("[NATIVE_ADMOB] : CALL THE ADMOB SHOW FUNC FOR BANNER");
        ABannerClient::Show();
    }

    void Hide() override
    {
        Debug::Log("[NATIVE_ADMOB] : CALL THE ADMOB HIDE FUNC FOR BANNER");
        ABannerClient::Hide();
    }
};

class MrecClient final : public ABannerClient<TsAdmobMrecClient>
{
};

class InterstitialClient final : public AClient<IInterstitialClient, TsAdmobInterstitialClient>
{
public:
    bool IsLoaded() const override { return bridge->IsLoaded(); }
};

class RewardedClient final : public AClient<IRewardedClient, TsAdmobRewardedClient>
{
public:
    bool IsLoaded() const override { return bridge->IsLoaded(); }
};

// The unused second parameter gives the four ordinary creators one signature. An empty unit id
// still yields a client, whose bridge then answers without an Android object.
template <class Client>
std::shared_ptr<Client> CreateNormal(const std::string& adUnitId, const std::string& /*amazonId*/)
{
    auto client = std::make_shared<Client>();
    client->Create(adUnitId);
    return client;
}

// Makes the same class as the ordinary rewarded creator; only the signature is shorter.
std::shared_ptr<RewardedClient> CreateFast(const std::string& adUnitId)
{
    return CreateNormal<RewardedClient>(adUnitId, "");
}

} // namespace

AdsFactory::FactoryData ClientCreators()
{
    return {.FooterClientFunc = CreateNormal<FooterClient>,
            .MrecClientFunc = CreateNormal<MrecClient>,
            .InterstitialClientFunc = CreateNormal<InterstitialClient>,
            .RewardedClientFunc = CreateNormal<RewardedClient>,
            .FastRewardedClientFunc = CreateFast};
}

} // namespace Tessel::Admob
