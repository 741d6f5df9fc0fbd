#include "app/DesktopHost.h"

#include "app/App.h"
#include "app/BuildFacts.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Logger.h"
#include "engine/qt/Convert.h"
#include "engine/qt/DeviceWindow.h"
#include "engine/qt/QtHttpClient.h"
#include "engine/time/Clock.h"
#include "platform/desktop/DesktopDevice.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <QRegularExpression>
#include <fmt/format.h>

#include <atomic>
#include <csignal>
#include <random>

namespace Canasta
{
namespace
{

using namespace Engine;

std::atomic<bool> terminationRequested = false;

Platform::DeviceProfile LoadProfile(const std::string& device)
{
    try
    {
        return Platform::DeviceProfile::Load(device);
    }
    catch (const Platform::ProfileError& error)
    {
        throw UsageError(error.what());
    }
}

// Two copies would overwrite each other's saved game.
std::unique_ptr<QLockFile> ClaimDataFolder(const Path& folder)
{
    const QDir directory(folder);
    auto lock = std::make_unique<QLockFile>(directory.filePath("lock"));
    lock->setStaleLockTime(0);
    if (directory.mkpath(".") && lock->tryLock())
        return lock;
    if (lock->error() == QLockFile::LockFailedError)
        throw UsageError("another copy is already running on the data folder " + folder.string());
    throw UsageError("cannot write to the data folder " + folder.string());
}

void CheckJournal(const Path& file)
{
    try
    {
        DiskFileSystem().Append(file, "");
    }
    catch (const FileError& error)
    {
        throw UsageError(std::string("cannot write the journal: ") + error.what());
    }
}

Environment DesktopEnvironment(const CommandLine& options, const Platform::DeviceProfile& profile)
{
    return {.clock = std::make_shared<SystemClock>(),
            .files = std::make_shared<DiskFileSystem>(),
            .http = std::make_shared<QtHttpClient>(),
            .audio = CreateOpenAlOutput(),
            .seed = options.seed ? *options.seed : std::random_device()(),
            .dataFolder = std::filesystem::absolute(options.dataFolder),
            .cacheFolder = std::filesystem::absolute(options.dataFolder) / "cache",
            .device = profile.ToFacts(),
            .build = ThisBuild()};
}

void PrintToConsole(const LogEntry& entry)
{
    static const QRegularExpression richText("</?(b|color)(=[^>]*)?>");
    constexpr std::array Levels{"info", "warning", "error", "assert", "exception"};
    fmt::print(stderr, "[{}] {}\n", Levels.at(static_cast<std::size_t>(entry.level)),
               ToQt(entry.text).remove(richText).toStdString());
}

// A signal handler may do next to nothing, so it leaves a flag for the event loop to find.
void QuitOnTermination(QTimer& poll)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, [](int) { terminationRequested = true; });
    poll.callOnTimeout([] {
        if (terminationRequested)
            QCoreApplication::exit();
    });
    poll.start(250);
}

} // namespace

int RunOnDesktop(const CommandLine& options, char* programName, const Action& beforeLaunch)
{
    const Platform::DeviceProfile profile = LoadProfile(options.device);
    const auto lock = ClaimDataFolder(options.dataFolder);
    if (options.journal)
        CheckJournal(*options.journal);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        throw UsageError("there is no display to open the window on.");

    int argumentCount = 1;
    const QGuiApplication application(argumentCount, &programName);
    PrepareQt();
    QTimer terminationPoll;
    QuitOnTermination(terminationPoll);

    Runtime runtime(DesktopEnvironment(options, profile));
    // Silent until a load hook has found out whether this device has QA access.
    Log().SetEnabled(Build().isDevelopmentBuild);
    Log().OnMessage.Subscribe(runtime, PrintToConsole);
    runtime.OnQuitRequested.Subscribe(runtime, [] { QCoreApplication::exit(); });
    DeviceWindow& window = DeviceWindow::Open();

    auto& device = Platform::DesktopDevice::Install(profile);
    device.OpenExternally = [](const std::string& url) { return QDesktopServices::openUrl(QUrl(ToQt(url))); };
    if (options.journal)
        device.WriteJournalTo(*options.journal);

    InstallApp(runtime);
    InvokeIfSet(beforeLaunch);
    runtime.Launch();
    window.Run();
    return QGuiApplication::exec();
}

} // namespace Canasta
