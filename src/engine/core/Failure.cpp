/*
 * Turns the exception being handled into one line of text and hands it to the run's log, or to
 * stderr when no run exists.
 */
#include "engine/core/Failure.h"

#include "engine/Runtime.h"
#include "engine/core/Logger.h"
#include "engine/text/Names.h"

#include <cstdio>

namespace Engine
{

std::string Describe(const std::exception& exception)
{
    return FullTypeName(typeid(exception)) + ": " + exception.what();
}

void ReportCurrentException() noexcept
{
    std::string description = "Unknown exception";
    try
    {
        // Rethrowing recovers the exception's type; with none being handled, this would end the
        // process.
        throw;
    }
    catch (const std::exception& exception)
    {
        description = Describe(exception);
    }
    catch (...)
    {
    }

    if (Runtime::Exists())
        Log().ReportUncaught(description);
    else
        std::fprintf(stderr, "%s\n", description.c_str());
}

} // namespace Engine
