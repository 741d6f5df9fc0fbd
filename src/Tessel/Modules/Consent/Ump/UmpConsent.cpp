#include "Tessel/Modules/Consent/Ump/UmpConsent.h"

#include "Tessel/Modules/Consent/Ump/ConsentBridge.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/threading/ThreadManager.h"
#include "engine/Runtime.h"
#include "platform/android/AndroidBridge.h"

namespace Tessel
{

IConsentBridge& ConsentBridge::Instance()
{
    return Engine::PerRun<UmpConsent>();
}

UmpConsent::UmpConsent()
{
    Listen("onInfoUpdateSuccess", "onInfoUpdateFailure", InfoUpdateLogTag, _infoUpdate);
    Listen("onShowFormSuccess", "onShowFormFailure", ShowFormLogTag, _showForm);
    Listen("onLoadAndShowSuccess", "onLoadAndShowFailure", LoadAndShowLogTag, _loadAndShow);
}

void UmpConsent::RequestConsentInfoUpdate(Engine::Action onSuccess, FailureAction onFailure)
{
    _infoUpdate = {std::move(onSuccess), std::move(onFailure)};
    NativeClass().Call("requestConsentInfoUpdate", _proxy);
}

void UmpConsent::ShowPrivacyOptionsForm(Engine::Action onSuccess, FailureAction onFailure)
{
    _showForm = {std::move(onSuccess), std::move(onFailure)};
    NativeClass().Call("showPrivacyOptionsForm", _proxy);
}

void UmpConsent::LoadAndShowConsentFormIfRequired(Engine::Action onSuccess, FailureAction onFailure)
{
    _loadAndShow = {std::move(onSuccess), std::move(onFailure)};
    NativeClass().Call("loadAndShowConsentFormIfRequired", _proxy);
}

// A question that the plug-in need not know is answered no.
bool UmpConsent::AnswerOrNo(const std::string& method)
{
    try
    {
        return NativeClass().Call<bool>(method);
    }
    catch (const std::exception& exception)
    {
        Debug::LogWarning("UmpConsent." + method + " failed: " + exception.what());
        return false;
    }
}

// A plug-in that cannot tell is taken for a refusal, so that nothing is tracked on a guess.
bool UmpConsent::AllowsPersonalisedAds()
{
    return AnswerOrNo("allowsPersonalisedAds");
}

// A form that nobody can see is taken for one that is not there.
bool UmpConsent::IsFormOnScreen()
{
    return AnswerOrNo("isFormOnScreen");
}

// The plug-in calls on a thread of its own, so the pending callbacks are touched only after the hand-over.
void UmpConsent::Listen(const char* successMethod, const char* failureMethod, const std::string& logTag,
                        Callbacks& pending)
{
    const Engine::Handle<Callbacks> callbacks(pending, *this);

    _proxy->Define(successMethod, [=] {
        ActionExtensions::InvokeOnMainThread([=] {
            Debug::Log(logTag + ": onSuccess");
            Engine::InvokeIfSet(std::exchange(*callbacks, {}).onSuccess);
        });
    });
    _proxy->Define(failureMethod, [=](const std::string& reason) {
        ActionExtensions::InvokeOnMainThread([=] {
            Debug::Log(logTag + ": onError: " + reason);
            Engine::InvokeIfSet(std::exchange(*callbacks, {}).onFailure, reason);
        });
    });
}

const Platform::AndroidObject& UmpConsent::NativeClass()
{
    if (!_nativeClass)
        _nativeClass = Platform::Android().New(UmpConsentClassName);
    return *_nativeClass;
}

} // namespace Tessel
