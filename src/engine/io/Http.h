#pragma once

#include "engine/io/FileSystem.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine
{

struct HttpResponse
{
    /// 0 when no answer came.
    int status = 0;
    /// The name of the status, or why no answer came.
    std::string reason;
    Bytes body;

    bool WasAnswered() const { return status != 0; }
    bool IsSuccess() const { return status >= 200 && status < 300; }
};

class IHttpClient
{
public:
    virtual ~IHttpClient() = default;

    /// Calls `done` once, on the main thread, however the request ends.
    virtual void Get(const std::string& url, Duration timeout, std::function<void(HttpResponse)> done) = 0;
};

/// A GET that is sent when it is made.
class HttpRequest
{
public:
    explicit HttpRequest(const std::string& url, Duration timeout = std::chrono::seconds(30));

    bool IsDone() const { return _response->has_value(); }
    /// Throws until the request is done.
    const HttpResponse& GetResponse() const { return _response->value(); }
    Wait operator co_await() const;

private:
    std::shared_ptr<std::optional<HttpResponse>> _response = std::make_shared<std::optional<HttpResponse>>();
};

} // namespace Engine
