/*
 * Tags each trace line with its area and passes it to the debug log, unless skipEverything is set
 * or no outlet would take it.
 */
#include "game/debug/Loggy.h"

#include "Tessel/diagnostics/Debug.h"

namespace Canasta
{
namespace
{

const char* PrefixOf(LoggyType type)
{
    switch (type)
    {
    case LoggyType::Mechanic: return Loggy::Instance().skipMechanicalLogs ? "CanastaMechanics: " : "";
    case LoggyType::AI: return "CanastaAI: ";
    case LoggyType::Persistence: return "CanastaPersistence: ";
    }
    return "";
}

} // namespace

void Loggy::Log(const std::string& text, LoggyType type)
{
    // Checked again here because Persistence and direct callers may arrive without having asked.
    if (IsListening())
        Tessel::Debug::Log(PrefixOf(type) + text);
}

bool Loggy::IsListening()
{
    // Either outlet is enough to keep the lines coming.
    return !Instance().skipEverything && (Engine::Log().IsEnabled() || Tessel::Debug::BreadcrumbsOnTopOfLogs());
}

} // namespace Canasta
