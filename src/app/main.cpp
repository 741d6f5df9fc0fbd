/*
 * Parses the command line, then either runs the desktop app or prints the usage text; a
 * Platform::StartError thrown on the way is reported and becomes the exit status.
 */
#include "app/CommandLine.h"
#include "app/DesktopHost.h"

#include <fmt/format.h>

int main(int argc, char** argv)
{
    using namespace Canasta;
    try
    {
        const CommandLine options = CommandLine::Parse(argc, argv);
        if (!options.wantsHelp)
            return RunOnDesktop(options, argv[0]);
        fmt::print("{}", CommandLine::Usage);
        return 0;
    }
    catch (const Platform::StartError& error)
    {
        Platform::TellWhyItEnds(error.what());
        return Platform::NamedFailureStatus;
    }
}
