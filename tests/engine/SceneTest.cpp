/*
 * Checks the order in which the engine calls hooks, scene builders and pointer handlers by having
 * them write to one shared trace. The fixture's tests launch a run, change scenes, objects or
 * input, and step frames before they compare the trace. Placement under a parent is checked by
 * numbers instead, and the event on its own, with no run.
 */
#include "engine/scene/World.h"
#include "engine/stage/Camera.h"
#include "engine/stage/Input.h"
#include "engine/stage/Renderer.h"
#include "support/TestRun.h"

#include <gmock/gmock.h>

namespace
{

using namespace Engine;
using testing::ElementsAre;
using testing::SizeIs;
using Trace = std::vector<std::string>;

struct Probe : Component
{
    explicit Probe(Trace& trace) : trace(trace) {}
    Trace& trace;

    void Note(const std::string& hook) { trace.push_back(GetObject().GetName() + " " + hook); }
    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationQuit() override { Note("quit"); }
};

struct SceneTest : testing::Test
{
    // Declared before the run and so destroyed after it: probes hold a reference to the trace, and
    // a hook that runs while the run is torn down can still write to it.
    Trace trace;
    Testing::TestRun run;

    void DefineWithProbe(const std::string& scene)
    {
        // The name is captured by copy because the builder is called after this method has
        // returned. "built" is noted after the probe is created, yet the tests expect it before
        // "awake": objects wake only once the builder is done.
        Scenes().Define(scene, [this, scene](World& world) {
            world.Create<Probe>(scene, trace);
            trace.push_back(scene + " built");
        });
    }
};

TEST_F(SceneTest, LoadPhasesSurroundTheFirstSceneAndAFailingHookStopsNothing)
{
    run.Launch([&] {
        Runtime& runtime = Runtime::Current();
        runtime.AddLoadHook(LoadPhase::AfterFirstScene, [&] { trace.push_back("after"); });
        // Registered ahead of the other hook of its phase, so "before" in the trace proves that
        // the throw did not end the phase.
        runtime.AddLoadHook(LoadPhase::BeforeFirstScene, [] { throw std::runtime_error("hook"); });
        runtime.AddLoadHook(LoadPhase::BeforeFirstScene, [&] { trace.push_back("before"); });
        runtime.AddLoadHook(LoadPhase::AfterCodeLoaded, [&] { trace.push_back("code"); });
        DefineWithProbe("A");
    });
    run.Step(2);
    EXPECT_THAT(run.TakeUncaught(), SizeIs(1));
    run.Quit();
    EXPECT_THAT(trace, ElementsAre("code", "before", "A built", "A awake", "after", "A start", "A quit", "A disable",
                                   "A destroy"));
}

TEST_F(SceneTest, ScenesChangeInALaterFrameAndSpareWhatIsKept)
{
    run.Launch([&] { std::ranges::for_each(Trace{"A", "B", "C"}, [&](const auto& name) { DefineWithProbe(name); }); });
    const Handle kept = &Scenes().CreateObject("kept");
    const Handle lost = &Scenes().CreateObject("lost");
    kept->KeepAcrossScenes();
    trace.clear();

    // Both loads wait for the next step and run in the order asked. The single one ends A, and
    // with it "lost"; the additive one leaves B in place.
    Scenes().Load("B", SceneMode::Single);
    Scenes().Load("C", SceneMode::Additive, [&] { trace.push_back("loaded"); });
    EXPECT_TRUE(trace.empty());
    run.Step();
    EXPECT_THAT(trace, ElementsAre("A disable", "A destroy", "B built", "B awake", "C built", "C awake", "loaded",
                                   "B start", "C start"));
    EXPECT_TRUE(kept);
    EXPECT_THROW(lost->GetName(), std::logic_error);

    Scenes().Unload("C");
    run.Step();
    EXPECT_TRUE(Scenes().IsLoaded("B") && !Scenes().IsLoaded("C"));
}

TEST_F(SceneTest, InactiveObjectsWakeLateAndDestroyedOnesLastUntilTheFrameEnds)
{
    run.Launch();
    SceneObject& parent = Scenes().CreateObject("parent");
    parent.SetActive(false);
    const Handle child = &parent.CreateChild("child").Add<Probe>(trace);
    run.Step();
    EXPECT_TRUE(trace.empty());

    parent.SetActive(true);
    // Destroyed in the frame that woke it, the child still gets its start before its disable and
    // destroy, and its handle holds until the step.
    parent.Destroy();
    EXPECT_TRUE(child);
    run.Step();
    EXPECT_FALSE(child);
    EXPECT_THAT(trace, ElementsAre("child awake", "child start", "child disable", "child destroy"));
}

TEST_F(SceneTest, ANewParentLeavesAnObjectWhereItIs)
{
    run.Launch();
    SceneObject& holder = Scenes().CreateObject("holder");
    // From the holder, the card at (1, 5) is off by (0, 4). Turned back by 90 degrees that is (4,
    // 0), and halved for the scale (2, 0), the local position expected below.
    holder.SetLocalPose({{1, 1}, {.z = 90}, {2, 2}});
    SceneObject& card = Scenes().CreateObject("card");
    card.SetLocalPosition({1, 5});
    card.SetParent(&holder);

    EXPECT_NEAR((card.GetLocalPose().position - Vec2{2, 0}).Length(), 0, 1e-5);
    EXPECT_NEAR((card.GetWorldPose().position - Vec2{1, 5}).Length(), 0, 1e-5);
    EXPECT_EQ(card.GetWorldPose().scale, (Vec2{1, 1}));
    EXPECT_THROW(holder.SetParent(&card), std::invalid_argument);
}

TEST_F(SceneTest, TheTopColliderTakesATouchAndADragIsNoClick)
{
    run.Launch();
    for (const auto& [name, x, order] : {std::tuple("top", 0.0f, 20), std::tuple("under", 0.5f, 10)})
    {
        SceneObject& card = Scenes().CreateObject(name);
        card.SetLocalPosition({x, 0});
        card.Add<Renderer>(Sprite(), order);
        auto& collider = card.Add<Collider>(Rect::Around({}, {1, 1}));
        collider.OnPointerEnter.Subscribe(card, [&] { trace.push_back(card.GetName() + " enter"); });
        collider.OnPointerUp.Subscribe(card, [&] { trace.push_back(card.GetName() + " up"); });
        collider.OnPointerClick.Subscribe(card, [&] { trace.push_back(card.GetName() + " click"); });
    }

    // The colliders span -0.5 to 0.5 and 0 to 1, so 0.25 lies in both and 0.75 only in "under".
    // The second release therefore enters "under", while "up" still goes to "top", where the press
    // began, and no click follows.
    for (const float releaseAt : {0.25f, 0.75f})
    {
        Input().PushPointer(PointerAction::Press, MainCamera().WorldToScreen({0.25f, 0}));
        Input().PushPointer(PointerAction::Release, MainCamera().WorldToScreen({releaseAt, 0}));
    }
    run.Step(2);
    EXPECT_THAT(trace, ElementsAre("top enter", "top up", "top click", "top enter", "under enter", "top up"));
}

TEST(Event, FiresOverASnapshotInOrderAndSkipsDeadOwners)
{
    Event<int> event;
    const Object owner;
    std::optional<Object> doomed(std::in_place);
    std::string trace;
    SubscriptionId last{};
    event.Subscribe(owner, [&](int depth) {
        trace += 'a';
        // The outer raise took its snapshot before this, so it skips the dead owner's 'b' but
        // still calls the unsubscribed 'c'. The nested raise finds neither and adds only 'a',
        // which makes "aac".
        doomed.reset();
        event.Unsubscribe(last);
        if (depth == 0)
            event.Raise(1);
    });
    event.Subscribe(*doomed, [&](int) { trace += 'b'; });
    last = event.Subscribe(owner, [&](int) { trace += 'c'; });

    event.Raise(0);
    EXPECT_EQ(trace, "aac");
    event.Unsubscribe(owner);
    EXPECT_FALSE(event.HasHandlers());
}

} // namespace
