/*
 * The client's callback and the request share one slot for the answer.
 */
#include "engine/io/Http.h"

#include "engine/Runtime.h"

namespace Engine
{

HttpRequest::HttpRequest(const std::string& url, Duration timeout)
{
    const auto& client = Runtime::Current().GetEnvironment().http;
    if (client && IsOnline())
        client->Get(url, timeout, [slot = _response](HttpResponse response) { *slot = std::move(response); });
    else
        *_response = HttpResponse{.reason = "No network connection"};
}

Wait HttpRequest::operator co_await() const
{
    // The copy shares that slot, so the wait does not depend on this object's lifetime.
    return Until([*this] { return IsDone(); });
}

} // namespace Engine
