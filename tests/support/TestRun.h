#pragma once

#include "engine/Runtime.h"
#include "engine/core/Logger.h"
#include "engine/io/MemoryFileSystem.h"
#include "engine/time/Clock.h"
#include "platform/Journal.h"
#include "platform/desktop/DesktopDevice.h"
#include "support/Fakes.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Testing
{

/// The desktop device on a virtual clock and an in-memory disk, which last from one launch to the next.
/// An exception that the engine has to catch fails the test, unless the test takes it.
class TestRun
{
public:
    /// The profile's JSON, as in R"({"base": "phone", "country": "DE"})". The default is a tablet in the US.
    explicit TestRun(const std::string& profile = "{}");
    virtual ~TestRun();

    // What the next launch will find.
    Platform::DeviceProfile Profile;
    Engine::BuildFacts Build{"Canasta", "com.example.canasta", "1.4.2"};
    std::uint32_t Seed = 1;
    /// Whether QML views and the table are really made. See Ui.h for how to touch them.
    bool WithWindow = false;
    Engine::Duration FrameLength{1.0 / 60};
    const std::shared_ptr<Engine::VirtualClock> Clock = std::make_shared<Engine::VirtualClock>();
    const std::shared_ptr<Engine::MemoryFileSystem> Disk = std::make_shared<Engine::MemoryFileSystem>();
    /// A folder of the real disk to keep the data in, in place of Disk.
    std::optional<Engine::Path> DiskFolder;
    /// What holds DiskFolder, as the desktop's lock does for the game.
    Engine::IFolderHold* FolderHold = nullptr;
    const std::shared_ptr<FakeWeb> Web = std::make_shared<FakeWeb>();
    const std::shared_ptr<FakeSpeaker> Speaker = std::make_shared<FakeSpeaker>();

    /// Quits the run before, if there is one. `prepare` runs when the device is installed and before the load hooks:
    /// the moment to fill the preferences, script a service, or add hooks and scenes.
    void Launch(const Engine::Action& prepare = {});
    void Quit();
    /// Ends the run with nothing more written.
    void Kill();

    void Step(int frames = 1);
    void RunFor(Engine::Duration time);
    /// Tells whether the condition came to hold within the time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition,
                                Engine::Duration limit = std::chrono::seconds(60));

    /// The log of the latest launch.
    std::vector<std::string> LogLines() const;
    int CountLogged(std::string_view fragment) const;
    bool Logged(std::string_view fragment) const { return CountLogged(fragment) > 0; }
    /// The arguments of each such call that left the app since the latest launch, as JSON text: ["key","value"].
    std::vector<std::string> Calls(std::string_view service, std::string_view call) const;
    std::vector<Platform::JournalEntry> JournalEntries() const;
    void ForgetLogAndCalls();
    /// The exceptions that the engine has had to catch, which then no longer fail the test.
    std::vector<std::string> TakeUncaught();

protected:
    /// Adds what every launch needs: here, the framework core's load hooks.
    virtual void Install(Engine::Runtime& runtime);

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _log;
    std::vector<Platform::JournalEntry> _journal;
    std::vector<std::string> _uncaught;
    std::unique_ptr<Engine::Runtime> _runtime;
};

/// A TestRun that is launched at once.
struct LaunchedRun : TestRun
{
    explicit LaunchedRun(const std::string& profile = "{}") : TestRun(profile) { Launch(); }
};

} // namespace Testing
