/*
 * Checks the base panel's showing and hiding, the panel manager's exchange of settings and store,
 * the difficulty question and the fading of a button with several pictures. Time moves only as the
 * tests run it, so they can step into the middle of an animation and see what holds before and
 * after it ends.
 */
#include "screens/choices/DifficultySelectorPanel.h"
#include "screens/panels/MultiImageButton.h"
#include "screens/panels/PanelManager.h"
#include "support/Ui.h"

#include <gmock/gmock.h>

namespace Canasta
{
namespace
{

using namespace Engine;
using namespace std::chrono_literals;
using Animation = BasePanel::AnimationType;

PanelWithBackground& NewPanel(BasePanel::Options options)
{
    return Scenes().Create<PanelWithBackground>("Panel", "", options);
}

TEST(BasePanel, AShowDuringAHideEndsOpenAndInPlaceWithoutTheHidesCallback)
{
    Testing::LaunchedRun run;
    for (const Animation animation : {Animation::Fade, Animation::SlideUp, Animation::SlideFromLeft,
                                      Animation::SlideFromRight, Animation::SlideFromTop, Animation::Scale})
    {
        SCOPED_TRACE(static_cast<int>(animation));
        PanelWithBackground& panel = NewPanel({.openAnimation = animation});
        panel.ShowPanel();
        run.RunFor(300ms);
        // The callback fails the test if it runs at all, now or after the second show.
        panel.HidePanel([] { ADD_FAILURE() << "The hide was stopped"; });
        // 100 ms leave the hide unfinished, so the next show has to turn it round partway.
        run.RunFor(100ms);
        panel.ShowPanel();
        EXPECT_FALSE(panel.IsInteractable());
        run.RunFor(1s);

        EXPECT_TRUE(panel.IsOnScreen() && panel.IsPanelOpen() && panel.IsInteractable());
        // Whatever the animation had moved, shrunk or faded must be back at its resting value, so
        // the same three checks serve all six animations.
        EXPECT_EQ(panel.GetOffset(), QPointF());
        EXPECT_THAT((std::array{panel.GetScale(), panel.GetAlpha(), panel.GetBackgroundAlpha()}), testing::Each(1));
    }
}

TEST(BasePanel, APausingPanelAnswersOnlyItsFirstHideAndLeavesTheTimeScaleAtOne)
{
    Testing::LaunchedRun run;
    PanelWithBackground& panel = NewPanel({.pauseGameOnOpen = true, .unscaledTime = true});
    // A scale other than 1 shows that closing sets the time to 1 and does not bring back the
    // earlier value.
    Time().Scale = 3;
    panel.ShowPanel();
    run.RunFor(300ms);
    EXPECT_EQ(Time().Scale, 0);

    std::string calls;
    panel.HidePanel([&] { calls += "first"; });
    run.Step();
    // The first hide is still running a frame later, so this one is ignored and its callback
    // dropped.
    panel.HidePanel([&] { calls += "second"; });
    run.RunFor(1s);
    EXPECT_EQ(calls, "first");
    EXPECT_EQ(Time().Scale, 1);
    EXPECT_FALSE(panel.IsOnScreen() || panel.IsPanelOpen());
}

TEST(BasePanel, WithoutAnAnimationItOpensInTheCallAndClearsTheCutOut)
{
    Testing::LaunchedRun run(R"({"base": "phone"})");
    PanelWithBackground& panel = NewPanel({.openAnimation = Animation::None, .oneAndAHalfSafeArea = true});
    panel.ShowPanel();
    // No time is run after ShowPanel: the open state, the background and the place below the
    // cut-out must all be there when the call returns.
    EXPECT_TRUE(panel.IsPanelOpen());
    EXPECT_EQ(panel.GetBackgroundAlpha(), 1);
    EXPECT_NEAR(panel.GetArea().top(), 48, 0.01);
}

TEST(PanelManager, TheStoreGivesTheSettingsBackOnlyWhenItTookTheirPlace)
{
    // Plays both the settings and the store. It is declared before the run and so destroyed after
    // it, because the manager holds pointers to it.
    struct Windows : Object, ISettingsWindow, IMiniStore
    {
        bool settingsShown = true;
        Event<> opened, closed;

        void ShowWindow() override { settingsShown = true; }
        void HideWindow() override { settingsShown = false; }
        void OpenRulesExternally() override {}
        void OpenFromTopBar() override {}
        Event<>& OnOpened() override { return opened; }
        Event<>& OnClosed() override { return closed; }
    } windows;

    Testing::LaunchedRun run;
    auto& manager = Scenes().Create<PanelManager>("PanelManager");
    manager.settingsPanel = &windows;
    manager.miniStore = &windows;
    run.Step();

    // The first pass leaves the settings shown, so the second also starts with something to hide.
    for (const bool fromSettings : {true, false})
    {
        manager.ToggleSettingsOpenFromInternalOrExternal(fromSettings, {});
        windows.opened.Raise();
        EXPECT_FALSE(windows.settingsShown);
        windows.closed.Raise();
        EXPECT_EQ(windows.settingsShown, fromSettings);
    }
}

TEST(DifficultySelectorPanel, AnswersOnceItHasClosed)
{
    Testing::TestRun run;
    run.WithWindow = true;
    run.Launch();
    Testing::Ui ui(run);
    testing::MockFunction<void(Difficulty, bool)> answer;
    Scenes().Create<DifficultySelectorPanel>("Difficulty").EnablePanel(answer.AsStdFunction());
    run.RunFor(300ms);

    // An answer during the taps would break this expectation. The one set after them is newer, and
    // gmock tries the newest first, so it takes the answer that comes once the panel has closed.
    EXPECT_CALL(answer, Call).Times(0);
    ui.Tap("fourToggle");
    ui.Tap("difficultyHard");
    EXPECT_CALL(answer, Call(Difficulty::Hard, false));
    run.RunFor(1s);
}

TEST(MultiImageButton, FadesEveryPictureToTheColourOfItsStateAlsoInAPause)
{
    Testing::LaunchedRun run;
    SceneObject& object = Scenes().CreateObject("Button");
    auto& button = object.Add<MultiImageButton>();
    auto& graphics = object.Add<MultiImageTargetGraphics>().targetGraphics;
    // The empty place in the middle must be passed over, and the picture after it still coloured.
    graphics = {&object.Add<Renderer>(), nullptr, &object.Add<Renderer>()};

    Time().Scale = 0;
    button.DoStateTransition(MultiImageButton::State::Disabled, false);
    // Passing false asks for a fade, so the tint has not moved yet; it arrives within 200 ms
    // although the time scale is 0.
    EXPECT_EQ(graphics.front()->GetTint(), Color());
    run.RunFor(200ms);
    EXPECT_EQ(graphics.front()->GetTint(), button.colors.disabled);
    EXPECT_EQ(graphics.back()->GetTint(), button.colors.disabled);
}

} // namespace
} // namespace Canasta
