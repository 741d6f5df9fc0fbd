/*
 * Declares the interface for fetching files by URL, and a module that implements it over a file
 * cache. The caller owns each returned loader and awaits it for the content.
 */
#pragma once

#include "Tessel/Modules/FileCache/IFileCache.h"
#include "Tessel/Modules/WebResources/WebResourceLoader.h"
#include "Tessel/startup/Module.h"

namespace Tessel
{

class IWebResources
{
public:
    virtual ~IWebResources() = default;

    virtual std::unique_ptr<WebResourceLoader> LoadFromCacheOrDownload(const std::string& url) = 0;
    // A miss shows as a finished loader without success, not as a null pointer.
    virtual std::unique_ptr<WebResourceLoader> LoadFromCache(const std::string& url) = 0;
    // Leaves the cache alone; DownloadAndCache builds on this and adds the storing.
    virtual std::unique_ptr<WebResourceDownloader> Download(const std::string& url) = 0;
    /// Caches only if the caller awaits the download.
    virtual std::unique_ptr<WebResourceDownloader> DownloadAndCache(const std::string& url) = 0;
    // None when the cache has no file for the URL.
    virtual std::optional<Engine::Path> GetFilePathInCache(const std::string& url) const = 0;
};

/// Fetches files by URL, and keeps them in the file cache.
class WebResources final : public Module<WebResources>, public IWebResources
{
public:
    /// The URL's digest, with the URL's extension.
    static std::string ConvertToFileName(const std::string& url);

    // Has to run before any method that touches the cache, since they dereference the handle
    // unchecked.
    void Initialize(Engine::Handle<IFileCache> cache) { _cache = std::move(cache); }
    bool HasInCache(const std::string& url) const { return _cache->Exist(ConvertToFileName(url)); }

    std::unique_ptr<WebResourceLoader> LoadFromCacheOrDownload(const std::string& url) override;
    std::unique_ptr<WebResourceLoader> LoadFromCache(const std::string& url) override;
    std::unique_ptr<WebResourceDownloader> Download(const std::string& url) override;
    std::unique_ptr<WebResourceDownloader> DownloadAndCache(const std::string& url) override;
    std::optional<Engine::Path> GetFilePathInCache(const std::string& url) const override;

private:
    Engine::Handle<IFileCache> _cache;
};

} // namespace Tessel
