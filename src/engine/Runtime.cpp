#include "engine/Runtime.h"

#include "engine/core/Logger.h"
#include "engine/io/FileSystem.h"
#include "engine/io/MemoryFileSystem.h"
#include "engine/io/PreferenceStore.h"
#include "engine/routines/Scheduler.h"
#include "engine/routines/Tween.h"
#include "engine/scene/World.h"
#include "engine/stage/Input.h"
#include "engine/stage/Overlay.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameTime.h"

#include <algorithm>
#include <stdexcept>

namespace Engine
{
namespace
{

Runtime* current = nullptr;

} // namespace

Runtime::Runtime(Environment environment)
    : _environment(std::move(environment)), _lastFrame(_environment.clock->Steady())
{
    if (current)
        throw std::logic_error("The app is already running.");
    current = this;

    // Made first so that they go last: any service may use them in its destructor.
    Log();
    Time();
    PerRun<Scheduler>();
    PerRun<Tweener>();
    Scenes();
    // A data folder made again holds only the file whose write made it, until everything else that the run holds is
    // written into it as when the app may stop; a kill in between would lose the rest. That is done in the next frame,
    // apart from whatever write is under way, on whatever thread.
    if (_environment.files)
        _environment.files->WhenDataFolderMadeAgain([this] { Post([this] { MayStop(); }); });
}

Runtime::~Runtime()
{
    Quit();
    EndLife();
    PerRun<Scheduler>().Clear();
    PerRun<Tweener>().Clear();
    _posted.clear();

    while (!_ownedServices.empty())
    {
        auto [slot, service] = std::move(_ownedServices.back());
        _ownedServices.pop_back();
        service.reset();
        _services[slot] = nullptr;
    }
    if (_environment.files)
        _environment.files->WhenDataFolderMadeAgain(nullptr);
    current = nullptr;
}

bool Runtime::Exists()
{
    return current != nullptr;
}

Runtime& Runtime::Current()
{
    if (!current)
        throw std::logic_error("The app is not running.");
    return *current;
}

void Runtime::AddLoadHook(LoadPhase phase, Action hook)
{
    _loadHooks[static_cast<std::size_t>(phase)].Subscribe(*this, std::move(hook));
}

void Runtime::Launch()
{
    const auto& [afterCodeLoaded, beforeFirstScene, afterFirstScene] = _loadHooks;
    afterCodeLoaded.RaiseGuarded();
    beforeFirstScene.RaiseGuarded();
    Scenes().LoadFirstScene();
    afterFirstScene.RaiseGuarded();
}

void Runtime::Step()
{
    if (_quitting)
        return;

    const Ticks now = _environment.clock->Steady();
    Time().BeginFrame(now - std::exchange(_lastFrame, now), std::exchange(_pausedUnmeasured, {}));

    World& world = Scenes();
    Scheduler& scheduler = PerRun<Scheduler>();
    Overlay().Clear();
    world.ApplySceneChanges();
    RunPosted();
    world.StartComponents();
    scheduler.Resume(FramePhase::FixedStep);
    Input().Dispatch();
    world.UpdateComponents();
    scheduler.Resume(FramePhase::Update);
    PerRun<Tweener>().Advance();
    world.LateUpdateComponents();
    scheduler.Resume(FramePhase::EndOfFrame);
    world.DestroyDoomedObjects();
    OnFrameEnded.RaiseGuarded();
}

void Runtime::SetFocused(bool focused)
{
    if (_quitting || std::exchange(_focused, focused) == focused)
        return;
    Scenes().ForEachActiveComponent([&](Component& component) { component.OnApplicationFocus(focused); });
    OnFocusChanged.RaiseGuarded(focused);
    if (!focused)
        MayStop();
}

void Runtime::SetPaused(bool paused)
{
    if (_quitting || std::exchange(_paused, paused) == paused)
        return;
    LeavePauseOutOfFrames(paused);
    Scenes().ForEachActiveComponent([&](Component& component) { component.OnApplicationPause(paused); });
    OnPauseChanged.RaiseGuarded(paused);
    if (paused)
        MayStop();
}

// The host runs no frames while the app is paused, and what moves with the frames (a sound, a tween, a fade) has
// waited with them: the first frame after the pause goes on from where the last one was. Real time still counts the
// pause, so that a time-out may fall due in it.
void Runtime::LeavePauseOutOfFrames(bool paused)
{
    const Ticks now = _environment.clock->Steady();
    if (paused)
    {
        _pausedAt = now;
        return;
    }
    const Ticks unmeasured = now - std::max(_pausedAt, _lastFrame);
    _lastFrame += unmeasured;
    _pausedUnmeasured += unmeasured;
}

void Runtime::Quit()
{
    if (_quitting.exchange(true))
        return;
    Scenes().ForEachActiveComponent([](Component& component) { component.OnApplicationQuit(); });
    OnQuitting.RaiseGuarded();
    OnMayStop.RaiseGuarded();
    Scenes().DestroyEverything();
    FlushPreferences();
}

void Runtime::Kill()
{
    {
        const std::scoped_lock lock(_abandonMutex);
        KeepNothingFromNowOn();
    }
    Quit();
}

void Runtime::KeepNothingFromNowOn()
{
    if (_keepingNothing)
        return;
    _keepingNothing = std::make_shared<MemoryFileSystem>();
    _keepsNothing.store(true, std::memory_order_release);
}

void Runtime::Abandon(const std::string& reason)
{
    {
        const std::scoped_lock lock(_abandonMutex);
        if (_reasonAbandoned)
            return;
        _reasonAbandoned = reason;
        KeepNothingFromNowOn();
    }
    Log().Write(LogLevel::Error, "The app cannot go on: " + reason);
    if (IsMainThread())
        OnQuitRequested.RaiseGuarded();
    else
        Post([this] { OnQuitRequested.RaiseGuarded(); });
}

std::optional<std::string> Runtime::ReasonAbandoned() const
{
    const std::scoped_lock lock(_abandonMutex);
    return _reasonAbandoned;
}

IFileSystem& Runtime::GetFiles()
{
    if (_keepsNothing.load(std::memory_order_acquire))
        return *_keepingNothing;
    return *_environment.files;
}

void Runtime::MayStop()
{
    OnMayStop.RaiseGuarded();
    FlushPreferences();
}

void Runtime::Post(Action action)
{
    const std::scoped_lock lock(_postedMutex);
    _posted.push_back(std::move(action));
}

void Runtime::RunPosted()
{
    std::vector<Action> actions;
    {
        const std::scoped_lock lock(_postedMutex);
        actions.swap(_posted);
    }
    for (const Action& action : actions)
        Guarded(action);
}

void Runtime::FlushPreferences()
{
    Guarded([] { Prefs().Save(); });
}

std::size_t Runtime::NewServiceSlot()
{
    static std::atomic<std::size_t> count = 0;
    const std::size_t slot = count++;
    if (slot >= MaxServices)
        throw std::length_error("Too many kinds of per-run service; raise Runtime::MaxServices.");
    return slot;
}

void* Runtime::Service(std::size_t slot, Factory create)
{
    if (void* service = _services[slot].load(std::memory_order_acquire))
        return service;

    const std::scoped_lock lock(_servicesMutex);
    if (void* service = _services[slot])
        return service;
    if (std::exchange(_underConstruction[slot], true))
        throw std::logic_error("A per-run service needs itself while it is being made.");

    try
    {
        _services[slot] = _ownedServices.emplace_back(slot, create()).second.get();
    }
    catch (...)
    {
        _underConstruction[slot] = false;
        throw;
    }
    _underConstruction[slot] = false;
    return _services[slot];
}

} // namespace Engine
