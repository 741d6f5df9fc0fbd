#pragma once

#include "engine/io/FileSystem.h"
#include "platform/desktop/StartError.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace Canasta
{

/// A command line that cannot be used. As every start error, it is told in one line, with exit status 2.
class UsageError : public Platform::StartError
{
public:
    using StartError::StartError;
};

struct CommandLine
{
    static const char* const Usage;

    std::string device = "tablet";
    Engine::Path dataFolder;
    std::optional<std::uint32_t> seed;
    std::optional<Engine::Path> journal;
    bool wantsHelp = false;

    /// The first argument is the program's name. A value is taken as the bytes that it is, as the file system takes
    /// a name, UTF-8 or not. Throws StartError.
    static CommandLine Parse(int count, const char* const* arguments);
};

} // namespace Canasta
