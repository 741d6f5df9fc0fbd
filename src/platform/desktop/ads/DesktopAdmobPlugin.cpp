/*
 * Defines the AdMob plug-in's classes on the Android bridge, with each ad object a shell around a
 * DesktopAd. Calls go from the bridge object straight to the ad, and the ad's signals come back as
 * the plug-in's named callbacks, posted to the plug-in thread. The consent that the app tells is
 * kept for the run and is looked up at each load, where the journal records it. Each ad class is
 * defined with a constructor that makes a new ad, so objects of one class share no ad.
 */
#include "engine/Runtime.h"
#include "platform/Journal.h"
#include "platform/android/AndroidBridge.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/ads/DesktopAd.h"
#include "platform/desktop/ads/DesktopAdSdks.h"
#include "platform/desktop/consent/DesktopConsentPlugin.h"

namespace Platform
{
namespace
{

constexpr std::string_view Package = "com.tovalo.android.admobmediation.";
constexpr int PreciseValue = 3;

// The arguments are captured by copy, because the call is made later on another thread. The
// method's name is copied only as a pointer, so it must be a literal or live as long as one.
template <class... Args>
void CallBack(const AndroidRef& listener, const char* method, Args... args)
{
    DesktopDevice::Current().Later(AnswerThread::Plugin, [=] { listener->Call(method, args...); });
}

void Connect(DesktopAd& ad, const AndroidRef& listener)
{
    // The ad is held by reference because it owns this listener: a shared pointer here would make
    // the ad keep itself alive until Destroy.
    ad.Listener = [&ad, listener](AdSignal signal) {
        const DesktopAdNetwork& network = DesktopAdNetwork::Current();
        switch (signal)
        {
        case AdSignal::Loaded: return CallBack(listener, "onAdLoaded");
        case AdSignal::NoFill: return CallBack(listener, "onAdFailedToLoad", network.NoFillText);
        case AdSignal::Opened: return CallBack(listener, "onAdOpened");
        case AdSignal::Impression: return CallBack(listener, "onAdImpressionRecorded");
        case AdSignal::Paid:
            // The revenue is worked out here, while the signal is emitted, so that only finished
            // values cross to the plug-in thread.
            return CallBack(listener, "onPaidEvent", PreciseValue, ad.RevenueInMicros(), network.Currency);
        case AdSignal::Clicked: return CallBack(listener, "onAdClicked");
        case AdSignal::RewardEarned: return CallBack(listener, "onUserEarnedReward");
        // An ad that could not open is reported just as one that was closed, so whoever waits for
        // the end of a show hears of it either way.
        case AdSignal::DisplayFailed:
        case AdSignal::Closed: return CallBack(listener, "onAdClosed");
        }
    };
}

// The consent that the app last told the plug-in, at its start or since.
struct ToldConsent
{
    // Until the app has said anything, consent counts as refused.
    bool IsGiven = false;
};

// As the vendor's SDK does for each request: the consent form's record where it has a say, and the app's word
// elsewhere.
bool AllowsPersonalisedAds()
{
    // A recorded refusal wins over a consent that the app told; only where there is no recorded
    // answer does the app's word count.
    return RecordedPersonalisedAdsAnswer().value_or(Engine::PerRun<ToldConsent>().IsGiven);
}

// The methods that banners and fullscreen ads have in common. The closures share ownership of the
// ad, so it lives at least as long as they do. The class name must begin with Package, whose
// length is cut off for the journal: the footer is recorded as TsAdmobFooter.
AndroidRef NewAdObject(const std::string& className, const std::shared_ptr<DesktopAd>& ad)
{
    auto object = std::make_shared<AndroidObject>(className);
    object
        ->Define("Load",
                 [ad, name = className.substr(Package.size())] {
                     // Asked anew at each load, so a change of consent takes effect with the next
                     // request.
                     RecordCall("AdMob", "AdRequest", name, Engine::Json{{"personalised", AllowsPersonalisedAds()}});
                     ad->Load();
                 })
        .Define("Destroy", [ad] { ad->Destroy(); })
        .Define("GetMediationAdapterClassName", [] { return DesktopAdNetwork::AdapterClassName; });
    return object;
}

void DefineBanner(const std::string& name, AdKind kind)
{
    const std::string className = std::string(Package) + name;
    Android().DefineClass(className).Define(AndroidBridge::Constructor, [=] {
        const auto ad = std::make_shared<DesktopAd>(kind, "AdMob");
        const float density = Engine::Screen().PixelsPerDp();
        // Positions arrive in pixels and the ad takes dp: at a density of 2.5, a corner at 100,
        // 250 becomes 40, 100. The sizes below go the other way, so a rectangle of 300 by 250 dp
        // is told as 750 by 625 pixels.
        const auto place = [=](float x, float y) { ad->PlaceAt(Engine::Vec2{x, y} / density); };

        AndroidRef object = NewAdObject(className, ad);
        // A banner gets its listener only with Initialize; until then its signals reach nobody.
        object
            ->Define("Initialize", [ad](const AndroidRef&, const std::string&, const AndroidRef& listener,
                                        bool) { Connect(*ad, listener); })
            .Define("SetPositionBottom", [ad] { ad->PlaceAtEdge(false); })
            .Define("SetPositionTop", [ad] { ad->PlaceAtEdge(true); })
            .Define("SetPosition", place)
            .Define("Show", [ad] { ad->Show(); })
            .Define("Show", [=](float x, float y) { place(x, y), ad->Show(); })
            .Define("Hide", [ad] { ad->Hide(); })
            .Define("GetWidthInPixels", [=] { return DesktopAd::SizeOf(kind).x * density; })
            .Define("GetHeightInPixels", [=] { return DesktopAd::SizeOf(kind).y * density; });
        return object;
    });
}

void DefineFullscreen(const std::string& name, AdKind kind)
{
    const std::string className = std::string(Package) + name;
    Android().DefineClass(className).Define(
        AndroidBridge::Constructor, [=](const AndroidRef&, const std::string&, const AndroidRef& listener) {
            const auto ad = std::make_shared<DesktopAd>(kind, "AdMob");
            // Unlike a banner, a fullscreen ad is given its listener by the constructor, so it is
            // connected before it can be loaded.
            Connect(*ad, listener);
            AndroidRef object = NewAdObject(className, ad);
            object->Define("IsLoaded", [ad] { return ad->IsLoaded(); }).Define("Show", [ad] {
                // Read before Show, which clears the flag at once; read afterwards, it would be
                // false even for an ad that is about to open.
                const bool wasLoaded = ad->IsLoaded();
                ad->Show();
                return wasLoaded;
            });
            return object;
        });
}

void DefineMediation()
{
    // Holds the listener given to Initialize, in one place that the closures below share. While it
    // is empty, the adapters' status is an empty string and the inspector's request goes
    // unanswered.
    const auto callbacks = std::make_shared<AndroidRef>();
    Android()
        .DefineClass(std::string(Package) + "TsAdmobMediation")
        .Define("AdmobSDKVersion", [] { return "0.0.0-desktop"; })
        .Define("ImplementationVersion", [] { return "1.0.0"; })
        .Define("AdaptersStatus",
                [=] { return *callbacks ? std::string(DesktopAdNetwork::AdapterClassName) + ": READY" : ""; })
        .Define("EnableTestMode", [](bool) {})
        .Define("InitializeAmazonAPS", [](const AndroidRef&, const std::string&, const std::string&, const std::string&,
                                          bool, const std::string&, bool) {})
        .Define("Initialize",
                [=](const AndroidRef&, bool, bool isConsentGiven, const AndroidRef& listener) {
                    // Stored before the answer is asked for, so that a load made once
                    // OnMediationInitialized has come already sees it.
                    Engine::PerRun<ToldConsent>().IsGiven = isConsentGiven;
                    *callbacks = listener;
                    // The callback goes out whether the answer is a success or not. It is called
                    // directly, since the answer already arrives on the plug-in thread.
                    DesktopDevice::Current().Answer("Admob.Initialize", AnswerThread::Plugin,
                                                    [listener](bool) { listener->Call("OnMediationInitialized"); });
                })
        .Define("openAdInspector", [=](const AndroidRef&) {
            if (*callbacks)
                CallBack(*callbacks, "onAdInspectorFailedToOpen", "The desktop device has no ad inspector.");
        });
    Android()
        .DefineClass(std::string(Package) + "AdmobMediationConsentUtil")
        .Define("updateConsent", [](const AndroidRef&, bool, bool isConsentGiven) {
            // Overwrites the word given at Initialize, so the latest one counts.
            Engine::PerRun<ToldConsent>().IsGiven = isConsentGiven;
        });
}

void DefineDisplayMetrics()
{
    const auto metrics = std::make_shared<AndroidObject>("android.util.DisplayMetrics");
    // Read once, at installation, while each banner reads the density again when it is
    // constructed.
    metrics->SetField("density", Engine::Screen().PixelsPerDp());
    const auto resources = std::make_shared<AndroidObject>("android.content.res.Resources");
    resources->Define("getDisplayMetrics", [metrics] { return metrics; });
    Android().CurrentActivity()->Define("getResources", [resources] { return resources; });
}

} // namespace

void InstallAdmobPlugin()
{
    DefineMediation();
    DefineDisplayMetrics();
    // The names are joined to Package to make the full class names. Each class has a kind of its
    // own, and with it a view of its own.
    DefineBanner("TsAdmobFooter", AdKind::Footer);
    DefineBanner("TsAdmobMrec", AdKind::Rectangle);
    DefineFullscreen("TsAdmobInterstitial", AdKind::Interstitial);
    DefineFullscreen("TsAdmobRewarded", AdKind::Rewarded);
}

} // namespace Platform
