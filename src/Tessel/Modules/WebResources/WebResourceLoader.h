#pragma once

#include "engine/core/Event.h"
#include "engine/io/Http.h"
#include "engine/stage/Texture.h"

#include <memory>
#include <optional>

namespace Tessel
{

/// The bytes of a web resource, for a routine to await.
class WebResourceLoader
{
public:
    using Content = std::optional<Engine::Bytes>;

    WebResourceLoader() = default;
    /// Finished at once.
    explicit WebResourceLoader(Content content) { Finish(std::move(content)); }
    virtual ~WebResourceLoader() = default;

    static bool IsContentValid(const Content& content) { return content && !content->empty(); }
    /// Null, or none, for bytes that are no picture.
    static std::shared_ptr<Engine::Texture> CreateTexture2D(const Content& content);
    static std::optional<Engine::Sprite> CreateSprite(const Content& content);

    std::shared_ptr<Engine::Texture> CreateTexture2D() const { return CreateTexture2D(_content); }
    std::optional<Engine::Sprite> CreateSprite() const { return CreateSprite(_content); }

    bool Finished() const { return _finished; }
    bool Success() const { return _success; }
    bool Fail() const { return !_success; }
    const Content& GetContent() const { return _content; }

    void Finish(Content content);
    virtual void Dispose() { _content.reset(); }

    /// Asked once a frame while a routine awaits the loader.
    virtual bool KeepWaiting() { return false; }

    Engine::Wait operator co_await()
    {
        return Engine::Until([this] { return !KeepWaiting(); });
    }

private:
    Content _content;
    bool _finished = false;
    bool _success = false;
};

/// Sends its GET at once, but notices the answer only while something awaits it.
class WebResourceDownloader final : public WebResourceLoader
{
public:
    explicit WebResourceDownloader(const std::string& url) : _request(url) {}

    Engine::Event<> OnFinish;

    bool KeepWaiting() override;
    void Dispose() override;

private:
    std::optional<Engine::HttpRequest> _request;
};

} // namespace Tessel
