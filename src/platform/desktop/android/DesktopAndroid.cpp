/*
 * Defines, for the Android bridge, the Java classes and methods that the program calls, each
 * backed by a lambda. Window flags live in WindowState, preferences in the device's saved state,
 * and dialogs and notices go to SystemUi. Runnables and alert answers are passed to the plugin
 * thread. Many of the lambdas keep a reference to the DesktopDevice given to
 * InstallAndroidClasses, so it has to outlive the classes.
 */
#include "platform/desktop/android/DesktopAndroid.h"

#include "engine/Runtime.h"
#include "platform/android/AndroidBridge.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/ui/DeviceTexts.h"
#include "platform/desktop/ui/SystemUi.h"

namespace Platform
{
namespace
{

using Engine::Json;
using Engine::Screen;
using Label = std::optional<std::string>;

constexpr const char* SharedPreferences = "SharedPreferences";

struct WindowState
{
    // Atomic because a runnable given to runOnUiThread runs on the plugin thread, and may set
    // these while another thread reads them.
    std::atomic<int> flags = 0;
    std::atomic<int> uiVisibility = 0;
};

WindowState& TheWindow()
{
    return Engine::PerRun<WindowState>();
}

AndroidObject& DefinePlugin(const std::string& name)
{
    return Android().DefineClass("com.tovalo.android.nativeplugins." + name);
}

void ShowStorePage(const std::string& packageId)
{
    SystemUi::ShowNotice(OtherAppNotice(&OtherAppTexts::storePage, packageId));
}

void DefineActivity(DesktopDevice& device)
{
    // The objects are made once and captured by shared_ptr below. That keeps them alive after this
    // function returns, and repeated calls to getWindow or getDecorView give the same object.
    const auto decorView = std::make_shared<AndroidObject>("android.view.View");
    decorView->Define("setOnSystemUiVisibilityChangeListener", [](const AndroidRef&) {})
        .Define("setSystemUiVisibility", [](int value) { TheWindow().uiVisibility = value; })
        .Define("getSystemUiVisibility", [] { return TheWindow().uiVisibility.load(); });

    const auto insets = std::make_shared<AndroidObject>("android.view.WindowInsetsController");
    insets->Define("show", [](int) {}).Define("hide", [](int) {});

    const auto window = std::make_shared<AndroidObject>("android.view.Window");
    // setFlags changes just the bits named in mask. With flags at binary 1100, a call with flags
    // 0010 and mask 0110 keeps 1000, adds 0010 and leaves 1010.
    window->Define("getDecorView", [=] { return decorView; })
        .Define("getInsetsController", [=] { return insets; })
        .Define("setDecorFitsSystemWindows", [](bool) {})
        .Define("setStatusBarColor", [](int) {})
        .Define("setFlags",
                [](int flags, int mask) { TheWindow().flags = (TheWindow().flags & ~mask) | (flags & mask); });

    AndroidObject& activity = *Android().CurrentActivity();
    activity.Define("getWindow", [=] { return window; });
    activity.Define("runOnUiThread", [&device](const AndroidRef& runnable) {
        // The runnable is copied into the closure, so it still exists when the plugin thread gets
        // to it.
        device.Later(AnswerThread::Plugin, [runnable] { runnable->Call("run"); });
    });
    // A field holds a value, not a function, so the API level is read here once.
    // GetDeviceOsVersion reads the profile at each call.
    Android().DefineClass("android.os.Build$VERSION").SetField("SDK_INT", device.GetProfile().apiLevel);
}

// The state is an object of preference files, each an object of values.
void DefinePreferences(AndroidObject& utility, DesktopDevice& device)
{
    // Gives a null Json if the file or the key is missing, which the functions below take as "not
    // saved". The file is checked before the key is looked for in it. The state is loaded at each
    // call, so the last save is seen.
    const auto find = [&device](const std::string& file, const std::string& key) {
        const auto files = device.LoadState<Json>(SharedPreferences);
        return files.contains(file) && files[file].contains(key) ? files[file][key] : Json();
    };
    // Makes a getter whose type comes from its default: reader(0) reads an int and gives 0 for a
    // missing key, reader(std::string()) reads a string.
    const auto reader = [find]<class T>(T missing) {
        return [=](const std::string& file, const std::string& key) {
            const Json value = find(file, key);
            return value.is_null() ? missing : Engine::FromJson<T>(value);
        };
    };

    utility.Define("GetPreferenceInt", reader(0))
        .Define("GetPreferenceBool", reader(false))
        .Define("GetPreferenceString", reader(std::string()))
        .Define("HasPreferenceSavedDataForKey",
                [find](const std::string& file, const std::string& key) { return !find(file, key).is_null(); })
        .Define("RemovePreferenceData", [find, &device](const std::string& file, const std::string& key) {
            // Beyond saving a needless write, this makes sure that files[file] below names a file
            // that is there.
            if (find(file, key).is_null())
                return;
            auto files = device.LoadState<Json>(SharedPreferences);
            files[file].erase(key);
            device.SaveState(SharedPreferences, files);
        });
}

void DefineUtility(DesktopDevice& device)
{
    // A function rather than a value, so a changed window size is seen. A screen of 1080 by 1920
    // pixels at 3 pixels per dp gives 360 by 640.
    const auto sizeInDp = [] { return Screen().Size() / Screen().PixelsPerDp(); };
    AndroidObject& utility = Android().DefineClass("com.tessel.NativeUtility");
    utility.Define("GetCountryCode", [&device] { return device.CountryCode(); })
        .Define("GetDeviceOsVersion", [&device] { return device.GetProfile().apiLevel; })
        .Define("GetScreenWidthInDP", [=] { return sizeInDp().x; })
        .Define("GetScreenHeightInDP", [=] { return sizeInDp().y; })
        .Define("GetAdDefaultHeightInDp", [&device] { return device.GetProfile().BannerHeight(); })
        .Define("GetWindowFlags", [] { return TheWindow().flags.load(); })
        .Define("OpenStore", [] { ShowStorePage(Engine::Build().packageId); })
        .Define("OpenUrl", [](const std::string& url, const std::string& /*title*/) { Engine::OpenUrl(url); });
    DefinePreferences(utility, device);
}

// A notice has one way out, which the back key takes as well, as it closes the system's own notices. Closed so, it
// answers nothing: its one button may do more than close it (write a mail, say), which only a tap on it asks for.
void ShowAlert(const AndroidRef& listener, SystemDialog dialog, const std::array<Label, 3>& labels)
{
    // Labels stand in the order positive, negative, neutral. A missing one gets no button but
    // keeps its place in the array, which is how the handler below tells the roles apart.
    for (const Label& label : labels)
        if (label)
            dialog.Buttons.push_back(*label);
    // A lone positive button without a text field can be cancelled. Two buttons, a lone negative
    // one or an input dialog cannot, as each needs a real answer.
    dialog.IsCancellable = dialog.Buttons.size() == 1 && labels[0] && !dialog.Hint;

    // Copying with [=] copies the array behind the labels reference too, so the handler does not
    // depend on the caller's temporary. Whether there is a text field is noted now, before the
    // dialog is moved away.
    dialog.OnAnswer = [=, hasText = dialog.Hint.has_value()](const SystemAnswer& answer) {
        if (answer.Button.empty())
            return;
        const auto respond = [=](bool) {
            // The button is known by its text alone, tested in the order positive, negative,
            // neutral. If two buttons share a text, the earlier role is reported. An absent label
            // equals no string.
            if (answer.Button != labels[0])
                listener->Call(answer.Button == labels[1] ? "onNegativeResponse" : "onNeutralResponse");
            else if (hasText)
                listener->Call("onPositiveResponse", answer.Text);
            else
                listener->Call("onPositiveResponse");
        };
        // The listener is called whether the device answers success or failure, as respond ignores
        // the flag.
        DesktopDevice::Current().Answer("NativeAlert.response", AnswerThread::Plugin, respond);
    };
    SystemUi::Show(std::move(dialog));
}

void DefineAlerts()
{
    AndroidObject& alerts = DefinePlugin("NativeAlert");
    alerts.Define("showAlert",
                  [](const AndroidRef& /*activity*/, const AndroidRef& listener, const std::string& title,
                     const std::string& message, const Label& positive, const Label& negative, const Label& neutral) {
                      ShowAlert(listener, {.Title = title, .Message = message}, {positive, negative, neutral});
                  });
    alerts.Define("showInput", [](const AndroidRef& /*activity*/, const AndroidRef& listener, const std::string& title,
                                  const std::string& message, const std::string& hint, const Label& positive,
                                  const Label& negative) {
        // Setting Hint, whatever its text, makes this an input dialog: the positive response then
        // carries the text typed. The neutral label is left empty.
        ShowAlert(listener, {.Title = title, .Message = message, .Hint = hint}, {positive, negative});
    });
}

void DefinePackageManager(DesktopDevice& device)
{
    // The id has to match an entry of the profile's installedApps exactly.
    const auto isInstalled = [&device](const AndroidRef& /*activity*/, const std::string& packageId) {
        return std::ranges::count(device.GetProfile().installedApps, packageId) > 0;
    };
    DefinePlugin("NativePackageManager")
        .Define("isPackageInstalled", isInstalled)
        .Define("launchStoreForApp", [](const AndroidRef&, const std::string& packageId) { ShowStorePage(packageId); })
        .Define("launchApp", [=](const AndroidRef& activity, const std::string& packageId) {
            // An app that is not installed gives false and no notice, which leaves the next step
            // to the caller.
            const bool canLaunch = isInstalled(activity, packageId);
            if (canLaunch)
                SystemUi::ShowNotice(OtherAppNotice(&OtherAppTexts::app, packageId));
            return canLaunch;
        });
}

// The journal is this device's system log, and the bridge has written the line there already.
void DefineLogger()
{
    AndroidObject& loggerClass = DefinePlugin("NativeLogger");
    const auto logger = std::make_shared<AndroidObject>(loggerClass.GetClassName());
    // Each level can be called with a message or with a tag and a message, hence two definitions
    // under one name.
    for (const char* level : {"v", "d", "i", "w", "e", "wtf"})
        logger->Define(level, [](const std::string& /*message*/) {})
            .Define(level, [](const std::string& /*tag*/, const std::string& /*message*/) {});
    // The logger has no state, so every construction can return the same object.
    loggerClass.Define(AndroidBridge::Constructor, [logger] { return logger; });
}

} // namespace

void InstallAndroidClasses(DesktopDevice& device)
{
    DefineActivity(device);
    DefineUtility(device);
    DefineAlerts();
    DefinePackageManager(device);
    DefineLogger();
}

} // namespace Platform
