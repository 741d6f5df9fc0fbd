/*
 * Decides whether Android's status bar is shown and carries that choice to the window. A request
 * made with Applier is merged into the state kept for the run, and only a change goes on to
 * ApplyUIStates. From API level 30 the window's insets controller does the work; below that, two
 * flag words are sent, each skipped when it equals the last known value. The window is changed on
 * Android's UI thread, so a request may return before its effect is seen.
 */
#include "Tessel/device/StatusBar.h"

#include "Tessel/config/AppDeclination.h"
#include "Tessel/device/Native.h"
#include "Tessel/device/NativeAndroid.h"
#include "engine/Runtime.h"
#include "platform/android/AndroidBridge.h"

namespace Tessel
{

void StatusBar::Initialize()
{
    const bool visible = AppDeclinationManager::Required().ShowStatusBar && DoesTopCutoutExist();
    if (Native::IsAndroid())
        StatusBarAndroid::Applier().SetStatusBarVisibility(visible).Apply();
}

bool StatusBar::DoesTopCutoutExist()
{
    // Heights count up from the bottom edge. On a screen 2000 high the limit is 1600, so a cut-out
    // with y 1900 counts and one with y 1500 does not. Without cut-outs the answer is false.
    const float topFifth = 0.8f * Engine::Screen().Size().y;
    return std::ranges::any_of(Engine::Screen().cutouts, [=](Engine::Rect cutout) { return cutout.y > topFifth; });
}

namespace StatusBarAndroid
{
namespace
{

using Platform::AndroidRef;

// Named as Android names them.
constexpr int SYSTEM_UI_FLAG_HIDE_NAVIGATION = 2;
constexpr int SYSTEM_UI_FLAG_FULLSCREEN = 4;
constexpr int SYSTEM_UI_FLAG_IMMERSIVE_STICKY = 4096;
constexpr int SYSTEM_UI_FLAG_LIGHT_STATUS_BAR = 8192;
constexpr int FLAG_FORCE_NOT_FULLSCREEN = 2048;
constexpr int WINDOW_FLAG_FULLSCREEN = 1024;
constexpr int WINDOW_FLAG_LAYOUT_IN_SCREEN = 256;
constexpr int WINDOW_FLAG_TRANSLUCENT_STATUS = 67108864;
constexpr int WINDOW_INSETS_STATUS_BAR = 1;
constexpr int WINDOW_INSETS_NAVIGATION_BAR = 2;
constexpr int INSETS_CONTROLLER_API_VERSION = 30;

struct BarState
{
    // What was last requested, not what the window reports. Apply compares new requests with these
    // two.
    bool visible = false;
    bool textColorBlack = false;
    /// The UI thread overwrites these with what the window reports.
    std::atomic<int> uiVisibility = 0;
    std::atomic<int> windowFlags = 0;
};

BarState& Bar()
{
    return Engine::PerRun<BarState>();
}

AndroidRef Window()
{
    return NativeAndroid::HostActivity()->Call<AndroidRef>("getWindow");
}

void ApplyThroughInsetsController(bool visible)
{
    const AndroidRef window = Window();
    // Clears the flags of the older interface, so that the insets controller alone decides what is
    // hidden.
    window->Call<AndroidRef>("getDecorView")->Call("setSystemUiVisibility", 0);
    if (visible)
    {
        // Lets the content reach behind the bar, which colour 0 makes fully transparent.
        window->Call("setDecorFitsSystemWindows", false);
        window->Call("setStatusBarColor", 0);
    }
    window->Call<AndroidRef>("getInsetsController")->Call(visible ? "show" : "hide", WINDOW_INSETS_STATUS_BAR);
    window->Call<AndroidRef>("getInsetsController")->Call("hide", WINDOW_INSETS_NAVIGATION_BAR);
}

} // namespace

Applier& Applier::SetStatusBarVisibility(bool visible)
{
    _isStatusBarVisible = visible;
    return *this;
}

Applier& Applier::SetStatusBarTextColorBlack(bool black)
{
    _isStatusBarTextColorBlack = black;
    return *this;
}

void Applier::Apply() const
{
    BarState& bar = Bar();
    const bool visible = _isStatusBarVisible.value_or(bar.visible);
    const bool black = _isStatusBarTextColorBlack.value_or(bar.textColorBlack);
    if (visible == bar.visible && black == bar.textColorBlack)
        return;

    // Stored before the call, because ApplyUIStates takes no arguments and reads the state back.
    bar.visible = visible;
    bar.textColorBlack = black;
    ApplyUIStates();
}

void ApplyUIStates()
{
    const bool visible = Bar().visible;
    // The lambda holds its own copy of the flag, since it may run after a later request has
    // changed the state.
    if (GetSDKInt() >= INSETS_CONTROLLER_API_VERSION)
        return RunOnAndroidUiThread([visible] { ApplyThroughInsetsController(visible); });

    // The navigation bar is hidden in either case: the value is 4102, or 12294 with black text.
    SetSystemUiVisibility(SYSTEM_UI_FLAG_IMMERSIVE_STICKY | SYSTEM_UI_FLAG_FULLSCREEN | SYSTEM_UI_FLAG_HIDE_NAVIGATION |
                          (Bar().textColorBlack ? SYSTEM_UI_FLAG_LIGHT_STATUS_BAR : 0));
    // Hidden gives 256 + 1024 = 1280. Visible gives 256 + 67108864 + 2048 = 67111168.
    SetFlags(WINDOW_FLAG_LAYOUT_IN_SCREEN |
             (visible ? WINDOW_FLAG_TRANSLUCENT_STATUS | FLAG_FORCE_NOT_FULLSCREEN : WINDOW_FLAG_FULLSCREEN));
}

int GetSDKInt()
{
    return Platform::Android().Class("android.os.Build$VERSION").GetField<int>("SDK_INT");
}

void RunOnAndroidUiThread(Engine::Action action)
{
    const AndroidRef runnable = Platform::MakeProxy("java.lang.Runnable");
    runnable->Define("run", std::move(action));
    NativeAndroid::HostActivity()->Call("runOnUiThread", runnable);
}

void SetSystemUiVisibility(int value)
{
    // The new value is stored before the UI thread has run, so an equal call made meanwhile stops
    // here. If the window then reports something else, the next equal call is sent again.
    if (Bar().uiVisibility.exchange(value) == value)
        return;
    RunOnAndroidUiThread([value] {
        const auto decorView = Window()->Call<AndroidRef>("getDecorView");
        decorView->Call("setOnSystemUiVisibilityChangeListener", nullptr);
        decorView->Call("setSystemUiVisibility", value);
        Bar().uiVisibility = decorView->Call<int>("getSystemUiVisibility");
    });
}

void SetFlags(int value)
{
    if (Bar().windowFlags.exchange(value) == value)
        return;
    RunOnAndroidUiThread([value] {
        // As the mask, -1 covers every bit, so flags missing from the value are cleared, not kept.
        constexpr int AllBits = -1;
        Window()->Call("setFlags", value, AllBits);
        Bar().windowFlags = NativeAndroid::GetWindowFlags();
    });
}

int LastSetUiVisibilityValue()
{
    return Bar().uiVisibility;
}

int LastWindowSetFlags()
{
    return Bar().windowFlags;
}

} // namespace StatusBarAndroid
} // namespace Tessel
