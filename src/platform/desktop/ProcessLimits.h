#pragma once

#include <functional>
#include <string>

namespace Platform
{

/// A window, its libraries and the game's files hold a few dozen files open at once, run some fifty threads and need
/// a stack and an address space of some size; some of those libraries end the process, or wait for ever, where they
/// meet a limit. So the limits that the system sets for this process are raised as far as they go, the threads' stacks
/// and the allocator's reserves are kept to a size that does not grow with those limits, and StartError is thrown
/// where even the most that the system allows is too little. Before anything is started.
void RaiseProcessLimits();

/// Where a thread could not start, Qt only warns, and the window or the game waits for ever for what the thread would
/// have done. Until the watch ends, the listener hears, once, of the first thread that could not start, in a line for
/// the user; of one that could not start before the watch began, at once. Any thread.
class ThreadStartWatch
{
public:
    using Listener = std::function<void(const std::string& reason)>;

    explicit ThreadStartWatch(Listener listener);
    ThreadStartWatch(const ThreadStartWatch&) = delete;
    ThreadStartWatch& operator=(const ThreadStartWatch&) = delete;
    ~ThreadStartWatch();
};

/// For a thread of the game's own that could not start, with the error that the system gave.
void TellThreadCouldNotStart(const std::string& error);

} // namespace Platform
