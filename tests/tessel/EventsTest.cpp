/*
 * Covers how work and events reach their receivers: queued prompts, counted ad events, the
 * mediator, the back key, timed routines and actions handed over from other threads. Handlers,
 * prompts and routines append a letter to a shared trace, so that one comparison checks both what
 * ran and in which order. Subscriptions and routines are tied to the fixture's owner object.
 * Frames advance only when a test steps the run, which makes it visible in which frame something
 * happened.
 */
#include "Tessel/Utilities/Reflection.h"
#include "Tessel/events/BackButtonController.h"
#include "Tessel/events/EventManager.h"
#include "Tessel/events/Mediator.h"
#include "Tessel/threading/RoutineUtility.h"
#include "Tessel/threading/ThreadManager.h"
#include "engine/stage/Input.h"
#include "support/TestRun.h"

#include <gmock/gmock.h>

#include <thread>

namespace
{

using namespace Tessel;
using testing::ElementsAre;
using testing::SizeIs;

struct Events : testing::Test
{
    Testing::LaunchedRun run;
    Engine::Object owner;
    std::string trace;

    // Makes a prompt that records its name whenever it is asked and answers whether it had
    // something to show. A name in the trace therefore means asked, not shown.
    DistractionAction Prompt(const std::string& name, bool shows)
    {
        return {owner, name, [=, this] { return trace += name, shows; }};
    }

    static std::string Queue()
    {
        using namespace ReflectionExtensions;
        // Field and method are found by these texts at run time, so renaming either in the handler
        // has to be repeated here.
        const auto* queue =
            GetReflectedField<const UserDistractionsHandler*>(EventManager::Instance(), "_distractionsHandler");
        return CallViaReflection<std::string>(*queue, "LogOfDistractions");
    }

    Engine::Routine Note(char name)
    {
        trace += name;
        co_return;
    }

    // The dot belongs to the loop's step and comes after the wait: the first frame adds nothing,
    // and three frames give "..".
    Engine::Routine NoteEveryFrame()
    {
        for (;; trace += '.')
            co_await Engine::NextFrame();
    }
};

TEST_F(Events, EachChanceShowsTheHighestPromptThatHasSomethingToShow)
{
    EventManager& hub = EventManager::Instance();
    hub.EnqueueDistraction(Prompt("A", true), 0);
    hub.EnqueueDistraction(Prompt("B", true), 0);
    // This is the greatest int. D asks for the same priority as C and is placed one above it, at
    // 2147483648, so the queue has to count in a wider type.
    hub.EnqueueDistraction(Prompt("C", false), 2147483647);
    hub.EnqueueDistraction(Prompt("D", false), 2147483647);
    hub.EmitOnCanDistractUser();
    // D and C have nothing to show and stay queued, B shows and leaves, and the chance ends before
    // A is asked.
    EXPECT_EQ(trace, "DCB");

    hub.DequeueDistraction({owner, "C"});
    EXPECT_EQ(Queue(), "Priority: 2147483648 Name: D\nPriority: 0 Name: A\n");
}

TEST_F(Events, APromptThatReplacesItselfDoesNotTakeItsSuccessorWithIt)
{
    EventManager& hub = EventManager::Instance();
    // Removes itself and queues its successor while the hub is still calling it. When the hub then
    // clears away the prompt that was shown, Next must stay, and it must wait for another chance.
    const auto replace = [&] {
        hub.DequeueDistraction({owner, "First"});
        hub.EnqueueDistraction(Prompt("Next", true), 0);
        return true;
    };
    hub.EnqueueDistraction({owner, "First", replace}, 0);
    hub.EmitOnCanDistractUser();
    EXPECT_EQ(trace, "");
    EXPECT_EQ(Queue(), "Priority: 0 Name: Next\n");
}

TEST_F(Events, AFailingHandlerReachesTheEmitterButTheEventIsCounted)
{
    EventManager& hub = EventManager::Instance();
    hub.OnImpressionFastRewardedVideo.Subscribe(owner, [] { throw std::runtime_error("handler"); });
    // Runs after the throwing handler and so is never reached; the impression is counted all the
    // same.
    hub.OnImpressionFastRewardedVideo.Subscribe(owner, [&] { trace += '!'; });
    EXPECT_THROW(hub.EmitImpressionFastRewardedVideo(), std::runtime_error);
    hub.EmitImpressionBanner();
    EXPECT_EQ(trace, "");
    EXPECT_EQ(hub.AllRewardedVideoImpressions(), 1);
    EXPECT_EQ(hub.SumOfAdsImpressions(), 2);
}

TEST_F(Events, TheMediatorDeliversByClassAndIsRegisteredOnce)
{
    IMediator<ICoreEvent>& mediator = *MediatorLocator::Resolve<ICoreEvent>();
    mediator.Subscribe<FooterHeightChanged>(owner,
                                            [&](const auto& event) { trace += std::to_string(event.NewHeight); });
    mediator.Raise(FooterHeightChanged(50));
    // An event of another class must not reach the footer's handler, so the trace keeps only the
    // 50.
    mediator.Raise(AdLoadedEvent(AdvertisementType::Banner, "adapter"));
    mediator.Unsubscribe<FooterHeightChanged>(owner);
    mediator.Raise(FooterHeightChanged(90));
    EXPECT_EQ(trace, "50");
    // The launch has already registered the core mediator, and a second registration is refused.
    EXPECT_THROW(MediatorLocator::RegisterCoreMediator(), std::logic_error);
}

TEST_F(Events, TheBackKeyGoesToTheNewestLivingListener)
{
    struct Window : Engine::Object, IBackButtonListener
    {
        Window(std::string& trace, char name) : trace(trace), name(name)
        {
            BackButtonController::Instance()->Register(this);
        }
        void OnBackButtonPressed() override { trace += name; }
        std::string& trace;
        char name;
    };
    const auto press = [&] {
        Engine::Input().PushKey(Engine::Key::Back);
        run.Step(2);
    };
    // This handler throws at each press, and the listeners must still get the key.
    BackButtonController::OnBackButtonPressedEvent().Subscribe(owner, [] { throw std::runtime_error("handler"); });

    Window a(trace, 'a');
    Window b(trace, 'b');
    press();
    // Registering again makes a the newest. The temporary c on the next line is gone before the
    // key is pressed, so the presses go to b, a and, once a has left, b.
    BackButtonController::Instance()->Register(&a);
    Window(trace, 'c');
    press();
    BackButtonController::Instance()->Unregister(&a);
    press();
    EXPECT_EQ(trace, "bab");
}

TEST_F(Events, ProgressRoutinesEndAFrameAfterReachingOne)
{
    std::vector<float> steps;
    const RoutineUtility::ProgressActions actions{.midAction = [&](float t, float) { steps.push_back(t); },
                                                  .endAction = [&] { trace += 'e'; }};
    run.FrameLength = Engine::Duration(0.25);
    // Game time stands still from here on, yet the curve routine advances by a quarter at each
    // frame. The frame stepped next makes that length current, because the routine reports its
    // first 0.25 as soon as it starts.
    Engine::Time().Scale = 0;
    run.Step();

    Engine::StartRoutine(owner, RoutineUtility::CurveRoutine(1, actions));
    run.Step(3);
    EXPECT_THAT(steps, ElementsAre(0.25, 0.5, 0.75, 1));
    EXPECT_EQ(trace, "");
    run.Step();
    EXPECT_EQ(trace, "e");

    steps.clear();
    Engine::StartRoutine(owner, RoutineUtility::EaseRoutine(1, actions));
    Engine::StartRoutine(owner, RoutineUtility::EaseRoutine(0, actions));
    run.Step();
    // With the scale at 0 the routine of one second reports 0 at its start and 0 again a frame
    // later. The 1 in between is from the routine of length 0, which is complete at once.
    EXPECT_THAT(steps, ElementsAre(0, 1, 0));
}

TEST_F(Events, AWaitThatHasAlreadyBeenMetStillTakesAFrameAndWaitsAreShared)
{
    RoutineUtility::WaitUntil(
        owner, [] { return true; }, [&] { trace += 'w'; });
    // The empty handles around the real one must be passed over, and the action in the middle must
    // be cancelled before its time.
    const Engine::RoutineHandle handles[] = {{}, InvokeAlternatives::Invoke(owner, 0.1f, [&] { trace += 'x'; }), {}};
    EXPECT_EQ(trace, "");
    run.Step();
    EXPECT_EQ(trace, "w");
    RoutineUtility::StopRoutine(handles);
    run.Step(20);
    EXPECT_EQ(trace, "w");

    EXPECT_EQ(&Yielders::Get(0.5f), &Yielders::Get(0.5f));
    EXPECT_NE(&Yielders::Get(0.5f), &Yielders::Get(0.25f));
}

using DispatcherThreads = Events;

TEST_F(DispatcherThreads, SixActionsRunInAFrameAndAFailureEndsThatFramesTurn)
{
    const auto note = [&](char name) {
        if (name == '!')
            throw std::runtime_error("action");
        trace += name;
    };
    // Joining at once guarantees that all nine actions are queued before the main thread goes on.
    std::jthread([&] {
        for (const char name : std::string("1234567!8"))
            ActionExtensions::InvokeOnMainThread(note, name);
    }).join();
    // Called on the main thread, this runs at once and overtakes the queue. The first frame then
    // takes 1 to 6, the second runs 7 and ends at the failure, and the third takes 8.
    ActionExtensions::InvokeOnMainThread(note, '0');

    for (const char* expected : {"0123456", "01234567", "012345678"})
    {
        run.Step();
        EXPECT_EQ(trace, expected);
    }
    EXPECT_THAT(run.TakeUncaught(), SizeIs(1));
}

TEST_F(DispatcherThreads, BeforeThePumpExistsAnActionRunsAtOnceAndARoutineWaitsForIt)
{
    run.Launch([this] {
        Engine::Runtime::Current().AddLoadHook(Engine::LoadPhase::BeforeFirstScene, [this] {
            IThreadManager& dispatcher = ThreadManager::Instance();
            dispatcher.RunOnMainThread(Engine::Action([this] { trace += 'a'; }));
            // The routine has to wait until the pump exists, whereas the action above ran on the
            // spot. The empty action and the empty routine that follow are accepted and do
            // nothing.
            dispatcher.RunOnMainThread(Note('r'));
            dispatcher.RunOnMainThread(Engine::Action());
            dispatcher.RunOnMainThread(Engine::Routine());
            trace += '|';
        });
    });
    run.Step();
    ThreadManager::Instance().RunOnMainThread(Note('s'));
    trace += '|';
    EXPECT_EQ(trace, "a|rs|");
}

TEST_F(DispatcherThreads, ARoutineIsStartedAndStoppedFromAnotherThread)
{
    RoutineTicket ticket;
    // The join also makes the ticket readable here before it is handed to the second thread.
    std::jthread([&] { ticket = ThreadManager::Instance().RunOnMainThread(NoteEveryFrame()); }).join();
    run.Step(3);
    std::jthread([&] { ThreadManager::Instance().StopRunningOnMainThread(ticket); }).join();
    run.Step(3);
    EXPECT_EQ(trace, "..");

    // This callback runs earlier in the launch than the load hook used above: no dispatcher exists
    // yet, and even an empty action throws.
    run.Launch([] { EXPECT_THROW(ThreadManager::Instance().RunOnMainThread(Engine::Action()), std::logic_error); });
}

} // namespace
