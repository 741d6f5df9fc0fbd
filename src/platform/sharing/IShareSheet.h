#pragma once

#include "engine/io/FileSystem.h"

#include <functional>
#include <optional>
#include <string>

namespace Platform
{

enum class ShareResult
{
    /// The system cannot tell what became of it.
    Undetermined,
    Shared,
    NotShared
};

struct SharedFile
{
    std::string Name;
    Engine::Bytes Content;
};

/// Whatever is empty is left out.
struct ShareRequest
{
    std::string Title;
    std::string Subject;
    std::string Text;
    std::optional<SharedFile> File;
    /// The package of the one app to open. Without it, the user chooses.
    std::string Target;
    /// Called on the main thread.
    std::function<void(ShareResult)> OnResult;
};

/// The operating system's way of handing something to another app.
class IShareSheet
{
public:
    virtual ~IShareSheet() = default;

    virtual void Share(ShareRequest request) = 0;
};

} // namespace Platform
