#pragma once

#include "engine/io/Http.h"

#include <memory>

class QNetworkAccessManager;

namespace Engine
{

class QtHttpClient final : public IHttpClient
{
public:
    QtHttpClient();
    ~QtHttpClient() override;

    void Get(const std::string& url, Duration timeout, std::function<void(HttpResponse)> done) override;

private:
    /// Made at the first request, since loading TLS is slow and most runs make none.
    std::unique_ptr<QNetworkAccessManager> _network;
};

} // namespace Engine
