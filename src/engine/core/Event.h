#pragma once

#include "engine/core/Failure.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace Engine
{

enum class SubscriptionId : std::uint64_t
{
    None
};

/// A multicast event. Handlers run on the raising thread, in subscription order, over a snapshot: what a handler
/// subscribes or unsubscribes counts from the next raise. A handler whose owner is gone never runs.
/// Any thread may subscribe and unsubscribe.
template <class... Args>
class Event
{
public:
    using Handler = std::function<void(const Args&...)>;

    SubscriptionId Subscribe(const Object& owner, Handler handler)
    {
        const std::scoped_lock lock(_mutex);
        auto entries = LiveEntries();
        entries->push_back({SubscriptionId{++_lastId}, owner.Life(), std::move(handler)});
        _entries = std::move(entries);
        return SubscriptionId{_lastId};
    }

    template <std::derived_from<Object> Owner, class Method>
    requires std::is_member_function_pointer_v<Method> SubscriptionId Subscribe(Owner& owner, Method method)
    {
        return Subscribe(owner, Handler([&owner, method](const Args&... args) { (owner.*method)(args...); }));
    }

    void Unsubscribe(SubscriptionId id)
    {
        RemoveIf([id](const Entry& entry) { return entry.id == id; });
    }

    /// Removes every handler of this owner.
    void Unsubscribe(const Object& owner)
    {
        RemoveIf([&](const Entry& entry) { return BelongsTo(entry.owner, owner); });
    }

    bool HasHandlers() const
    {
        const auto entries = Snapshot();
        return entries && !std::ranges::all_of(*entries, IsDead);
    }

    /// An exception from a handler skips the handlers after it and reaches the caller.
    void Raise(const Args&... args) const
    {
        ForEachHandler([&](const Handler& handler) { handler(args...); });
    }

    /// An exception from a handler is logged, and the handlers after it still run.
    void RaiseGuarded(const Args&... args) const
    {
        ForEachHandler([&](const Handler& handler) { Guarded([&] { handler(args...); }); });
    }

private:
    struct Entry
    {
        SubscriptionId id;
        LifeToken owner;
        Handler handler;
    };
    using Entries = std::vector<Entry>;

    static bool IsDead(const Entry& entry) { return entry.owner.expired() || !entry.handler; }

    std::shared_ptr<const Entries> Snapshot() const
    {
        const std::scoped_lock lock(_mutex);
        return _entries;
    }

    std::shared_ptr<Entries> LiveEntries() const
    {
        auto entries = _entries ? std::make_shared<Entries>(*_entries) : std::make_shared<Entries>();
        std::erase_if(*entries, IsDead);
        return entries;
    }

    void RemoveIf(const auto& predicate)
    {
        const std::scoped_lock lock(_mutex);
        auto entries = LiveEntries();
        std::erase_if(*entries, predicate);
        _entries = std::move(entries);
    }

    // Touches no member after the snapshot, so a handler may destroy the event.
    void ForEachHandler(const auto& call) const
    {
        if (const auto entries = Snapshot())
            for (const Entry& entry : *entries)
                if (!IsDead(entry))
                    call(entry.handler);
    }

    mutable std::mutex _mutex;
    std::shared_ptr<const Entries> _entries;
    std::uint64_t _lastId = 0;
};

} // namespace Engine
