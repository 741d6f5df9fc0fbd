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
#include <QGuiApplication>
#include <QRegularExpression>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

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

// Held for the run. The kernel lets go of it when the process ends, however it ends, so whatever a crash or a power
// cut left in the file is simply taken over.
class FolderLock
{
public:
    explicit FolderLock(int descriptor) : _descriptor(descriptor) {}
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { ::close(_descriptor); }

private:
    int _descriptor;
};

// Only a plain file can hold the lock. A link is removed, never followed, and so is anything else that is not a
// folder; a folder is removed when it is empty, and otherwise moved aside with all that it holds.
void ClearWayForLock(const Path& file)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_type type = fs::symlink_status(file, error).type();
    if (type == fs::file_type::regular || type == fs::file_type::not_found || fs::remove(file, error))
        return;
    for (int number = 1;; ++number)
        if (const Path aside = Path(file).concat(fmt::format(".aside-{}", number));
            !fs::exists(fs::symlink_status(aside, error)))
            return fs::rename(file, aside, error);
}

// Two copies would overwrite each other's saved game, so only a live copy that holds the lock keeps another out.
std::unique_ptr<FolderLock> ClaimDataFolder(const Path& folder)
{
    const auto cannotWrite = [&] { return UsageError("cannot write to the data folder " + folder.string()); };
    const Path file = folder / "lock";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw cannotWrite();
    ClearWayForLock(file);

    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0)
        throw cannotWrite();
    auto lock = std::make_unique<FolderLock>(descriptor);
    struct stat facts = {};
    if (::fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode))
        throw cannotWrite();
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
        throw errno == EWOULDBLOCK ? UsageError("another copy is already running on the data folder " + folder.string())
                                   : cannotWrite();

    // The process id is only for a reader. A file with other names may be one that matters, and is left as it is.
    const std::string holder = std::to_string(::getpid()) + '\n';
    if (facts.st_nlink == 1 && ::ftruncate(descriptor, 0) == 0)
        static_cast<void>(::write(descriptor, holder.data(), holder.size()));
    return lock;
}

// Where writing to the path would write, also when it is a link to a file that does not exist yet.
Path Resolved(Path path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    for (int hop = 0; hop < 40 && fs::is_symlink(fs::symlink_status(path, error)); ++hop)
        path = path.parent_path() / fs::read_symlink(path, error);
    return fs::weakly_canonical(path, error);
}

// Journal lines in one of the game's own files would ruin it: a path in the data folder, once links and ".." are
// resolved, or another name of a file that is in it.
bool IsInDataFolder(const Path& path, const Path& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const Path relative = Resolved(path).lexically_relative(Resolved(folder));
    if (!relative.empty() && *relative.begin() != "..")
        return true;
    if (!fs::exists(path, error))
        return false;
    for (auto entry = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error))
        if (std::error_code other; fs::equivalent(path, entry->path(), other))
            return true;
    return false;
}

void CheckJournal(const Path& file, const Path& dataFolder)
{
    if (IsInDataFolder(file, dataFolder))
        throw UsageError("the journal cannot be kept in the data folder " + dataFolder.string());
    try
    {
        DiskFileSystem().Append(file, "");
    }
    catch (const FileError& error)
    {
        throw UsageError(std::string("cannot write the journal: ") + error.what());
    }
}

// Qt ends the process when the display that it is given cannot be opened, with advice that does not fit. Where X is
// its only choice, the display is opened here first, through the library that Qt's own X support uses. The connection
// is kept until Qt has its own: an X server that loses its last client starts afresh, and Qt would wait for that.
using DisplayConnection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

DisplayConnection CheckDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    const bool onlyX = platform.isEmpty() ? qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                                          : platform == "xcb" || platform.startsWith("xcb:");
    if (!onlyX)
        return {nullptr, xcb_disconnect};
    if (display.isEmpty())
        throw UsageError("there is no display to open the window on.");
    DisplayConnection connection(xcb_connect(display.constData(), nullptr), xcb_disconnect);
    if (xcb_connection_has_error(connection.get()) != 0)
        throw UsageError(fmt::format("cannot open the display {}.", display.toStdString()));
    return connection;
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
    // A journal's reader that goes away makes the next line fail to be written, rather than end the game.
    std::signal(SIGPIPE, SIG_IGN);
    if (options.journal)
        CheckJournal(*options.journal, options.dataFolder);
    DisplayConnection display = CheckDisplay();

    int argumentCount = 1;
    const QGuiApplication application(argumentCount, &programName);
    display.reset();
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
