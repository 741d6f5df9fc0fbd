#pragma once

#include "engine/Environment.h"
#include "engine/core/Event.h"
#include "engine/time/DateTime.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Engine
{

enum class LoadPhase
{
    AfterCodeLoaded,
    BeforeFirstScene,
    AfterFirstScene
};

/// One run of the app, from launch to quit, and the owner of everything that lives for it. At most one exists at a
/// time. As an Object it is the owner to name for whatever should last until the app quits.
class Runtime final : public Object
{
public:
    explicit Runtime(Environment environment);
    ~Runtime() override;

    static bool Exists();
    static Runtime& Current();

    const Environment& GetEnvironment() const { return _environment; }
    /// For the host, which reports a lost network or a turned screen by changing these.
    DeviceFacts& GetDeviceFacts() { return _environment.device; }

    /// Hooks of a phase run in the order in which they were added.
    void AddLoadHook(LoadPhase phase, Action hook);
    /// Runs the load phases around the loading of the first scene, if one is defined.
    void Launch();
    /// Runs one frame, as long as the clock has moved since the last.
    void Step();

    void SetFocused(bool focused);
    void SetPaused(bool paused);
    /// Says goodbye, destroys the scenes and writes the preferences. The destructor does it if nobody has.
    void Quit();
    /// Stops as a killed process does: whatever the app would still write is lost.
    void Kill();
    /// Ends the run as soon as the host can, for a reason that the user must hear of, since the app cannot go on
    /// without harm to what is stored: from now on nothing reaches the disk, so that everything there stays as it is.
    /// The first reason is the one kept. Any thread.
    void Abandon(const std::string& reason);
    /// None unless the run has been abandoned.
    std::optional<std::string> ReasonAbandoned() const;
    /// The disk, or once the run has been abandoned or killed, one that keeps nothing.
    IFileSystem& GetFiles();

    bool IsFocused() const { return _focused; }
    bool IsPaused() const { return _paused; }
    bool IsQuitting() const { return _quitting; }
    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }

    /// Runs the action at the start of the next frame. Any thread may call this.
    void Post(Action action);

    Event<bool> OnFocusChanged;
    Event<bool> OnPauseChanged;
    Event<> OnQuitting;
    /// When the app may be stopped before long: it has lost the focus, paused or begun to quit; and in the frame after
    /// the data folder has been made again, which is then to hold all that the run holds. After the handlers of those,
    /// and before the preferences are written.
    Event<> OnMayStop;
    /// For the host, when everything of a frame has happened.
    Event<> OnFrameEnded;

    /// Asks of the host.
    std::function<bool(const std::string&)> UrlOpener;
    Event<std::string> OnCopyToClipboard;
    Event<Orientation> OnOrientationRequested;
    Event<> OnQuitRequested;

private:
    template <class T>
    friend T& PerRun();

    using Factory = std::shared_ptr<void> (*)();
    static constexpr std::size_t MaxServices = 512;
    static std::size_t NewServiceSlot();
    void* Service(std::size_t slot, Factory create);

    void RunPosted();
    void LeavePauseOutOfFrames(bool paused);
    void MayStop();
    /// From now on every file goes to a disk that keeps nothing. Called with the abandon mutex held.
    void KeepNothingFromNowOn();
    void FlushPreferences();

    Environment _environment;
    std::thread::id _mainThread = std::this_thread::get_id();
    std::array<Event<>, 3> _loadHooks;
    Ticks _lastFrame;
    /// When the app paused, and how much of the pause since then no frame has measured.
    Ticks _pausedAt{};
    Ticks _pausedUnmeasured{};
    bool _focused = true;
    bool _paused = false;
    std::atomic<bool> _quitting = false;

    /// Guards the reason and the disk that keeps nothing.
    mutable std::mutex _abandonMutex;
    std::optional<std::string> _reasonAbandoned;
    std::shared_ptr<IFileSystem> _keepingNothing;
    std::atomic<bool> _keepsNothing = false;

    std::mutex _postedMutex;
    std::vector<Action> _posted;

    std::recursive_mutex _servicesMutex;
    std::array<std::atomic<void*>, MaxServices> _services{};
    std::array<bool, MaxServices> _underConstruction{};
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> _ownedServices;
};

/// This run's one T, made on first use and destroyed, newest first, when the run ends. It takes the place of every
/// mutable static. Any thread may call this.
template <class T>
T& PerRun()
{
    static const std::size_t slot = Runtime::NewServiceSlot();
    const auto create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    return *static_cast<T*>(Runtime::Current().Service(slot, create));
}

inline const DeviceFacts& Device()
{
    return Runtime::Current().GetEnvironment().device;
}

inline const ScreenFacts& Screen()
{
    return Device().screen;
}

inline const BuildFacts& Build()
{
    return Runtime::Current().GetEnvironment().build;
}

inline bool IsOnline()
{
    return Device().reachability != Reachability::NotReachable;
}

/// Tells whether anything on the device took the URL.
inline bool OpenUrl(const std::string& url)
{
    const auto& open = Runtime::Current().UrlOpener;
    return open && open(url);
}

inline void CopyToClipboard(const std::string& text)
{
    Runtime::Current().OnCopyToClipboard.Raise(text);
}

} // namespace Engine
