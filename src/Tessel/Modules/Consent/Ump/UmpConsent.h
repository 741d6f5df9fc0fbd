/*
 * Forwards each question and request to one Java object, and takes the answers to requests through
 * one proxy. A request first stores its actions in the slot of its kind, then passes the proxy
 * along; the answer later empties that slot on the main thread.
 */
#pragma once

#include "Tessel/Modules/Consent/Ump/IConsentBridge.h"
#include "platform/android/AndroidObject.h"

namespace Tessel
{

/// The consent plug-in on Android.
class UmpConsent final : public IConsentBridge, public Engine::Object
{
public:
    static constexpr const char* InfoUpdateLogTag = "UmpConsent.InfoUpdate";
    static constexpr const char* ShowFormLogTag = "UmpConsent.ShowForm";
    static constexpr const char* LoadAndShowLogTag = "UmpConsent.LoadAndShow";
    static constexpr const char* UmpConsentClassName = "com.tovalo.android.umpconsent.UmpConsent";
    static constexpr const char* ConsentCallbackJavaInterface = "com.tovalo.android.umpconsent.IUmpConsentCallbacks";

    UmpConsent();

    void RequestConsentInfoUpdate(Engine::Action onSuccess, FailureAction onFailure) override;
    void ShowPrivacyOptionsForm(Engine::Action onSuccess, FailureAction onFailure) override;
    void LoadAndShowConsentFormIfRequired(Engine::Action onSuccess, FailureAction onFailure) override;

    // Unlike the questions that go through AnswerOrNo, this one lets an exception from the call
    // reach the caller.
    bool ArePrivacyOptionsRequired() override { return NativeClass().Call<bool>("arePrivacyOptionsRequired"); }
    bool CanRequestAds() override { return NativeClass().Call<bool>("canRequestAds"); }
    bool AllowsPersonalisedAds() override;
    void Reset() override { NativeClass().Call("reset"); }
    void SetTestDevice(bool enabled) override { NativeClass().Call("setTestDevice", enabled); }
    bool IsTestDeviceEnabled() override { return NativeClass().Call<bool>("isTestDeviceEnabled"); }
    ConsentStatus GetConsentStatus() override { return NativeClass().Call<ConsentStatus>("getConsentStatus"); }
    bool IsFormOnScreen() override;

private:
    // The pair is taken out of its slot before one of its actions runs, so neither runs twice, and
    // an action may start a new request of the same kind.
    struct Callbacks
    {
        Engine::Action onSuccess;
        FailureAction onFailure;
    };

    // Ties two method names to a slot that is read when the answer arrives, so one call per slot
    // serves all later requests.
    void Listen(const char* successMethod, const char* failureMethod, const std::string& logTag, Callbacks& pending);
    const Platform::AndroidObject& NativeClass();
    bool AnswerOrNo(const std::string& method);

    Platform::AndroidRef _nativeClass;
    // Created before the constructor body runs, which defines the callback methods on it.
    Platform::AndroidRef _proxy = Platform::MakeProxy(ConsentCallbackJavaInterface);
    Callbacks _infoUpdate;
    Callbacks _showForm;
    Callbacks _loadAndShow;
};

} // namespace Tessel
