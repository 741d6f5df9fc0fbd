/*
 * Launches runs on described devices and checks what the app derives from them: tablet or phone,
 * cut-outs and safe areas, the footer's height, the status bar, the log and the dialogs. A profile
 * in JSON fixes screen, density, country or API level before the launch, and a test then steps
 * frames and reads back values, journalled platform calls or texts on the screen. Tests that need
 * a window set that on the run first and launch it themselves.
 */
#include "Tessel/Utilities/Layout/SmallComponents.h"
#include "Tessel/Utilities/SafeArea/DeviceNotchUtility.h"
#include "Tessel/Utilities/SafeArea/SafeAreaRectTransformResizer.h"
#include "Tessel/Utilities/SafeArea/SafeAreaTool.h"
#include "Tessel/config/AppDeclination.h"
#include "Tessel/device/BannerHeightProvider.h"
#include "Tessel/device/Native.h"
#include "Tessel/device/NativeLogger.h"
#include "Tessel/device/StatusBar.h"
#include "Tessel/device/ui/EditorUiDialog.h"
#include "Tessel/localization/LocalizationController.h"
#include "Tessel/patterns/ServiceLocator.h"
#include "engine/io/PreferenceStore.h"
#include "engine/scene/World.h"
#include "engine/stage/Overlay.h"
#include "support/Ui.h"

#include <gmock/gmock.h>

namespace Tessel
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::LaunchedRun;

// The tests see this screen as 1080 by 2400 pixels with a top cut-out of 100, so one unit here is
// two pixels.
constexpr const char* NotchedPhone = R"({"screen": {"width": 540, "height": 1200}, "safeInsets": {"top": 50}})";

TEST(Native, ASmallerSideOfExactly600DpIsStillAPhone)
{
    // With a width of 960 the height is the smaller side and decides: 600 is still a phone, 601 a
    // tablet.
    for (const int side : {600, 601})
    {
        const LaunchedRun run(fmt::format(R"({{"screen": {{"width": 960, "height": {}}}}})", side));
        EXPECT_EQ(Native::IsTablet(), side == 601);
        EXPECT_FLOAT_EQ(Native::ConvertDpToPixels(10), 20);
    }
}

// The feedback mail is written in the app's language, with every line of the device's facts filled in, the country
// too, which a translated text names without a parameter of its own.
TEST(Native, TheFeedbackMailIsInTheAppsLanguageWithEveryFactFilledIn)
{
    const LaunchedRun run(R"({"country": "BR", "model": "Pixel Test"})");
    const std::string english = Native::GetEmailBody();
    // The first line of the English mail serves as a probe: a body in another language that starts
    // with it has not been translated.
    const std::string greeting = english.substr(0, english.find('\n'));
    EXPECT_EQ(greeting, "Writing a few suggestions to improve your game or just to say hi :)");
    for (const Language language : LocalizationController::GetSupportedLanguages())
    {
        SCOPED_TRACE(Engine::EnumName(language));
        LocalizationController::ChangeLanguageWithoutSave(language);
        const std::string body = Native::GetEmailBody();
        EXPECT_EQ(body.starts_with(greeting), language == Language::English)
            << "ts_contact_us_email_body of Localization/"
            << LocalizationController::GetISOCountryCodeFromLanguage(language).value_or("") << ".json is in English";
        // A brace left in the body would be a placeholder that nothing filled.
        EXPECT_THAT(body, testing::AllOf(HasSubstr("BR\n"), HasSubstr("Pixel Test\n"), HasSubstr(" pixels"),
                                         testing::Not(HasSubstr("{")), testing::Not(HasSubstr("}"))));
        // Equal counts of line breaks show that a translation has neither dropped nor added a line
        // of facts.
        EXPECT_EQ(std::ranges::count(body, '\n'), std::ranges::count(english, '\n'));
    }
}

TEST(SafeArea, CutOutsAndResizersFollowTheScreen)
{
    LaunchedRun run(NotchedPhone);
    EXPECT_EQ(DeviceNotchUtility::TopNotchHeight(), 100);
    EXPECT_FALSE(DeviceNotchUtility::HasBottomNotch());

    Engine::SceneObject& profiler = Engine::Scenes().CreatePersistentObject("Profiler");
    auto& overlay = profiler.Add<RectTransform>();
    profiler.Add<ProfilerOverlayPositioning>().rectToAdjust = &overlay;
    run.Step();
    EXPECT_FLOAT_EQ(overlay.GetAnchoredPosition().y, -101);

    // Builds a canvas whose child "SafeArea" is the rectangle that the resizer adjusts. The
    // returned pointer is good only while that canvas lives.
    const auto addCanvas = [] {
        Engine::SceneObject& canvas = Engine::Scenes().CreatePersistentObject("Canvas");
        auto& rectangle = canvas.CreateChild("SafeArea").Add<RectTransform>();
        canvas.Add<SafeAreaRectTransformResizer>();
        return &rectangle;
    };
    const RectTransform* first = addCanvas();
    const RectTransform* second = addCanvas();
    // The cut-out takes the upper 100 of 2400 pixels, so the top anchor ends at 2300 / 2400.
    EXPECT_FLOAT_EQ(second->AnchorMax.y, 2300.0f / 2400);

    int changes = 0;
    SafeAreaRectTransformResizer::OnResolutionOrOrientationChanged().Subscribe(*second, [&] { ++changes; });
    // One of the two resizers goes before the screen turns, so the change has to be noticed and
    // announced without it.
    first->GetObject().GetParent()->Destroy();
    // The turned screen loses 120 of its 2400 pixels on the left, which puts the left anchor at
    // 120 / 2400 = 0.05. Three frames pass, but the change may be announced just once.
    Engine::Runtime::Current().GetDeviceFacts().screen = {2400, 1080, 320, {120, 0, 2280, 1080}};
    run.Step(3);
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(second->AnchorMin.x, 0.05f);
    EXPECT_EQ(DeviceNotchUtility::LeftNotchWidth(), 120);
}

TEST(SafeArea, TheToolShowsAnotherDevice)
{
    Testing::TestRun run(NotchedPhone);
    run.WithWindow = true;
    run.Launch();
    auto& tool = Engine::Scenes().CreatePersistentObject("Tool").Add<SafeAreaTool>();
    tool.ChooseDevice(2);
    run.Step();
    EXPECT_EQ(tool.GetSafeArea(), (Engine::Rect{0, 0, 1440, 2790}));
    EXPECT_TRUE(Testing::Ui(run).Shows("safeAreaOverlay"));

    // Choice 0 gives the whole screen of 1080 by 2400, the cut-out included, and takes the overlay
    // away.
    tool.ChooseDevice(0);
    run.Step();
    EXPECT_EQ(tool.GetSafeArea(), (Engine::Rect{0, 0, 1080, 2400}));
    EXPECT_FALSE(Testing::Ui(run).Shows("safeAreaOverlay"));
}

TEST(BannerHeightProvider, AnnouncesEachChangeOnceAndStartsFromTheLastRun)
{
    // Answers 0 throughout, so any other height seen below comes from a raised event or from the
    // preferences.
    struct : IBannerHeightSupplier
    {
        int FooterHeight() const override { return 0; }
    } supplier;

    // 50 dp are 62.5 pixels here.
    LaunchedRun run(R"({"base": "phone", "density": 1.25})");
    EXPECT_EQ(BannerHeightProvider::FooterHeight(), 62);
    BannerHeightProvider::Initialize(supplier);
    EXPECT_EQ(BannerHeightProvider::FooterHeight(), 0);
    supplier.OnFooterHeightChanged.Raise(150);
    // A repeat of the same height must be swallowed: the log line is counted once.
    supplier.OnFooterHeightChanged.Raise(150);
    EXPECT_EQ(run.CountLogged("[BannerHeightProvider]: FooterHeightSet: 150"), 1);
    EXPECT_EQ(Engine::Prefs().GetInt("Game_LastFooterHeight"), 150);

    // The supplier still answers 0 after the relaunch, so the 150 can only come from the
    // preference written by the run before.
    run.Launch();
    BannerHeightProvider::Initialize(supplier);
    EXPECT_EQ(BannerHeightProvider::FooterHeight(), 150);
}

TEST(StatusBar, ShowsBesideATopCutOutInTheWayOfTheApiLevel)
{
    // Launches a fresh run with the profile and returns the window calls it made as one text, in
    // order and with their arguments. Getters are left out, since they change nothing on the
    // window.
    const auto windowCalls = [](const std::string& profile) {
        LaunchedRun run(profile);
        AppDeclinationManager::Required().ShowStatusBar = true;
        StatusBar::Initialize();
        // The second call must add nothing; the texts expected below have no call twice.
        StatusBar::Initialize();
        run.Step(2);
        std::string calls;
        for (const auto& [service, call, args] : run.JournalEntries())
            if (service.starts_with("android.view") && !call.starts_with("get"))
                calls += call + Engine::PrintJson(args) + ' ';
        return calls;
    };
    EXPECT_EQ(windowCalls(R"({"base": "phone", "apiLevel": 29})"),
              "setOnSystemUiVisibilityChangeListener[null] setSystemUiVisibility[4102] setFlags[67111168,-1] ");
    EXPECT_EQ(windowCalls(R"({"base": "phone", "apiLevel": 30})"),
              "setSystemUiVisibility[0] setDecorFitsSystemWindows[false] setStatusBarColor[0] show[1] hide[2] ");
    // The default profile gets no window calls at all, although ShowStatusBar is set for it too.
    EXPECT_EQ(windowCalls("{}"), "");
}

TEST(NativeLogger, TheFacadeWaitsForItsServiceAndTheBridgeDoesNot)
{
    const LaunchedRun run;
    // No service is set yet, so this message is dropped, while the bridge on the next line reaches
    // the platform by itself.
    NativeLogger::Info("lost");
    NativePlugins::Android::NativeLogger::Info("tag", "direct");
    ServiceLocator<INativeLogger>::SetInstance(NativeLoggerFactory::CreateImplementation());
    NativeLogger::Info("kept");
    EXPECT_THAT(run.Calls("com.tovalo.android.nativeplugins.NativeLogger", "i"),
                ElementsAre(R"(["tag","direct"])", R"(["kept"])"));
}

TEST(EditorUiDialog, AnyButtonClosesItWithOrWithoutAnAction)
{
    Testing::TestRun run(NotchedPhone);
    run.WithWindow = true;
    run.Launch();
    Testing::Ui ui(run);
    EXPECT_EQ(EditorUiDialog::GetFontSize(), 32);

    // Only the first button has an action, and that action opens another dialog while its own is
    // closing; the new one must survive this. Buttons appear in capitals and in reverse order.
    EditorUiDialog::Alert("Title", "Message", {"Yes", "No"}, {[] { EditorUiDialog::Alert("", "Again", {"Ok"}); }});
    EXPECT_THAT(ui.Texts(), ElementsAre("Title", "Message", "NO", "YES"));
    ui.Tap("editorDialog:YES");
    ui.Tap("editorDialog:OK");
    EXPECT_THAT(ui.Texts(), testing::IsEmpty());
}

} // namespace
} // namespace Tessel
