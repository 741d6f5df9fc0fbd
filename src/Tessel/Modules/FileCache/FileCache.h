#pragma once

#include "Tessel/Modules/FileCache/IFileCache.h"
#include "Tessel/startup/Module.h"
#include "Tessel/time/TimeProvider.h"

#include <functional>
#include <memory>

namespace Tessel
{

/// Keeps downloaded files for seven days by the device's clock. Until it is initialized it acts as an empty cache.
class FileCache final : public Module<FileCache>, public IFileCache, public IFileCacheDebug
{
public:
    static constexpr double ExpireInSeconds = 604800;
    static constexpr const char* FolderName = "TesselCache";
    static constexpr const char* IndexFileName = "index.json";

    struct IndexData
    {
        std::vector<Item> Items;
    };

    static Engine::Path RootPath() { return Engine::CacheFolder(); }
    static Engine::Path FolderPath() { return RootPath() / FolderName; }
    static Engine::Path IndexFilePath() { return FolderPath() / IndexFileName; }

    /// Throws when the index cannot be read.
    void Initialize(std::shared_ptr<const ITimeProvider> timeProvider);

    void Clear() override;
    void DeleteExpiredItems() override;
    bool Exist(const std::string& file) const override;
    void Delete(const std::string& file) override;
    bool IsExpired(const std::string& file) const override;
    bool Put(const std::string& file, const Engine::Bytes& content) override;
    std::optional<Engine::Bytes> Get(const std::string& file) const override;
    Engine::Path GetFilePath(const std::string& file) const override { return FolderPath() / file; }

    const std::vector<Item>& Items() const override { return _index.Items; }
    Engine::Duration GetExpiresIn(const Item& item) const override;

private:
    const Item* Find(const std::string& file) const;
    Engine::DateTime DeviceNow() const;
    bool HasExpired(const Item& item) const { return GetExpiresIn(item).count() <= 0; }
    /// Tells whether there were any.
    bool DeleteItems(const std::function<bool(const Item&)>& matches);
    void SaveIndex() const;

    std::shared_ptr<const ITimeProvider> _timeProvider;
    IndexData _index;
    bool _initialized = false;
};
BOOST_DESCRIBE_STRUCT(FileCache::IndexData, (), (Items))

} // namespace Tessel
