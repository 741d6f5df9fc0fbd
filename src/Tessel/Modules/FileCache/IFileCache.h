#pragma once

#include "engine/io/FileSystem.h"
#include "engine/time/DateTime.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tessel
{

/// Files by a name that is relative to the cache's folder. A name that could lead out of it is refused.
class IFileCache
{
public:
    virtual ~IFileCache() = default;

    virtual void Clear() = 0;
    virtual void DeleteExpiredItems() = 0;
    virtual bool Exist(const std::string& file) const = 0;
    virtual void Delete(const std::string& file) = 0;
    /// Also true for a file that is not there.
    virtual bool IsExpired(const std::string& file) const = 0;
    virtual bool Put(const std::string& file, const Engine::Bytes& content) = 0;
    virtual std::optional<Engine::Bytes> Get(const std::string& file) const = 0;
    virtual Engine::Path GetFilePath(const std::string& file) const = 0;
};

class IFileCacheDebug
{
public:
    struct Item
    {
        std::string File;
        /// In the time provider's stored form.
        std::int64_t LastModifiedDate = 0;
    };

    virtual ~IFileCacheDebug() = default;

    virtual const std::vector<Item>& Items() const = 0;
    /// Negative once it has expired.
    virtual Engine::Duration GetExpiresIn(const Item& item) const = 0;
};
BOOST_DESCRIBE_STRUCT(IFileCacheDebug::Item, (), (File, LastModifiedDate))

} // namespace Tessel
