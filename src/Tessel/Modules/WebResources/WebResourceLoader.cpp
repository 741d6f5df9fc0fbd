/*
 * Turns the bytes of a web resource into pictures and drives a download to its end. An awaiting
 * routine polls KeepWaiting, which passes the answer to Finish and then raises OnFinish.
 */
#include "Tessel/Modules/WebResources/WebResourceLoader.h"

#include "Tessel/Utilities/TextureHelpers.h"
#include "Tessel/diagnostics/Debug.h"

namespace Tessel
{
namespace
{

std::string DescribeFailure(const Engine::HttpResponse& response)
{
    // An answered 404 with the reason "Not Found" reads "HTTP 404 Not Found"; without an answer
    // only the reason is given.
    const std::string error =
        response.WasAnswered() ? fmt::format("HTTP {} {}", response.status, response.reason) : response.reason;
    return "WebResourceDownloader: " + error + (response.body.empty() ? "" : "\nText: " + response.body);
}

} // namespace

std::shared_ptr<Engine::Texture> WebResourceLoader::CreateTexture2D(const Content& content)
{
    return IsContentValid(content) ? Engine::Texture::Decode(*content) : nullptr;
}

std::optional<Engine::Sprite> WebResourceLoader::CreateSprite(const Content& content)
{
    const auto texture = CreateTexture2D(content);
    return texture ? std::optional(TextureExtensions::ToSprite(texture)) : std::nullopt;
}

void WebResourceLoader::Finish(Content content)
{
    _content = std::move(content);
    _finished = true;
    // Empty bytes finish the load but count as a failure.
    _success = IsContentValid(_content);
}

bool WebResourceDownloader::KeepWaiting()
{
    // Ends the wait at once after Dispose, and keeps a later poll from raising OnFinish again.
    if (Finished() || !_request)
        return false;
    if (!_request->IsDone())
        return true;

    const Engine::HttpResponse& response = _request->GetResponse();
    Finish(response.IsSuccess() ? Content(response.body) : std::nullopt);
    if (!response.IsSuccess())
        Debug::LogError(DescribeFailure(response));
    // Raised after Finish, because handlers read Success and the content.
    OnFinish.Raise();
    return false;
}

void WebResourceDownloader::Dispose()
{
    WebResourceLoader::Dispose();
    _request.reset();
}

} // namespace Tessel
