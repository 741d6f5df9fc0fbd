#include "app/DesktopHost.h"

#include "app/App.h"
#include "app/BuildFacts.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Logger.h"
#include "engine/io/UnwrittenFiles.h"
#include "engine/qt/Convert.h"
#include "engine/qt/DeviceWindow.h"
#include "engine/qt/QtHttpClient.h"
#include "engine/time/Clock.h"
#include "platform/desktop/DataFolderLock.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopPaths.h"
#include "platform/desktop/DisplayCheck.h"
#include "platform/desktop/ProcessLimits.h"
#include "platform/desktop/StartError.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QRegularExpression>
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <memory>
#include <random>

namespace Canasta
{
namespace
{

using namespace Engine;

std::atomic<bool> terminationRequested = false;

Environment DesktopEnvironment(const CommandLine& options, const Platform::DeviceProfile& profile,
                               std::shared_ptr<IFileSystem> files)
{
    return {.clock = std::make_shared<SystemClock>(),
            .files = std::move(files),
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

// What a quit signal leaves undone after this long, a stalled start or loop would never do. Every play is on disk
// already.
constexpr unsigned QuitGraceSeconds = 5;

// A signal handler may do next to nothing, so it leaves a flag for the event loop to find, and an alarm that ends the
// game as a quit does when the loop never finds it.
void AskToQuit(int)
{
    if (!terminationRequested.exchange(true))
        ::alarm(QuitGraceSeconds);
}

// Before anything is started: a start that hangs ends on a quit signal too. A hang-up that was ignored when the game
// was started, as under nohup, stays ignored.
void CatchQuitSignals()
{
    std::signal(SIGALRM, [](int) { ::_exit(0); });
    struct sigaction hangUp = {};
    const bool hangUpIgnored = ::sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler == SIG_IGN;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        if (signal != SIGHUP || !hangUpIgnored)
            std::signal(signal, AskToQuit);
}

void QuitOnTermination(QTimer& poll)
{
    poll.callOnTimeout([] {
        if (terminationRequested)
            QCoreApplication::exit();
    });
    poll.start(250);
}

} // namespace

int RunOnDesktop(const CommandLine& options, char* programName, const Action& beforeLaunch)
{
    CatchQuitSignals();
    // A journal's reader that goes away makes the next line fail to be written, rather than end the game, and so does a
    // file that grows past the size that the system allows: both are told as a full disk is.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    Platform::RaiseOpenFileLimit();
    Platform::RaiseAddressSpaceLimit();
    const Platform::DeviceProfile profile = Platform::DeviceProfile::Load(options.device);
    const auto lock = Platform::DataFolderLock::Claim(options.dataFolder);
    // One disk for the run, which keeps a journal that is a FIFO open from its check on.
    const auto files = std::make_shared<DiskFileSystem>(std::filesystem::absolute(options.dataFolder));
    files->KeepFolderHeldBy(*lock);
    if (options.journal)
        Platform::CheckJournal(*files, *options.journal, options.dataFolder);
    Platform::DisplayConnection display = Platform::CheckDisplay();
    Platform::KeepNoCacheBelowRelativeHome();

    int argumentCount = 1;
    const QGuiApplication application(argumentCount, &programName);
    display.reset();
    PrepareQt();
    QTimer terminationPoll;
    QuitOnTermination(terminationPoll);

    Runtime runtime(DesktopEnvironment(options, profile, files));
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
    int status = 0;
    // A run abandoned before the loop has begun would find nobody to end the loop.
    if (!runtime.ReasonAbandoned())
    {
        window.Run();
        status = QGuiApplication::exec();
    }
    if (const std::optional<std::string> reason = runtime.ReasonAbandoned())
        throw Platform::StartError(*reason);
    // Whatever the quit could not write is lost, which a supervisor must be able to tell from a clean quit.
    runtime.Quit();
    if (const std::optional<std::string> unwritten = Unwritten().Summary())
        throw Platform::StartError(*unwritten);
    return status;
}

} // namespace Canasta
