/*
 * Owns one runtime at a time and moves it along on the virtual clock. Launch ends the previous
 * run, builds an environment from the public fields, subscribes to the log and the journal,
 * installs the device and the hooks, and then starts the runtime. RunFor and RunUntil both advance
 * time through Step. What the subscriptions collect is guarded by _mutex, and readers get copies.
 */
#include "support/TestRun.h"

#include "Tessel/startup/CoreLoadHooks.h"
#include "engine/qt/DeviceWindow.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

namespace Testing
{

using namespace Engine;

TestRun::TestRun(const std::string& profile) : Profile(Platform::DeviceProfile::FromJson(ParseJson(profile))) {}

TestRun::~TestRun()
{
    // Quitting first means that exceptions caught during the shutdown are counted too.
    Quit();
    EXPECT_THAT(_uncaught, testing::IsEmpty()) << "Exceptions reached the engine";
}

void TestRun::Launch(const Action& prepare)
{
    // The old run ends before the lists are cleared, so its last messages do not show up in the
    // new log. _uncaught is kept, so an exception from an earlier launch still fails the test.
    Quit();
    ForgetLogAndCalls();
    Environment environment{.clock = Clock,
                            .files = Disk,
                            .http = Web,
                            .audio = Speaker,
                            .seed = Seed,
                            .device = Profile.ToFacts(),
                            .build = Build};
    if (DiskFolder)
    {
        const auto disk = std::make_shared<DiskFileSystem>(*DiskFolder);
        if (FolderHold)
            disk->KeepFolderHeldBy(*FolderHold);
        environment.files = disk;
        environment.dataFolder = *DiskFolder;
        environment.cacheFolder = *DiskFolder / "cache";
    }
    _runtime = std::make_unique<Runtime>(std::move(environment));

    const auto keep = [this](auto& list, auto item) {
        const std::scoped_lock lock(_mutex);
        list.push_back(std::move(item));
    };
    // Subscribed before Install, so that what the hooks and `prepare` log is kept as well.
    Log().OnMessage.Subscribe(*_runtime, [=, this](const LogEntry& entry) { keep(_log, entry.text); });
    Log().OnUncaughtException.Subscribe(*_runtime, [=, this](const std::string& text) { keep(_uncaught, text); });
    Platform::Journal().Subscribe(*_runtime, [=, this](const Platform::JournalEntry& entry) { keep(_journal, entry); });

    if (WithWindow)
        DeviceWindow::Open().show();
    // The device has to be in place before Install, since an override may edit its profile, as
    // BackEndRun does.
    Platform::DesktopDevice::Install(Profile);
    Install(*_runtime);
    InvokeIfSet(prepare);
    _runtime->Launch();
}

void TestRun::Install(Runtime& runtime)
{
    Tessel::AddCoreLoadHooks(runtime);
}

void TestRun::Quit()
{
    // Does nothing when there is no run.
    _runtime.reset();
}

void TestRun::Kill()
{
    // Needs a launched run, unlike Quit.
    _runtime->Kill();
    Quit();
}

void TestRun::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
    {
        // The clock moves first, so the frame sees its new time.
        Clock->Advance(FrameLength);
        _runtime->Step();
    }
}

void TestRun::RunFor(Duration time)
{
    // Rounds up to whole frames: at 60 a second, 0.01 seconds is 0.6 of a frame and takes one. The
    // small subtraction keeps a rounding error, such as 60.0000001 for one second, from adding a
    // 61st.
    Step(static_cast<int>(std::ceil(time / FrameLength - 1e-6)));
}

bool TestRun::RunUntil(const std::function<bool()>& condition, Duration limit)
{
    // The condition is tested before the first frame and after each one, so one that already holds
    // costs no time, and one met by the last frame still counts.
    for (Duration spent{}; !condition(); spent += FrameLength)
    {
        if (spent >= limit)
            return false;
        Step();
    }
    return true;
}

std::vector<std::string> TestRun::LogLines() const
{
    const std::scoped_lock lock(_mutex);
    return _log;
}

int TestRun::CountLogged(std::string_view fragment) const
{
    const auto holdsFragment = [&](const std::string& line) { return line.find(fragment) != std::string::npos; };
    // Counts lines, not occurrences: a line that holds the fragment twice counts once.
    return static_cast<int>(std::ranges::count_if(LogLines(), holdsFragment));
}

std::vector<std::string> TestRun::Calls(std::string_view service, std::string_view call) const
{
    std::vector<std::string> calls;
    for (const Platform::JournalEntry& entry : JournalEntries())
        if (entry.service == service && entry.call == call)
            calls.push_back(PrintJson(entry.args));
    return calls;
}

std::vector<Platform::JournalEntry> TestRun::JournalEntries() const
{
    const std::scoped_lock lock(_mutex);
    return _journal;
}

void TestRun::ForgetLogAndCalls()
{
    const std::scoped_lock lock(_mutex);
    _log.clear();
    _journal.clear();
}

std::vector<std::string> TestRun::TakeUncaught()
{
    const std::scoped_lock lock(_mutex);
    // Leaves the list empty, so only exceptions caught after this can fail the test.
    return std::exchange(_uncaught, {});
}

} // namespace Testing
