// How the desktop's version of a vendor's SDK takes a call: it goes to the journal, and fails when it is scripted to.
#pragma once

#include "engine/routines/Routine.h"
#include "platform/Journal.h"

namespace Platform
{

class SdkError : public std::runtime_error
{
public:
    using runtime_error::runtime_error;
};

namespace Detail
{

void ThrowIfScriptedToFail(const std::string& request);
Engine::Routine AwaitAnswer(std::string request);

} // namespace Detail

/// For a call that is done when it returns.
template <class... Args>
void TakeCall(const std::string& service, const std::string& call, const Args&... args)
{
    RecordCall(service, call, args...);
    Detail::ThrowIfScriptedToFail(service + '.' + call);
}

/// For a call that is answered in a later frame. Await the result.
template <class... Args>
Engine::Routine TakeRequest(const std::string& service, const std::string& call, const Args&... args)
{
    RecordCall(service, call, args...);
    return Detail::AwaitAnswer(service + '.' + call);
}

} // namespace Platform
