/*
 * Launches the app on simulated screens and checks what the screen components make of them. A case
 * gives the screen as JSON, or takes the run's default one, and then creates the component in the
 * scene, so the device facts are there before the component looks at them. Results are read from
 * the log, the shared screen facts, the runtime's events or the component itself. Cases that try
 * several screens launch a new run for each.
 */
#include "engine/scene/World.h"
#include "support/TestRun.h"
#include "table/screen/CanvasFitting.h"
#include "table/screen/DeviceDetectorManager.h"

#include <gmock/gmock.h>

namespace Canasta
{
namespace
{

using namespace Engine;
using namespace std::chrono_literals;

// Doubled braces are literal ones to fmt, so (360, 640, 3) gives {"screen": {"width": 360,
// "height": 640}, "density": 3}.
std::string ScreenOf(int width, int height, int density = 1)
{
    return fmt::format(R"({{"screen": {{"width": {}, "height": {}}}, "density": {}}})", width, height, density);
}

TEST(ScreenManager, LogsTheFactsOfAPhone)
{
    Testing::LaunchedRun run(ScreenOf(360, 640, 3));
    Log().SetEnabled(true);
    Scenes().Create<ScreenManager>("Screen");
    // The log counts pixels: 360 x 3 = 1080 and 640 x 3 = 1920.
    EXPECT_TRUE(run.Logged(" -- ScreenW: 1080 ScreenH: 1920 isTablet: False isPortrait: True"));
    EXPECT_NEAR(ScreenManager::Facts().screenFactor.x, 0.9994f, 1e-4f);
    EXPECT_NEAR(ScreenManager::Facts().screenFactor.y, 1.0006f, 1e-4f);
}

TEST(ScreenManager, OnlyAScreenOver600DpTurnsToLandscape)
{
    // Both screens have an aspect of about 1.6 and a density of 1, so only the width decides, and
    // 600 itself still counts as a phone.
    for (const auto& [width, height, wanted] :
         {std::tuple{601, 962, Orientation::Landscape}, {600, 960, Orientation::Portrait}})
    {
        Testing::LaunchedRun run(ScreenOf(width, height));
        std::optional<Orientation> requested;
        // The request goes out while the manager is being created, so a later subscription would
        // miss it.
        Runtime::Current().OnOrientationRequested.Subscribe(Runtime::Current(),
                                                            [&](Orientation to) { requested = to; });
        Scenes().Create<ScreenManager>("Screen");
        EXPECT_EQ(requested, wanted);
    }
}

TEST(ScreenManager, WatchesTheSafeAreaForFiveSeconds)
{
    Testing::LaunchedRun run;
    Log().SetEnabled(true);
    Scenes().Create<ScreenManager>("Screen");
    int rotations = 0;
    ScreenManager::OnRotationDetected().Subscribe(Runtime::Current(), [&] { ++rotations; });
    // The waits add up: the first change comes after 2 s, the second after about 6 s, when the
    // watch is over. The second shrink therefore leaves the counts at 1 and the notch at 40, not
    // 80.
    for (const Duration wait : {2s, 4s})
    {
        run.RunFor(wait);
        Runtime::Current().GetDeviceFacts().screen.safeArea.height -= 40;
        run.Step(2);
        EXPECT_EQ(rotations, 1);
        EXPECT_EQ(run.CountLogged("SCREEN CHANGE DETECTED"), 1);
        EXPECT_EQ(ScreenManager::Facts().topNotch, 40);
    }
}

TEST(SafeArea, AnchorsInsideOrAboveTheSafeArea)
{
    Testing::LaunchedRun run(ScreenOf(500, 1000));
    // Of 1000 units the area spans 20 to 950, which leaves 50 above it. One and a half times that
    // gap puts the top anchor at 1 - 1.5 x 0.05 = 0.925; the inverse panel fills the gap itself,
    // 0.95 to 1.
    Runtime::Current().GetDeviceFacts().screen.safeArea = {0, 20, 500, 930};
    const auto fit = [](bool oneAndAHalf, bool inverse) {
        auto& rect = Scenes().Create<Tessel::RectTransform>("Panel");
        rect.GetObject().Add<SafeArea>(oneAndAHalf, inverse);
        return std::array{rect.AnchorMin.y, rect.AnchorMax.y};
    };
    EXPECT_THAT(fit(true, false), testing::Pointwise(testing::FloatEq(), {0.02f, 0.925f}));
    EXPECT_THAT(fit(false, true), testing::Pointwise(testing::FloatEq(), {0.95f, 1.0f}));
}

TEST(DeviceDetectorManager, ChoosesAPresetByAspect)
{
    using Detector = DeviceDetectorManager;
    // A null preset means that none fits. 1280 x 800 has the aspect of 2560 x 1600 but is no
    // tablet, so aspect alone does not decide that.
    const std::tuple<int, int, bool, PositionsConfig Detector::*> cases[]{
        {2560, 1600, true, &Detector::tablet58Config},
        {2048, 1536, true, &Detector::tablet43Config},
        {1920, 1080, true, &Detector::tablet169Config},
        {2000, 1600, true, nullptr},
        {1280, 800, false, nullptr},
        {1080, 2400, false, &Detector::mobile9195Config},
        {1080, 2160, false, &Detector::mobile918Config},
        {1080, 1920, false, &Detector::mobile916Config}};
    for (const auto& [width, height, isTablet, preset] : cases)
    {
        Testing::LaunchedRun run(ScreenOf(width, height));
        const auto& detector = Scenes().Create<Detector>("Detector");
        EXPECT_EQ(detector.IsTablet(), isTablet) << width << " x " << height;
        // Addresses are compared, so the answer must be this detector's own member, not an equal
        // copy.
        EXPECT_EQ(detector.PositionConfig(), preset ? &(detector.*preset) : nullptr) << width << " x " << height;
    }
}

} // namespace
} // namespace Canasta
