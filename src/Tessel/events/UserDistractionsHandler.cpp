/*
 * Asks the waiting prompts in falling order of priority number until one reports that it showed
 * something. That one leaves the queue, and the rest wait for the next call.
 */
#include "Tessel/events/UserDistractionsHandler.h"

#include <fmt/format.h>

namespace Tessel
{

void UserDistractionsHandler::EnqueueDistraction(DistractionAction action, std::uint32_t priority)
{
    _distractions.emplace(GetNextAvailablePriority(priority), Distraction{std::move(action), ++_enqueued});
}

void UserDistractionsHandler::DequeueDistraction(const DistractionAction& action)
{
    std::erase_if(_distractions, [&](const auto& entry) { return entry.second.Action == action; });
}

void UserDistractionsHandler::DistractUser()
{
    // Over a copy, because a prompt may enqueue and dequeue while it is asked.
    const auto waiting = _distractions;
    for (const auto& [priority, distraction] : waiting)
    {
        const DistractionAction& action = distraction.Action;
        // An entry without an owner or a Show function is passed over but stays queued.
        if (action.Owner && action.Show && action.Show())
        {
            // The prompt may have dequeued itself while it was asked; then no serial matches and
            // nothing is erased.
            std::erase_if(_distractions,
                          [serial = distraction.Serial](const auto& entry) { return entry.second.Serial == serial; });
            return;
        }
    }
}

std::uint32_t UserDistractionsHandler::GetNextAvailablePriority(std::uint32_t priority) const
{
    // With 5 and 6 taken, a request for 5 gets 7, so the emplace in EnqueueDistraction finds its
    // key free.
    while (_distractions.contains(priority))
        ++priority;
    return priority;
}

std::string UserDistractionsHandler::LogOfDistractions() const
{
    std::string listing;
    for (const auto& [priority, distraction] : _distractions)
        listing += fmt::format("Priority: {0} Name: {1}\n", priority, distraction.Action.Name);
    return listing;
}

} // namespace Tessel
