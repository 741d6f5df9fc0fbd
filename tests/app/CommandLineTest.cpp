#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace
{

using namespace std::chrono_literals;

QString Game()
{
    return QCoreApplication::applicationDirPath() + "/canasta";
}

void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush())
        << path.toStdString();
}

// None where the file cannot be read.
std::optional<QByteArray> ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

// The lines by which the game has told why it ended.
QStringList LinesTellingWhyItEnded(QProcess& app)
{
    return QString(app.readAllStandardError()).split('\n').filter(QRegularExpression("^canasta:"));
}

// Without QT_QPA_PLATFORM, Qt has only the X display that DISPLAY names.
QProcessEnvironment OnDisplay(const QString& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("DISPLAY", display);
    return environment;
}

// In the child, before it becomes the game.
void BecomeNobodyIfRoot()
{
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
        ::_exit(99);
}

// Root may open any file, so a copy that should meet a file that it cannot open runs as nobody.
void AsAnotherUserIfRoot(QProcess& app)
{
    app.setChildProcessModifier(BecomeNobodyIfRoot);
}

struct ProcessLimit
{
    decltype(RLIMIT_NOFILE) resource;
    rlim_t soft;
    std::optional<rlim_t> hard = std::nullopt;
};

// As a shell's ulimit sets them: the soft limit, and the hard one, past which the process cannot raise it, when given.
// The system holds root to no limit of threads, so a copy under one runs as nobody.
void WithLimits(QProcess& app, const std::vector<ProcessLimit>& limits)
{
    const bool asAnotherUser =
        std::ranges::any_of(limits, [](const ProcessLimit& limit) { return limit.resource == RLIMIT_NPROC; });
    app.setChildProcessModifier([=] {
        if (asAnotherUser)
            BecomeNobodyIfRoot();
        for (const auto& [resource, soft, hard] : limits)
        {
            rlimit limit = {};
            ::getrlimit(resource, &limit);
            limit = {.rlim_cur = soft, .rlim_max = hard.value_or(limit.rlim_max)};
            if (::setrlimit(resource, &limit) != 0)
                ::_exit(99);
        }
    });
}

// The address sanitizer reserves far more address space than any limit of it that these tests set, and its leak check
// at the exit needs a thread of its own.
bool CanRunUnder(const std::vector<ProcessLimit>& limits)
{
#ifdef __SANITIZE_ADDRESS__
    return std::ranges::none_of(limits, [](const ProcessLimit& limit) {
        return limit.resource == RLIMIT_AS || (limit.resource == RLIMIT_NPROC && limit.hard);
    });
#else
    static_cast<void>(limits);
    return true;
#endif
}

// Another copy, caught at the moment when it holds the data folder and has not yet looked at what is in it.
class HeldFolder
{
public:
    explicit HeldFolder(const QString& folder) : _descriptor(::open(folder.toLocal8Bit(), O_RDONLY | O_DIRECTORY))
    {
        EXPECT_EQ(::flock(_descriptor, LOCK_EX | LOCK_NB), 0) << folder.toStdString();
    }
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;
    ~HeldFolder() { ::close(_descriptor); }

private:
    int _descriptor;
};

struct Refusal
{
    QStringList arguments;
    std::string complaint;
    std::optional<QString> display = std::nullopt;
    std::map<QString, QString> environment = {};
    bool asAnotherUser = false;
    std::vector<ProcessLimit> limits = {};
};

TEST(CommandLine, BadInputGetsOneClearLineAndStatusTwo)
{
    const QTemporaryDir scratch;
    WriteFile(scratch.filePath("broken.json"), "{\"base\":\n");
    WriteFile(scratch.filePath("numbered.json"), R"({"country": 123})");
    QFile large(scratch.filePath("large.json"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(2 << 20));
    ASSERT_EQ(::mkfifo(scratch.filePath("fifo").toLocal8Bit(), 0644), 0);
    QLockFile otherCopy(scratch.filePath("lock"));
    ASSERT_TRUE(otherCopy.tryLock());
    const QString data = scratch.filePath("data");
    ASSERT_TRUE(QDir().mkpath(data) && QFile::link(data + "/save.json", scratch.filePath("save-link.json")));
    WriteFile(data + "/preferences.json", "{}");
    ASSERT_EQ(::link((data + "/preferences.json").toLocal8Bit(), scratch.filePath("hard-link.json").toLocal8Bit()), 0);
    const QString held = scratch.filePath("held");
    ASSERT_TRUE(QDir().mkpath(held) && QFile::link(scratch.filePath("broken.json"), held + "/lock"));
    const HeldFolder heldByAnotherCopy(held);
    const QString foreign = scratch.filePath("foreign");
    ASSERT_TRUE(QDir().mkpath(foreign));
    WriteFile(foreign + "/lock", "");
    ASSERT_TRUE(QFile::setPermissions(foreign + "/lock", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // The records of the device's services cannot be listed, for want of descriptors, and may all be whole: the
    // player's answer to the consent form among them.
    const QString unreadable = scratch.filePath("unreadable"), consent = unreadable + "/device/UmpConsent.json";
    const QByteArray refusal = R"({"status":"Obtained","allowsPersonalisedAds":false})";
    ASSERT_TRUE(QDir().mkpath(unreadable + "/device"));
    WriteFile(consent, refusal);
    WriteFile(scratch.filePath("german.json"), R"({"base": "tablet", "country": "DE"})");
    // Of the user whom the limit of threads holds, as the system wants it, so that Qt has nothing to say of it.
    const QString runtime = scratch.filePath("runtime"), ownRuntime = scratch.filePath("own-runtime");
    ASSERT_TRUE(QDir().mkpath(runtime) && ::chmod(runtime.toLocal8Bit(), 0700) == 0);
    ASSERT_TRUE(::geteuid() != 0 || ::chown(runtime.toLocal8Bit(), 65534, 65534) == 0);
    ASSERT_TRUE(QDir().mkpath(ownRuntime) && ::chmod(ownRuntime.toLocal8Bit(), 0700) == 0);
    const QString shared = scratch.filePath("shared");
    ASSERT_TRUE(QDir().mkpath(shared) && ::chmod(shared.toLocal8Bit(), 0777) == 0);
    ASSERT_EQ(::chmod(scratch.path().toLocal8Bit(), 0755), 0);

    const Refusal cases[] = {
        {{"--colour"}, "Unknown option 'colour'"},
        {{"tablet"}, "Unexpected argument 'tablet'"},
        {{"--seed"}, "Missing value"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--device", "watch"}, "cannot use the device profile \"watch\""},
        {{"--device", scratch.filePath("broken.json")}, "parse error"},
        {{"--device", scratch.filePath("numbered.json")}, "country: Expected a text but found 123"},
        {{"--device", "/dev/zero"}, "Not a plain file"},
        {{"--device", scratch.filePath("fifo")}, "Not a plain file"},
        {{"--device", scratch.path()}, "Not a plain file"},
        {{"--device", large.fileName()}, "it is larger than 1 MB"},
        {{"--device", "/proc/self/pagemap"}, "it is larger than 1 MB"},
        {{"--data-dir", scratch.filePath("broken.json") + "/below"},
         "cannot write to the data folder " + scratch.filePath("broken.json/below").toStdString() +
             ": Not a directory"},
        {{"--data-dir", scratch.path()}, "another copy is already running"},
        {{"--data-dir", held}, "another copy is already running"},
        {{"--data-dir", foreign}, "cannot open the lock file", std::nullopt, {}, true},
        {{}, "HOME is '', not an absolute path", std::nullopt, {{"HOME", ""}, {"XDG_DATA_HOME", ""}}},
        {{}, "HOME is 'rel', not an absolute path", std::nullopt, {{"HOME", "rel"}, {"XDG_DATA_HOME", "rel"}}},
        {{},
         "cannot write to the data folder " + scratch.filePath("broken.json/.local/share/canasta").toStdString(),
         std::nullopt,
         {{"HOME", scratch.filePath("broken.json")}, {"XDG_DATA_HOME", "rel"}}},
        {{"--data-dir", data, "--journal", scratch.path()}, "cannot write the journal"},
        {{"--data-dir", data, "--journal", scratch.filePath("fifo")},
         "cannot write the journal: Nothing reads from it"},
        {{"--data-dir", data, "--journal", data + "/save.json"}, "the journal cannot be kept in the data folder"},
        {{"--data-dir", data, "--journal", data + "/cache/../../data/lock"},
         "the journal cannot be kept in the data folder"},
        {{"--data-dir", data, "--journal", scratch.filePath("save-link.json")},
         "the journal cannot be kept in the data folder"},
        {{"--data-dir", data, "--journal", scratch.filePath("hard-link.json")},
         "the journal cannot be kept in the data folder"},
        {{"--data-dir", data, "--journal", scratch.filePath("missing/journal")},
         "the folder of the journal does not exist: " + scratch.filePath("missing").toStdString()},
        {{"--data-dir", data}, "cannot open the display :4095.", ":4095"},
        {{"--data-dir", data}, "there is no display", ""},
        {{"--data-dir", data},
         "the system lets the game hold only 20 files open at once (ulimit -n), and it needs 64",
         std::nullopt,
         {},
         false,
         {{RLIMIT_NOFILE, 20, 20}}},
        {{"--data-dir", data},
         "the system lets the game use only 300 MB of memory (ulimit -v), and on ",
         std::nullopt,
         {},
         false,
         {{RLIMIT_AS, 300 << 20, 300 << 20}}},
        {{"--data-dir", data},
         "the system lets the game use only 64 KB of stack (ulimit -s), and it needs ",
         std::nullopt,
         {},
         false,
         {{RLIMIT_STACK, 64 << 10, 64 << 10}}},
        {{"--data-dir", shared + "/data"},
         "a thread of the game could not start (Resource temporarily unavailable): the system lets this user only 8 "
         "processes and threads at once (ulimit -u)",
         std::nullopt,
         {{"XDG_RUNTIME_DIR", runtime}, {"HOME", shared}},
         false,
         {{RLIMIT_NPROC, 8, 8}}},
        // Abandoned before the loop, which would wait for ever.
        {{"--data-dir", unreadable, "--device", scratch.filePath("german.json")},
         "cannot read " + unreadable.toStdString() + "/device: Too many open files",
         std::nullopt,
         {{"XDG_RUNTIME_DIR", ownRuntime},
          {"LD_PRELOAD", QCoreApplication::applicationDirPath() + "/failing-listing.so"},
          {"FAILING_LISTING_OF", QFileInfo(unreadable + "/device").canonicalFilePath()},
          {"ASAN_OPTIONS", "verify_asan_link_order=0"}}},
        // A look at the record that fails is no record missing, which would ask the form again and write it over.
        {{"--data-dir", unreadable, "--device", scratch.filePath("german.json")},
         "cannot read " + unreadable.toStdString() + "/device/UmpConsent.json: Too many open files",
         std::nullopt,
         {{"XDG_RUNTIME_DIR", ownRuntime},
          {"LD_PRELOAD", QCoreApplication::applicationDirPath() + "/failing-look.so"},
          {"FAILING_LOOK_AT", "device/UmpConsent.json"},
          {"ASAN_OPTIONS", "verify_asan_link_order=0"}}},
    };
    for (const auto& [arguments, complaint, display, environment, asAnotherUser, limits] : cases)
    {
        if (!CanRunUnder(limits))
            continue;
        QProcess app;
        QProcessEnvironment variables = display ? OnDisplay(*display) : QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : environment)
            variables.insert(name, value);
        app.setProcessEnvironment(variables);
        app.setWorkingDirectory(scratch.path());
        if (asAnotherUser)
            AsAnotherUserIfRoot(app);
        if (!limits.empty())
            WithLimits(app, limits);
        app.start(Game(), arguments);
        ASSERT_TRUE(app.waitForFinished()) << complaint;
        const QByteArray said = app.readAllStandardError();
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << complaint;
        EXPECT_EQ(app.exitCode(), 2) << complaint;
        EXPECT_THAT(said.toStdString(), testing::HasSubstr(complaint));
        EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
    }
    EXPECT_TRUE(QFileInfo(held + "/lock").isSymLink());
    QFile kept(consent);
    EXPECT_TRUE(kept.open(QIODevice::ReadOnly) && kept.readAll() == refusal) << "The consent record was written over";
    EXPECT_FALSE(QFileInfo::exists(scratch.filePath("missing")));
}

// The journal's first line shows that the app has started and will quit cleanly when it is told to.
bool HasStarted(QProcess& app, const QString& journal)
{
    for (const QDeadlineTimer deadline(30s); !deadline.hasExpired() && app.state() != QProcess::NotRunning;
         app.waitForFinished(50))
        if (QFileInfo(journal).size() > 0)
            return true;
    return false;
}

TEST(CommandLine, OnlyALiveCopyKeepsAnotherOffTheDataFolder)
{
    const QTemporaryDir scratch;
    WriteFile(scratch.filePath("elsewhere"), "not the game's");
    using Change = std::function<void(const QString&)>;
    struct Damage
    {
        const char* name;
        Change before;
        Change whileRunning = [](const QString&) {};
    };
    const Damage damages[] = {
        {"an empty lock", [](const QString& lock) { WriteFile(lock, ""); }},
        {"junk", [](const QString& lock) { WriteFile(lock, QByteArray(300, '\xfe')); }},
        {"an empty folder", [](const QString& lock) { QDir().mkpath(lock); }},
        {"a folder with a file in it",
         [](const QString& lock) {
             QDir().mkpath(lock);
             WriteFile(lock + "/kept", "kept");
         }},
        {"a link", [&](const QString& lock) { QFile::link(scratch.filePath("elsewhere"), lock); }},
        {"a lock removed while it runs", [](const QString&) {}, [](const QString& lock) { QFile::remove(lock); }},
        {"a lock moved while it runs", [](const QString&) {},
         [](const QString& lock) { QFile::rename(lock, lock + ".old"); }},
        {"a lock replaced by a folder while it runs", [](const QString&) {},
         [](const QString& lock) {
             QFile::remove(lock);
             QDir().mkpath(lock);
         }},
    };
    for (const auto& [damage, before, whileRunning] : damages)
    {
        const QString data = scratch.filePath(damage);
        QDir().mkpath(data);
        before(data + "/lock");

        QProcess app;
        const QString journal = scratch.filePath(damage) + ".journal";
        app.start(Game(), {"--data-dir", data, "--journal", journal});
        ASSERT_TRUE(HasStarted(app, journal)) << damage << ": " << app.readAllStandardError().toStdString();
        whileRunning(data + "/lock");

        QProcess second;
        second.start(Game(), {"--data-dir", data});
        ASSERT_TRUE(second.waitForFinished()) << damage;
        EXPECT_EQ(second.exitCode(), 2) << damage;
        EXPECT_THAT(second.readAllStandardError().toStdString(), testing::HasSubstr("another copy is already running"));

        app.terminate();
        ASSERT_TRUE(app.waitForFinished()) << damage;
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << damage;
        EXPECT_EQ(app.exitCode(), 0) << damage;
    }

    EXPECT_EQ(ReadFile(scratch.filePath("a folder with a file in it") + "/lock.aside-1/kept"), "kept");
    EXPECT_EQ(ReadFile(scratch.filePath("elsewhere")), "not the game's");
}

// The player or a cleaning tool may remove the data folder while the game runs. What the game holds is all that is left
// of it then, and is written again, at the latest on quit, in a folder that the game holds again; a file in its place
// is kept aside whole. Whatever else has taken the name by then is not the game's, another copy's folder, one that
// someone made or a link: nothing is written into it, and the quit says, in one line, what could not be kept there.
TEST(CommandLine, ADataFolderRemovedUnderALiveCopyIsMadeAgainAndNoOtherIsWrittenInto)
{
    struct Replacement
    {
        const char* name;
        std::function<void(const QString& data, const QString& other)> takeName;
        bool madeAgain;
    };
    std::optional<QProcess> otherCopy;
    const Replacement replacements[] = {
        {"nothing", [](const QString&, const QString&) {}, true},
        {"a file", [](const QString& data, const QString&) { WriteFile(data, "kept"); }, true},
        {"a folder that someone made", [](const QString& data, const QString&) { QDir().mkpath(data); }, false},
        {"a link", [](const QString& data, const QString& other) { QFile::link(other, data); }, false},
        {"another copy",
         [&](const QString& data, const QString& other) {
             otherCopy.emplace().start(Game(), {"--data-dir", data, "--journal", other + ".journal"});
             EXPECT_TRUE(HasStarted(*otherCopy, other + ".journal")) << otherCopy->readAllStandardError().toStdString();
         },
         false},
    };
    for (const auto& [name, takeName, madeAgain] : replacements)
    {
        SCOPED_TRACE(name);
        const QTemporaryDir scratch;
        const QString data = scratch.filePath("data"), other = scratch.filePath("other");
        const QString journal = scratch.filePath("journal");
        ASSERT_TRUE(QDir().mkpath(data) && QDir().mkpath(other));
        WriteFile(data + "/preferences.json", R"({"ThisCopysOwn": 1})");
        QProcess app;
        app.start(Game(), {"--data-dir", data, "--journal", journal});
        ASSERT_TRUE(HasStarted(app, journal)) << app.readAllStandardError().toStdString();
        ASSERT_FALSE(app.waitForFinished(2000));
        ASSERT_TRUE(QDir(data).removeRecursively());
        takeName(data, other);
        app.terminate();
        ASSERT_TRUE(app.waitForFinished());
        const QStringList said = LinesTellingWhyItEnded(app);

        const bool written = ReadFile(data + "/preferences.json").value_or("").contains("ThisCopysOwn");
        EXPECT_EQ(written, madeAgain);
        if (madeAgain)
        {
            EXPECT_EQ(app.exitCode(), 0);
            EXPECT_THAT(said, testing::IsEmpty());
            EXPECT_TRUE(QFileInfo(data + "/lock").isFile());
        }
        else
        {
            EXPECT_EQ(app.exitCode(), 2);
            EXPECT_EQ(said.size(), 1) << said.join('\n').toStdString();
            EXPECT_THAT(said.join('\n').toStdString(),
                        testing::AllOf(testing::HasSubstr("could not keep"),
                                       testing::HasSubstr((data + "/preferences.json").toStdString()),
                                       testing::HasSubstr("Another folder has taken the name of the data folder")));
            EXPECT_THAT(QDir(other).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), testing::IsEmpty());
        }
        EXPECT_EQ(ReadFile(scratch.filePath("data.aside-1")) == "kept", name == std::string_view("a file"));
        if (otherCopy)
        {
            otherCopy->terminate();
            ASSERT_TRUE(otherCopy->waitForFinished());
            EXPECT_EQ(otherCopy->exitCode(), 0);
            otherCopy.reset();
        }
    }
}

// A data folder named through a link and ".." is the folder that the system finds by that name, for the lock and for
// every file alike: what the name reads as without the link is another's, and nothing is made, set aside or removed
// there. Once the folder has gone, it is that folder that is made again.
TEST(CommandLine, TheDataFolderIsTheOneThatTheSystemFindsByItsName)
{
    const QTemporaryDir scratch;
    const QString room = scratch.filePath("R"), real = scratch.filePath("X/d"), journal = scratch.filePath("journal");
    ASSERT_TRUE(QDir().mkpath(room) && QDir().mkpath(scratch.filePath("X/sub")));
    ASSERT_TRUE(QFile::link("../X/sub", room + "/link"));
    WriteFile(room + "/d", "a stranger's");

    QProcess app;
    app.start(Game(), {"--data-dir", room + "/link/../d", "--journal", journal});
    ASSERT_TRUE(HasStarted(app, journal)) << app.readAllStandardError().toStdString();
    ASSERT_FALSE(app.waitForFinished(2000));
    ASSERT_TRUE(QDir(real).removeRecursively());
    app.terminate();
    ASSERT_TRUE(app.waitForFinished());

    EXPECT_EQ(app.exitCode(), 0) << LinesTellingWhyItEnded(app).join('\n').toStdString();
    EXPECT_TRUE(QFileInfo(real + "/lock").isFile());
    EXPECT_TRUE(QFileInfo(real + "/preferences.json").isFile());
    EXPECT_EQ(ReadFile(room + "/d"), "a stranger's");
    EXPECT_EQ(QDir(room).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).join(' ').toStdString(),
              "d link");
}

// Limits that a shell may have set: the game raises what it may, keeps the stacks of its threads to the usual size,
// and a file that would grow past the size allowed is refused as on a full disk.
TEST(CommandLine, TheLimitsOfTheProcessNeitherEndTheGameNorKeepItFromQuitting)
{
    const QTemporaryDir scratch;
    ASSERT_EQ(::chmod(scratch.path().toLocal8Bit(), 0777), 0);
    struct Limits
    {
        const char* name;
        std::vector<ProcessLimit> limits;
    };
    constexpr rlim_t Gigabyte = 1 << 30;
    const Limits cases[] = {
        {"open files, below what may be raised", {{RLIMIT_NOFILE, 15}}},
        {"a stack, below what may be raised", {{RLIMIT_STACK, 64 << 10}}},
        {"threads, below what may be raised", {{RLIMIT_NPROC, 1}}},
        {"the size of a file", {{RLIMIT_FSIZE, 2048, 2048}}},
        {"a stack larger than the address space",
         {{RLIMIT_STACK, 4 * Gigabyte, 4 * Gigabyte}, {RLIMIT_AS, 3 * Gigabyte, 3 * Gigabyte}}},
    };
    for (const auto& [name, limits] : cases)
    {
        if (!CanRunUnder(limits))
            continue;
        QProcess app;
        WithLimits(app, limits);
        const QString journal = scratch.filePath(name) + ".journal";
        app.start(Game(), {"--data-dir", scratch.filePath(name), "--journal", journal});
        ASSERT_TRUE(HasStarted(app, journal)) << name << ": " << app.readAllStandardError().toStdString();
        ASSERT_FALSE(app.waitForFinished(2000)) << name << ": " << app.readAllStandardError().toStdString();
        app.terminate();
        ASSERT_TRUE(app.waitForFinished(10000)) << name;
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << name;
        EXPECT_EQ(app.exitCode(), 0) << name;
    }
}

// The least address space that a start accepts is enough to play in, and not far above what the game takes: a round
// that a computer player begins is played up to the human's first turn just above it. The start tells that least in
// its refusal of too little.
TEST(CommandLine, AStartPlaysJustAboveTheLeastAddressSpaceThatItAccepts)
{
    constexpr rlim_t Megabyte = 1 << 20, TooLittle = 300 * Megabyte;
    if (!CanRunUnder({{RLIMIT_AS, TooLittle, TooLittle}}))
        GTEST_SKIP() << "The address sanitizer reserves far more address space";
    const QTemporaryDir scratch;
    const QString data = scratch.filePath("data"), journal = scratch.filePath("journal");
    ASSERT_TRUE(QDir().mkpath(data));
    WriteFile(data + "/preferences.json", R"({"consent3_terms": 1, "Tutorial": 1})");
    WriteFile(data + "/save.json", R"({"wasSaved":true,"newRound":true,"startingPlayer":1,"totalPlayers":4})");

    QProcess refused;
    WithLimits(refused, {{RLIMIT_AS, TooLittle, TooLittle}});
    refused.start(Game(), {"--data-dir", data});
    ASSERT_TRUE(refused.waitForFinished());
    const QString said = refused.readAllStandardError();
    const QRegularExpressionMatch needed = QRegularExpression(R"(it needs (\d+)\.$)").match(said.trimmed());
    ASSERT_TRUE(needed.hasMatch()) << said.toStdString();
    const rlim_t least = needed.captured(1).toULongLong() * Megabyte;

    QProcess app;
    WithLimits(app, {{RLIMIT_AS, least + 8 * Megabyte, least + 8 * Megabyte}});
    app.start(Game(), {"--data-dir", data, "--journal", journal});
    ASSERT_TRUE(HasStarted(app, journal)) << app.readAllStandardError().toStdString();
    for (const QDeadlineTimer deadline(30s);
         !ReadFile(data + "/save.json").value_or("").contains(R"("startingPlayer":0)"); app.waitForFinished(100))
        ASSERT_TRUE(!deadline.hasExpired() && app.state() == QProcess::Running)
            << app.readAllStandardError().toStdString();
    const QRegularExpressionMatch peak =
        QRegularExpression(R"(VmPeak:\s+(\d+) kB)")
            .match(ReadFile(QString("/proc/%1/status").arg(app.processId())).value_or(""));
    ASSERT_TRUE(peak.hasMatch());
    app.terminate();
    ASSERT_TRUE(app.waitForFinished(10000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0) << app.readAllStandardError().toStdString();
    EXPECT_LT(least, 3 * peak.captured(1).toULongLong() * 1024) << "The start asks for far more than the game takes";
}

// What a quit could not write is lost, here since no file may grow as large as the preferences: a supervisor must be
// able to tell that from a clean quit.
TEST(CommandLine, AQuitThatLeavesAFileUnwrittenNamesItAndEndsWithStatusTwo)
{
    const QTemporaryDir scratch;
    const QString data = scratch.filePath("data"), journal = scratch.filePath("journal");
    const QByteArray stored = R"({"name": ")" + QByteArray(2000, 'x') + "\"}";
    ASSERT_TRUE(QDir().mkpath(data));
    WriteFile(data + "/preferences.json", stored);
    QProcess app;
    WithLimits(app, {{RLIMIT_FSIZE, 1024, 1024}});
    app.start(Game(), {"--data-dir", data, "--journal", journal});
    ASSERT_TRUE(HasStarted(app, journal)) << app.readAllStandardError().toStdString();
    ASSERT_FALSE(app.waitForFinished(2000));
    app.terminate();
    ASSERT_TRUE(app.waitForFinished());
    EXPECT_EQ(app.exitCode(), 2);
    EXPECT_EQ(LinesTellingWhyItEnded(app).join('\n').toStdString(),
              "canasta: could not keep " + data.toStdString() + "/preferences.json: File too large");
    EXPECT_EQ(ReadFile(data + "/preferences.json"), stored);
}

// An X server that takes the connection and never answers holds the start up for good, as a system that lets the game
// start no thread may. A quit signal ends it all the same, and it says that what it had not yet written may be lost.
TEST(CommandLine, AQuitThatCannotFinishSaysSoAndIsNoCleanQuit)
{
    const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(server, 0);
    int display = 100;
    for (sockaddr_in address = {.sin_family = AF_INET,
                               .sin_port = 0,
                               .sin_addr = {htonl(INADDR_LOOPBACK)},
                               .sin_zero = {}};
         display < 400; ++display)
    {
        address.sin_port = htons(static_cast<std::uint16_t>(6000 + display));
        if (::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
            break;
    }
    ASSERT_EQ(::listen(server, 4), 0);

    const QTemporaryDir scratch;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
    {
        QProcess app;
        app.setProcessEnvironment(OnDisplay(QString("127.0.0.1:%1").arg(display)));
        app.start(Game(), {"--data-dir", scratch.filePath("data")});
        ASSERT_FALSE(app.waitForFinished(1000)) << app.readAllStandardError().toStdString();
        ASSERT_EQ(::kill(static_cast<pid_t>(app.processId()), signal), 0);
        ASSERT_TRUE(app.waitForFinished(10000)) << signal;
        const QByteArray said = app.readAllStandardError();
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_EQ(app.exitCode(), 3) << signal;
        EXPECT_THAT(said.toStdString(), testing::HasSubstr("did not finish quitting within 5 seconds"));
        EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
    }
    ::close(server);
}

// As under nohup.
TEST(CommandLine, AHangUpThatWasIgnoredAtTheStartStaysIgnored)
{
    const QTemporaryDir scratch;
    const QString journal = scratch.filePath("journal");
    QProcess app;
    app.setChildProcessModifier([] { std::signal(SIGHUP, SIG_IGN); });
    app.start(Game(), {"--data-dir", scratch.filePath("data"), "--journal", journal});
    ASSERT_TRUE(HasStarted(app, journal)) << app.readAllStandardError().toStdString();
    ASSERT_EQ(::kill(static_cast<pid_t>(app.processId()), SIGHUP), 0);
    EXPECT_FALSE(app.waitForFinished(1000));
    app.terminate();
    ASSERT_TRUE(app.waitForFinished());
    EXPECT_EQ(app.exitCode(), 0);
}

// With a HOME that is not an absolute path, a cache kept below it would be kept wherever the game was started from, or
// at the root; so would one kept below an XDG cache folder that is not an absolute path, whatever HOME is.
TEST(CommandLine, NothingIsWrittenBelowAHomeOrACacheFolderThatIsNotAnAbsolutePath)
{
    const QTemporaryDir scratch;
    const QString home = QString("relative-home-%1").arg(QCoreApplication::applicationPid());
    const QString cache = QString("relative-cache-%1").arg(QCoreApplication::applicationPid());
    const QString started = scratch.filePath("started");
    ASSERT_TRUE(QDir().mkpath(started));
    struct Folders
    {
        QString home;
        std::optional<QString> cache;
    };
    for (const auto& [homeFolder, cacheFolder] :
         {Folders{home, std::nullopt}, Folders{home, cache}, Folders{scratch.filePath("home"), cache}})
    {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.remove("QML_DISABLE_DISK_CACHE");
        variables.insert("HOME", homeFolder);
        if (cacheFolder)
            variables.insert("XDG_CACHE_HOME", *cacheFolder);
        else
            variables.remove("XDG_CACHE_HOME");
        QProcess app;
        app.setProcessEnvironment(variables);
        app.setWorkingDirectory(started);
        const QString journal = scratch.filePath("journal");
        app.start(Game(), {"--data-dir", scratch.filePath("data"), "--journal", journal});
        ASSERT_TRUE(HasStarted(app, journal)) << app.readAllStandardError().toStdString();
        ASSERT_FALSE(app.waitForFinished(2000));
        app.terminate();
        ASSERT_TRUE(app.waitForFinished());
    }

    EXPECT_THAT(QDir(started).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), testing::IsEmpty());
    for (const QString& atRoot : {"/" + home, "/" + cache})
        EXPECT_FALSE(QFileInfo::exists(atRoot) && QDir(atRoot).removeRecursively()) << atRoot.toStdString();
}

// QProcess hands a program only text, so a shell makes the bytes of a name that is not UTF-8.
TEST(CommandLine, ANameThatIsNotUtf8ReachesTheDiskAsItIs)
{
    const QTemporaryDir scratch;
    const QString journal = scratch.filePath("journal");
    QProcess app;
    app.start("/bin/sh", {"-c", R"sh(exec "$0" --data-dir "$1/$(printf 'caf\351')" --journal "$2")sh", Game(),
                          scratch.path(), journal});
    ASSERT_TRUE(HasStarted(app, journal)) << app.readAllStandardError().toStdString();
    app.terminate();
    ASSERT_TRUE(app.waitForFinished());
    EXPECT_EQ(app.exitCode(), 0);

    // Qt cannot name the folder, and so neither list it nor remove it.
    const std::filesystem::path folder = QFile::encodeName(scratch.path()).toStdString() + "/caf\xe9";
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "lock"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "preferences.json"));
    std::filesystem::remove_all(folder);
    EXPECT_THAT(QDir(scratch.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), testing::IsEmpty());
}

// No stored file holds up the start, whatever it is, and a journal that is a pipe holds up neither the start nor the
// quit, which writes a line: its reader may stop reading, or go away.
TEST(CommandLine, NoStoredFileAndNoJournalPipeHoldsTheGameUp)
{
    const QTemporaryDir scratch;
    const QString data = scratch.filePath("data");
    ASSERT_TRUE(QDir().mkpath(data + "/device") && QDir().mkpath(data + "/backup.json/kept"));
    for (const char* name : {"device/RemoteConfig.json", "device/AppsFlyer.json", "save.json", "preferences.json"})
        ASSERT_EQ(::mkfifo((data + "/" + name).toLocal8Bit(), 0644), 0) << name;
    const QByteArray journal = scratch.filePath("journal").toLocal8Bit();
    ASSERT_EQ(::mkfifo(journal, 0644), 0);

    for (const bool readerLeaves : {false, true})
    {
        SCOPED_TRACE(readerLeaves ? "The reader goes away" : "The reader stops reading");
        const int reader = ::open(journal, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        QProcess app;
        // As a player's shell leaves it, whatever this program does with it.
        app.setChildProcessModifier([] {
            std::signal(SIGPIPE, SIG_DFL);
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            sigprocmask(SIG_UNBLOCK, &pipe, nullptr);
        });
        app.start(Game(), {"--data-dir", data, "--journal", journal});
        std::array<char, 1> first{};
        for (const QDeadlineTimer deadline(30s); !deadline.hasExpired() && app.state() != QProcess::NotRunning &&
                                                 ::read(reader, first.data(), first.size()) <= 0;
             app.waitForFinished(50))
        {
        }
        ASSERT_EQ(first[0], '{') << app.readAllStandardError().toStdString();
        // Until the modules that write at the quit have started. The journal is held open all the while, so that its
        // reader never meets its end.
        bool endMet = false;
        for (const QDeadlineTimer deadline(2s); !deadline.hasExpired() && app.state() == QProcess::Running;
             app.waitForFinished(20))
        {
            std::array<char, 4096> more{};
            endMet = endMet || ::read(reader, more.data(), more.size()) == 0;
        }
        ASSERT_EQ(app.state(), QProcess::Running);
        EXPECT_FALSE(endMet);

        if (readerLeaves)
            ::close(reader);
        else
        {
            const int filler = ::open(journal, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            const std::string junk(4096, ' ');
            while (::write(filler, junk.data(), junk.size()) > 0)
            {
            }
            ::close(filler);
        }
        app.terminate();
        ASSERT_TRUE(app.waitForFinished(10000));
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(app.exitCode(), 0);
        if (!readerLeaves)
            ::close(reader);
    }
}

} // namespace
