/*
 * Keeps the single event per run that recorders and listeners share.
 */
#include "platform/Journal.h"

#include "engine/Runtime.h"

namespace Platform
{

Engine::Event<JournalEntry>& Journal()
{
    return Engine::PerRun<Engine::Event<JournalEntry>>();
}

} // namespace Platform
