#pragma once

#include "engine/core/Object.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Tessel
{

/// A prompt that waits for a moment at which the player may be interrupted. Its owner and its name identify it.
struct DistractionAction
{
    DistractionAction(const Engine::Object& owner, std::string name, std::function<bool()> show = {})
        : Owner(&owner), Name(std::move(name)), Show(std::move(show))
    {
    }

    Engine::Handle<const Engine::Object> Owner;
    std::string Name;
    /// Answers whether it showed something.
    std::function<bool()> Show;

    bool operator==(const DistractionAction& other) const { return Owner == other.Owner && Name == other.Name; }
};

/// The queue of interruptions. At each chance at most one is shown: the highest that has something to show.
class UserDistractionsHandler
{
public:
    /// A priority that is taken is moved up to the next free one, so of equals the later is asked first.
    void EnqueueDistraction(DistractionAction action, std::uint32_t priority);
    void DequeueDistraction(const DistractionAction& action);
    /// An exception from a prompt leaves it queued and reaches the caller.
    void DistractUser();

private:
    struct Distraction
    {
        DistractionAction Action;
        /// Tells it from a later entry that has taken the same priority.
        std::uint64_t Serial;
    };

    std::uint32_t GetNextAvailablePriority(std::uint32_t priority) const;
    std::string LogOfDistractions() const;

    std::map<std::uint32_t, Distraction, std::greater<>> _distractions;
    std::uint64_t _enqueued = 0;

    BOOST_DESCRIBE_CLASS(UserDistractionsHandler, (), (), (), (LogOfDistractions))
};

} // namespace Tessel
