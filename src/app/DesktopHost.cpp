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
#include "platform/desktop/QuitSignals.h"
#include "platform/desktop/StartError.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QRegularExpression>
#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>

namespace Canasta
{
namespace
{

using namespace Engine;

Environment DesktopEnvironment(const CommandLine& options, const Platform::DeviceProfile& profile,
                               std::shared_ptr<IFileSystem> files, const Path& dataFolder)
{
    return {.clock = std::make_shared<SystemClock>(),
            .files = std::move(files),
            .http = std::make_shared<QtHttpClient>(),
            .audio = CreateOpenAlOutput(),
            .seed = options.seed ? *options.seed : std::random_device()(),
            .dataFolder = dataFolder,
            .cacheFolder = dataFolder / "cache",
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

} // namespace

int RunOnDesktop(const CommandLine& options, char* programName, const Action& beforeLaunch)
{
    Platform::CatchQuitSignals();
    Platform::IgnoreSignalsOfFailedWrites();
    Platform::RaiseProcessLimits();
    const Platform::DeviceProfile profile = Platform::DeviceProfile::Load(options.device);
    // The lock, the disk and everything else take the folder by one name, so that all of them mean the same folder.
    const Path dataFolder = Platform::ResolvedDataFolder(options.dataFolder);
    const auto lock = Platform::DataFolderLock::Claim(dataFolder);
    const auto files = std::make_shared<DiskFileSystem>(dataFolder);
    files->KeepFolderHeldBy(*lock);
    std::optional<AppendedFile> journal;
    if (options.journal)
        journal = Platform::OpenJournal(*options.journal, dataFolder);
    Platform::DisplayConnection display = Platform::CheckDisplay();
    Platform::KeepNoCacheBelowRelativeFolders();

    int argumentCount = 1;
    const QGuiApplication application(argumentCount, &programName);
    display.reset();
    PrepareQt();
    QTimer terminationPoll;
    Platform::QuitOnQuitSignal(terminationPoll);

    Runtime runtime(DesktopEnvironment(options, profile, files, dataFolder));
    const Platform::ThreadStartWatch threadStarts([&runtime](const std::string& reason) { runtime.Abandon(reason); });
    // Silent until a load hook has found out whether this device has QA access.
    Log().SetEnabled(Build().isDevelopmentBuild);
    Log().OnMessage.Subscribe(runtime, PrintToConsole);
    runtime.OnQuitRequested.Subscribe(runtime, [] { QCoreApplication::exit(); });
    DeviceWindow& window = DeviceWindow::Open();

    auto& device = Platform::DesktopDevice::Install(profile);
    device.OpenExternally = [](const std::string& url) { return QDesktopServices::openUrl(QUrl(ToQt(url))); };
    if (journal)
        device.WriteJournalTo(std::move(*journal));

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
    // Whatever the quit could not write is lost, which a supervisor must be able to tell from a clean quit. It is told
    // before the window and the libraries are let go of, which may take longer than a quit signal allows.
    runtime.Quit();
    if (const std::optional<std::string> unwritten = Unwritten().Summary())
    {
        Platform::TellWhyItEnds(*unwritten);
        status = Platform::NamedFailureStatus;
    }
    Platform::QuitHasWritten(status);
    return status;
}

} // namespace Canasta
