/*
 * Shows Android's alert and input dialogs. The shorter Notify forms lead to the full one, which
 * like Question and Input passes its arguments to the INativePopups in use. AndroidPopups turns
 * them into an AlertDialog and a listener and gives both to a Java class. The player's choice
 * comes back through that listener and not as a return value.
 */
#include "Tessel/device/NativePopups.h"

#include "Tessel/device/NativeAndroid.h"
#include "Tessel/device/PlatformImplementation.h"
#include "Tessel/localization/LocalizationController.h"
#include "platform/android/AndroidBridge.h"

namespace Tessel::NativePopups
{
namespace
{

using Engine::Action;
using Engine::InvokeIfSet;
using Platform::AndroidRef;

// Java finds the class and the interfaces by these full names, so they must match its side
// exactly.
constexpr const char* NativeAlertClassName = "com.tovalo.android.nativeplugins.NativeAlert";
constexpr const char* AlertResponseListenerInterfaceName = "com.tovalo.android.nativeplugins.IAlertResponseListener";
constexpr const char* InputAlertResponseListenerInterfaceName =
    "com.tovalo.android.nativeplugins.IInputAlertResponseListener";

// The actions are moved into the listener, which keeps them until the player answers. Whatever
// they refer to has to live that long too. Either may be empty, and then its button calls nothing.
AndroidRef AlertResponseListener(Action onPositive, Action onNegative)
{
    AndroidRef listener = Platform::MakeProxy(AlertResponseListenerInterfaceName);
    listener->Define("onPositiveResponse", [action = std::move(onPositive)] { InvokeIfSet(action); })
        .Define("onNegativeResponse", [action = std::move(onNegative)] { InvokeIfSet(action); })
        .Define("onNeutralResponse", [] {});
    return listener;
}

// Unlike the plain alert's, the positive answer brings the text that the player typed. The
// negative one brings none.
AndroidRef InputAlertResponseListener(TextAction onPositive, Action onNegative)
{
    AndroidRef listener = Platform::MakeProxy(InputAlertResponseListenerInterfaceName);
    listener
        ->Define("onPositiveResponse",
                 [action = std::move(onPositive)](const std::string& text) { InvokeIfSet(action, text); })
        .Define("onNegativeResponse", [action = std::move(onNegative)] { InvokeIfSet(action); });
    return listener;
}

/// One request to the Android alert class. A button without a text is left out.
struct AlertDialog
{
    // The dialogs below fill these fields by position, so a new field belongs at the end. An unset
    // field differs from an empty one: a title of "" is passed on as a text.
    std::optional<std::string> title, message, positiveText, negativeText, neutralText, hintText;

    void ShowAlert(const AndroidRef& listener) const
    {
        // The arguments follow the order of the Java method's parameters, with the host activity
        // and the listener in front.
        Platform::Android()
            .Class(NativeAlertClassName)
            .Call("showAlert", NativeAndroid::HostActivity(), listener, title, message, positiveText, negativeText,
                  neutralText);
    }

    void ShowInput(const AndroidRef& listener) const
    {
        // Here the hint goes before the button texts, although it is the last field of the struct,
        // and no neutral text is passed.
        Platform::Android()
            .Class(NativeAlertClassName)
            .Call("showInput", NativeAndroid::HostActivity(), listener, title, message, hintText, positiveText,
                  negativeText);
    }
};

class AndroidPopups final : public INativePopups
{
public:
    void Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                Action onButtonClicked) override
    {
        // With only the positive text set, the dialog has a single button, so the listener gets an
        // empty negative action.
        AlertDialog{title, message, buttonText}.ShowAlert(AlertResponseListener(std::move(onButtonClicked), {}));
    }

    void Question(const std::string& title, const std::string& message, const std::string& positiveText,
                  Action onPositive, const std::string& negativeText, Action onNegative) override
    {
        const AlertDialog dialog{title, message, positiveText, negativeText};
        dialog.ShowAlert(AlertResponseListener(std::move(onPositive), std::move(onNegative)));
    }

    void Input(const std::string& title, const std::string& message, const std::string& hint,
               const std::string& positiveText, TextAction onPositive, const std::string& negativeText,
               Action onNegative) override
    {
        // The nullopt fills the place of the neutral text. Without it the hint would land there
        // and the input field would have none.
        const AlertDialog dialog{title, message, positiveText, negativeText, std::nullopt, hint};
        dialog.ShowInput(InputAlertResponseListener(std::move(onPositive), std::move(onNegative)));
    }
};

INativePopups& Implementation()
{
    return PlatformImplementation<INativePopups, AndroidPopups>();
}

} // namespace

void Notify(const std::string& message)
{
    // Uses a fixed button text, so this form does not need the localization.
    Notify("", message, "OK");
}

void Notify(const std::string& message, Action onButtonClicked)
{
    // Here the product's name is the title and the button text comes from the localization table.
    Notify(Engine::Build().productName, message, LocalizationController::Get("ok"), std::move(onButtonClicked));
}

void Notify(const std::string& title, const std::string& message, const std::string& buttonText, Action onButtonClicked)
{
    // The action is moved on at each layer and is empty here afterwards, so nothing may use it
    // after this call.
    Implementation().Notify(title, message, buttonText, std::move(onButtonClicked));
}

void Question(const std::string& title, const std::string& message, const std::string& positiveButtonText,
              Action onPositiveButtonClicked, const std::string& negativeButtonText, Action onNegativeButtonClicked)
{
    Implementation().Question(title, message, positiveButtonText, std::move(onPositiveButtonClicked),
                              negativeButtonText, std::move(onNegativeButtonClicked));
}

void Input(const std::string& title, const std::string& message, const std::string& hint,
           const std::string& positiveButtonText, TextAction onPositiveButtonClicked,
           const std::string& negativeButtonText, Action onNegativeButtonClicked)
{
    // The text action and the negative action travel separately, and just one of the two answers
    // to a given button.
    Implementation().Input(title, message, hint, positiveButtonText, std::move(onPositiveButtonClicked),
                           negativeButtonText, std::move(onNegativeButtonClicked));
}

} // namespace Tessel::NativePopups
