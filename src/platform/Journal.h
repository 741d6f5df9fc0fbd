#pragma once

#include "engine/core/Event.h"
#include "engine/text/Json.h"

#include <string>

namespace Platform
{

struct JournalEntry
{
    std::string service;
    std::string call;
    Engine::Json args;
};
BOOST_DESCRIBE_STRUCT(JournalEntry, (), (service, call, args))

/// Hears every call that leaves the app, to Android or to a vendor's SDK, on the thread that makes it.
Engine::Event<JournalEntry>& Journal();

template <class... Args>
void RecordCall(std::string service, std::string call, const Args&... args)
{
    if (Journal().HasHandlers())
        Journal().RaiseGuarded({std::move(service), std::move(call), Engine::Json::array_t{Engine::ToJson(args)...}});
}

} // namespace Platform
