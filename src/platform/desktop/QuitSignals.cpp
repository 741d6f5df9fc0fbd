#include "platform/desktop/QuitSignals.h"

#include "platform/desktop/StartError.h"

#include <QCoreApplication>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <string_view>

namespace Platform
{
namespace
{

std::atomic<bool> quitRequested = false;

// What a quit signal leaves undone after this long, a stalled start or loop would never do.
constexpr unsigned QuitGraceSeconds = 5;

// A line made before the signal handler that writes it, which can make none.
struct PreparedLine
{
    std::array<char, 1024> text;
    std::atomic<std::size_t> length = 0;

    // The length is set last, so that a handler that comes meanwhile writes nothing of it.
    void Prepare(std::string_view reason)
    {
        std::string said = LineTellingWhyItEnds(reason);
        if (said.size() > text.size())
        {
            said.resize(text.size());
            said.back() = '\n';
        }
        std::ranges::copy(said, text.begin());
        length = said.size();
    }

    // Tells whether there was a line to write.
    bool Write() const
    {
        const std::size_t prepared = length.load();
        static_cast<void>(prepared > 0 && ::write(STDERR_FILENO, text.data(), prepared));
        return prepared > 0;
    }
};

// Every play that the disk took is on it already; one that it refused, and a data folder that has gone, wait to be
// written until the quit, which has not finished.
PreparedLine unfinishedQuitLine;
// The line and status of a game that cannot go on, once they are set: a signal handler may read nothing else.
PreparedLine endingLine;
std::atomic<int> endingStatus = UnfinishedQuitStatus;
std::atomic_flag endingChosen;
// The status of a quit that has written all that it could; negative until then.
std::atomic<int> writtenStatus = -1;

// Only what is safe in a signal handler. std::_Exit is the system's exit without what the sanitizers hang on _exit: the
// thread sanitizer would finish its report in the handler, and give a status of 0 its own where it has reported.
void EndUnfinishedQuit(int)
{
    if (const int status = writtenStatus.load(); status >= 0)
        std::_Exit(status);
    if (!endingLine.Write())
        unfinishedQuitLine.Write();
    std::_Exit(endingStatus.load());
}

// A signal handler may do next to nothing, so it leaves a flag for the event loop to find, and an alarm that ends the
// game when the loop never finds it.
void AskToQuit(int)
{
    if (!quitRequested.exchange(true))
        ::alarm(QuitGraceSeconds);
}

} // namespace

void CatchQuitSignals()
{
    unfinishedQuitLine.Prepare(
        fmt::format("the game did not finish quitting within {} seconds, so a play or setting that "
                    "it had not yet written, as to a full disk or a data folder that has gone, "
                    "may be lost.",
                    QuitGraceSeconds));
    std::signal(SIGALRM, EndUnfinishedQuit);
    struct sigaction hangUp = {};
    const bool hangUpIgnored = ::sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler == SIG_IGN;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        if (signal != SIGHUP || !hangUpIgnored)
            std::signal(signal, AskToQuit);
}

// A journal's reader that goes away makes the next line fail to be written, rather than end the game, and so does a
// file that grows past the size that the system allows: both are told as a full disk is.
void IgnoreSignalsOfFailedWrites()
{
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

void EndUnlessEndedSoon(const std::string& reason, int status)
{
    if (endingChosen.test_and_set())
        return;
    endingStatus = status;
    endingLine.Prepare(reason);
    ::alarm(QuitGraceSeconds);
}

void QuitHasWritten(int status)
{
    writtenStatus = status;
}

void QuitOnQuitSignal(QTimer& poll)
{
    poll.callOnTimeout([] {
        if (quitRequested)
            QCoreApplication::exit();
    });
    poll.start(250);
}

} // namespace Platform
