/*
 * Maps URLs to names in the file cache and hands out loaders that read from it or from the web. A
 * cached file gives a finished loader, while a download stores its bytes when its finish event
 * comes.
 */
#include "Tessel/Modules/WebResources/WebResources.h"

#include "Tessel/Utilities/Hashes.h"

namespace Tessel
{

std::string WebResources::ConvertToFileName(const std::string& url)
{
    // "a/b.png" keeps ".png". In "a.b/c" the last mark is the slash, so nothing is added.
    const std::size_t mark = url.find_last_of("./");
    const bool hasExtension = mark != std::string::npos && url[mark] == '.' && mark + 1 < url.size();
    return MD5::Hash(url) + (hasExtension ? url.substr(mark) : "");
}

std::unique_ptr<WebResourceLoader> WebResources::LoadFromCacheOrDownload(const std::string& url)
{
    // A loader from the cache is finished on creation, so Success needs no wait.
    if (auto cached = LoadFromCache(url); cached->Success())
        return cached;
    return DownloadAndCache(url);
}

std::unique_ptr<WebResourceLoader> WebResources::LoadFromCache(const std::string& url)
{
    return std::make_unique<WebResourceLoader>(_cache->Get(ConvertToFileName(url)));
}

std::unique_ptr<WebResourceDownloader> WebResources::Download(const std::string& url)
{
    return std::make_unique<WebResourceDownloader>(url);
}

std::unique_ptr<WebResourceDownloader> WebResources::DownloadAndCache(const std::string& url)
{
    auto downloader = Download(url);
    // The reference to the downloader holds during the call, since its own event makes it.
    downloader->OnFinish.Subscribe(*this, [this, url, &download = *downloader] {
        if (download.Success())
            _cache->Put(ConvertToFileName(url), *download.GetContent());
    });
    return downloader;
}

std::optional<Engine::Path> WebResources::GetFilePathInCache(const std::string& url) const
{
    return HasInCache(url) ? std::optional(_cache->GetFilePath(ConvertToFileName(url))) : std::nullopt;
}

} // namespace Tessel
