/*
 * Runs the file cache, and the web loader on top of it, against a test disk, clock and web.
 * StartCache initializes the cache anew, which reads the index and drops expired or badly named
 * entries, so the tests change the clock or the disk first and then call it. WebResourcesTest adds
 * a loader that stores its downloads in that cache.
 */
#include "Tessel/Modules/FileCache/FileCache.h"

#include "Tessel/Modules/WebResources/WebResources.h"
#include "support/TestRun.h"

#include <gmock/gmock.h>

namespace
{

using namespace Tessel;
using namespace std::chrono_literals;
using testing::SizeIs;

struct FileCacheTest : testing::Test
{
    Testing::LaunchedRun run;

    static FileCache& StartCache()
    {
        FileCache::CreateInstance().Initialize(std::make_shared<TimeProviderMock>());
        return *FileCache::Instance();
    }

    std::string Index() const { return run.Disk->Read(FileCache::IndexFilePath()); }
};

TEST_F(FileCacheTest, AFileLastsSevenDaysFromItsLatestPut)
{
    EXPECT_TRUE(StartCache().Put("a.png", "old"));
    EXPECT_TRUE(StartCache().Put("a.png", "new"));
    EXPECT_EQ(Index(), R"({"Items":[{"File":"a.png","LastModifiedDate":5250768242427387904}]})");

    // Seven days are 604800 seconds. One second earlier the file is still served, and that read
    // does not renew it: the next second removes both the file and its index entry.
    run.Clock->Advance(604799s);
    run.Launch();
    EXPECT_EQ(StartCache().Get("a.png"), "new");
    EXPECT_FALSE(StartCache().IsExpired("a.png"));

    run.Clock->Advance(1s);
    run.Launch();
    EXPECT_FALSE(run.Disk->Exists(StartCache().GetFilePath("a.png")));
    EXPECT_EQ(Index(), R"({"Items":[]})");
}

TEST_F(FileCacheTest, NoNameReachesOutsideTheFolder)
{
    run.Disk->Write("/data/save.json", "game");
    // The planted entry is dated 0, so clearing out old files would delete the save if the name in
    // the index were followed.
    run.Disk->Write(FileCache::IndexFilePath(), R"({"Items":[{"File":"/data/save.json","LastModifiedDate":0}]})");
    FileCache& cache = StartCache();
    for (const char* name : {"", "/data/save.json", "../../save.json", "a/../../b"})
    {
        EXPECT_FALSE(cache.Put(name, "x")) << name;
        EXPECT_EQ(cache.Get(name), std::nullopt);
    }
    EXPECT_EQ(run.Disk->Read("/data/save.json"), "game");
    EXPECT_EQ(Index(), R"({"Items":[]})");
}

TEST_F(FileCacheTest, ABrokenIndexOrAFullDiskIsReportedAndTheCacheGoesOn)
{
    run.Disk->Write(FileCache::IndexFilePath(), "garbage");
    EXPECT_THROW(StartCache(), Engine::JsonError);
    FileCache& cache = *FileCache::Instance();
    EXPECT_TRUE(cache.Put("a", "whole"));

    // Aims the fault at the next disk operation, inside the second Put; the failed write must
    // leave the first content readable.
    run.Disk->FailAt(run.Disk->CountOperations());
    EXPECT_FALSE(cache.Put("a", "never written"));
    EXPECT_EQ(cache.Get("a"), "whole");
}

struct WebResourcesTest : FileCacheTest
{
    WebResources& web = WebResources::CreateInstance();
    WebResourcesTest() { web.Initialize(&StartCache()); }

    // Holds just a reference, so Load keeps the loader alive until it has finished.
    static Engine::Routine Await(WebResourceLoader& loader) { co_await loader; }

    std::unique_ptr<WebResourceLoader> Load(const std::string& url)
    {
        auto loader = web.LoadFromCacheOrDownload(url);
        Engine::StartRoutine(web, Await(*loader));
        run.Step(2);
        EXPECT_TRUE(loader->Finished());
        return loader;
    }
};

TEST_F(WebResourcesTest, APictureIsDownloadedOnce)
{
    const std::string url = "https://example.com/a.png?v=2";
    run.Web->Pages[url] = {200, "OK", Engine::Texture(200, 100).EncodePng()};
    EXPECT_TRUE(Load(url)->Success());
    // The second load comes from the cache, hence the one request. 200 by 100 pixels make a sprite
    // of 2 by 1, so 100 pixels count as one unit.
    EXPECT_EQ(Load(url)->CreateSprite()->size, (Engine::Vec2{2, 1}));
    EXPECT_THAT(run.Web->Requests, SizeIs(1));
    EXPECT_THAT(web.GetFilePathInCache(url)->string(), testing::MatchesRegex(".*/[0-9a-f]{32}\\.png\\?v=2"));
}

TEST_F(WebResourcesTest, FailuresAreNotCached)
{
    // An empty body counts as a failure even with status 200.
    run.Web->Pages = {{"https://example.com/empty", {200, "OK", ""}},
                      {"https://example.com/broken", {500, "Oops", "why"}}};
    for (const auto& [url, page] : run.Web->Pages)
    {
        EXPECT_TRUE(Load(url)->Fail());
        EXPECT_FALSE(web.HasInCache(url));
    }
    EXPECT_TRUE(run.Logged("WebResourceDownloader: HTTP 500 Oops\nText: why"));
    EXPECT_EQ(WebResourceLoader::CreateTexture2D("no picture"), nullptr);
}

} // namespace
