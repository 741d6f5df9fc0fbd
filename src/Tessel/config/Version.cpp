/*
 * Loads the version text when it is first needed and keeps it for the run. A missing resource
 * leaves it unset, so the next Get tries again.
 */
#include "Tessel/config/Version.h"

#include "Tessel/diagnostics/Debug.h"
#include "engine/Runtime.h"
#include "engine/io/Resources.h"

namespace Tessel::Version
{
namespace
{

std::optional<std::string>& LoadedText()
{
    // PerRun tells its objects apart by type, so this type keeps the text from being shared.
    struct Text : std::optional<std::string>
    {
    };
    return Engine::PerRun<Text>();
}

} // namespace

bool IsValid()
{
    return LoadedText().has_value();
}

void LoadFile()
{
    if (!IsValid())
        LoadedText() = Engine::Resources::Load(std::string(ResourcesPathVersion) + ".txt");
}

std::string Get()
{
    LoadFile();
    if (IsValid())
        return std::string(Engine::Trim(*LoadedText()));
    Debug::Log("Can't Read Tessel Version File");
    return {};
}

} // namespace Tessel::Version
