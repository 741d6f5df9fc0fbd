#include "platform/desktop/PluginThread.h"

#include "platform/desktop/ProcessLimits.h"

#include <gmock/gmock.h>
#include <pthread.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace
{

using namespace Platform;

// Without its thread a plug-in never answers, and the game would wait for it for ever, so the thread that could not
// start is told as what ends the game, and the call that met it goes on. In a process of its own, which that ends.
TEST(PluginThread, OneThatCannotStartIsToldAndThrowsNothing)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // No stack of that size fits into the address space, so no thread can start.
        pthread_attr_t threads;
        if (::pthread_attr_init(&threads) != 0 || ::pthread_attr_setstacksize(&threads, std::size_t{1} << 50) != 0 ||
            ::pthread_setattr_default_np(&threads) != 0)
            std::_Exit(3);
        std::string heard;
        const ThreadStartWatch watch([&](const std::string& reason) { heard = reason; });
        try
        {
            PluginThread thread;
            thread.Post([] {});
        }
        catch (...)
        {
            std::_Exit(2);
        }
        std::_Exit(heard.starts_with("a thread of the game could not start (") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: nothing was told, 2: the call threw, 3: the stack could not be set";
}

} // namespace
