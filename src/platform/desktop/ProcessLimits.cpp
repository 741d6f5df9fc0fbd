#include "platform/desktop/ProcessLimits.h"

#include "platform/desktop/QuitSignals.h"
#include "platform/desktop/StartError.h"

#include <QString>
#include <QtGlobal>
#include <fmt/format.h>
#include <malloc.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>

namespace Platform
{
namespace
{

constexpr rlim_t Kilobyte = 1 << 10;
constexpr rlim_t Megabyte = 1 << 20;

// Twice what a running game holds on X, with room for the files that it writes as it goes.
constexpr rlim_t FewestOpenFiles = 64;

// The stack that the system gives a program by default, which every library expects of a thread; a thread is given
// the stack limit by default, however small or large it is.
constexpr std::size_t ThreadStack = 8 * Megabyte;
// The main thread's stack grows up to the limit, which is raised to the usual one where it is lower. It holds the
// environment too, and then the font library's reading of its configuration, the deepest at the start. The least
// beside the environment is what a start and a round played to its board were seen to need.
constexpr rlim_t UsualStack = 8 * Megabyte;
constexpr rlim_t FewestStackBesideEnvironment = 116 * Kilobyte;

// The allocator gives a thread that finds the others' reserves in use a reserve of its own, of 64 MB of address space,
// up to eight per core. Where the address space is limited, two are kept: the game has one busy thread, and its
// libraries' threads allocate little.
constexpr int AllocatorReserves = 2;
// Where the address space is limited, the window is drawn in software, and Qt then starts a thread per core to
// scale pictures, so that what the game takes grows with the cores. The base and the share of a core are what a start
// played to the round's board was seen to take, with two reserves and the threads' stacks above, and a third more for
// a longer game.
constexpr rlim_t BaseMegabytes = 320;
constexpr rlim_t MegabytesPerCore = 12;

// Raises the soft limit to the one wanted where it is lower, or as near to it as the hard limit allows; without a
// wanted limit, to the hard one. Answers the hard limit.
rlim_t RaiseSoftLimitUpTo(decltype(RLIMIT_NOFILE) resource, rlim_t wanted = RLIM_INFINITY)
{
    rlimit limit = {};
    if (::getrlimit(resource, &limit) != 0)
        return RLIM_INFINITY;
    if (limit.rlim_cur != RLIM_INFINITY && (wanted == RLIM_INFINITY || limit.rlim_cur < wanted))
    {
        limit.rlim_cur = wanted == RLIM_INFINITY ? limit.rlim_max : std::min(limit.rlim_max, wanted);
        static_cast<void>(::setrlimit(resource, &limit));
    }
    return limit.rlim_max;
}

std::optional<rlim_t> SoftLimit(decltype(RLIMIT_NOFILE) resource)
{
    rlimit limit = {};
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    return limit.rlim_cur;
}

// The cores that this process may run on, as Qt counts them for its threads.
rlim_t Cores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (::sched_getaffinity(0, sizeof(cores), &cores) == 0 && CPU_COUNT(&cores) > 0)
        return static_cast<rlim_t>(CPU_COUNT(&cores));
    return static_cast<rlim_t>(std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN)));
}

void RaiseOpenFileLimit()
{
    if (const rlim_t most = RaiseSoftLimitUpTo(RLIMIT_NOFILE); most < FewestOpenFiles)
        throw StartError(
            fmt::format("the system lets the game hold only {} files open at once (ulimit -n), and it needs {}.", most,
                        FewestOpenFiles));
}

rlim_t EnvironmentSize()
{
    rlim_t size = 0;
    for (char** variable = environ; *variable; ++variable)
        size += std::strlen(*variable) + 1 + sizeof(char*);
    return size;
}

void RaiseStackLimit()
{
    const rlim_t needed = FewestStackBesideEnvironment + EnvironmentSize();
    if (const rlim_t most = RaiseSoftLimitUpTo(RLIMIT_STACK, UsualStack); most < needed)
        throw StartError(fmt::format("the system lets the game use only {} KB of stack (ulimit -s), and it needs {}.",
                                     most / Kilobyte, (needed + Kilobyte - 1) / Kilobyte));
    pthread_attr_t threads;
    if (::pthread_getattr_default_np(&threads) != 0)
        return;
    if (::pthread_attr_setstacksize(&threads, ThreadStack) == 0)
        static_cast<void>(::pthread_setattr_default_np(&threads));
    ::pthread_attr_destroy(&threads);
}

void RaiseAddressSpaceLimit()
{
    const rlim_t most = RaiseSoftLimitUpTo(RLIMIT_AS);
    if (most == RLIM_INFINITY)
        return;
    ::mallopt(M_ARENA_MAX, AllocatorReserves);
    const rlim_t cores = Cores();
    if (const rlim_t needed = BaseMegabytes + cores * MegabytesPerCore; most < needed * Megabyte)
        throw StartError(
            fmt::format("the system lets the game use only {} MB of memory (ulimit -v), and on {} cores it needs {}.",
                        most / Megabyte, cores, needed));
}

struct ThreadStarts
{
    /// A listener may itself meet a thread that cannot start.
    std::recursive_mutex mutex;
    std::optional<std::string> firstFailure;
    ThreadStartWatch::Listener listener;
    QtMessageHandler qtHandler = nullptr;
};

ThreadStarts& Starts()
{
    static ThreadStarts starts;
    return starts;
}

// The threads that the system lets a user run count every process and thread of the user's, so that no number of the
// game's own can be checked beforehand.
std::string ThreadFailure(const std::string& error)
{
    std::string limits;
    if (const auto threads = SoftLimit(RLIMIT_NPROC))
        limits = fmt::format("this user only {} processes and threads at once (ulimit -u)", *threads);
    if (const auto addressSpace = SoftLimit(RLIMIT_AS))
        limits += fmt::format("{}the game only {} MB of memory (ulimit -v)", limits.empty() ? "" : " and ",
                              *addressSpace / Megabyte);
    return fmt::format("a thread of the game could not start ({}){}.", error,
                       limits.empty() ? "" : ": the system lets " + limits);
}

// Qt tells of one of its threads that could not start in a warning, and the error in brackets.
void CatchThreadsThatCannotStart(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const QString CreationError = "QThread::start: Thread creation error";
    if (!message.startsWith(CreationError))
    {
        if (Starts().qtHandler)
            Starts().qtHandler(type, context, message);
        return;
    }
    const qsizetype open = message.indexOf('('), close = message.lastIndexOf(')');
    TellThreadCouldNotStart(open > 0 && close > open ? message.sliced(open + 1, close - open - 1).toStdString()
                                                     : "the system refused it");
}

void RaiseThreadLimit()
{
    RaiseSoftLimitUpTo(RLIMIT_NPROC);
    const std::scoped_lock lock(Starts().mutex);
    if (!Starts().qtHandler)
        Starts().qtHandler = qInstallMessageHandler(CatchThreadsThatCannotStart);
}

} // namespace

void RaiseProcessLimits()
{
    RaiseOpenFileLimit();
    RaiseStackLimit();
    RaiseThreadLimit();
    RaiseAddressSpaceLimit();
}

ThreadStartWatch::ThreadStartWatch(Listener listener)
{
    const std::scoped_lock lock(Starts().mutex);
    Starts().listener = std::move(listener);
    if (Starts().firstFailure)
        Starts().listener(*Starts().firstFailure);
}

ThreadStartWatch::~ThreadStartWatch()
{
    const std::scoped_lock lock(Starts().mutex);
    Starts().listener = nullptr;
}

void TellThreadCouldNotStart(const std::string& error)
{
    const std::scoped_lock lock(Starts().mutex);
    if (Starts().firstFailure)
        return;
    Starts().firstFailure = ThreadFailure(error);
    // What the thread would have done, the window or the game may wait for for ever.
    EndUnlessEndedSoon(*Starts().firstFailure, NamedFailureStatus);
    if (Starts().listener)
        Starts().listener(*Starts().firstFailure);
}

} // namespace Platform
