#pragma once

#include "Tessel/Modules/DataCloud/ICloudProvider.h"

#include <boost/describe/class.hpp>

namespace Tessel
{

/// Keeps every entry on the device, in the preference store under its own key.
class LocalCloud final : public OfflineCloudProvider
{
public:
    static constexpr const char* CacheSaveKey = "local-cloud";

    struct CachedData
    {
        /// In the order of their first writes.
        std::vector<std::string> Ids;
    };

    /// Throws when the list of ids cannot be read.
    void Initialize() override;

    void SetData(const std::string& key, const std::string& data) override;
    /// The empty text for a key that was never written.
    std::optional<std::string> GetData(const std::string& key) const override;
    void RemoveData(const std::string& key) override;
    std::vector<std::string> GetAllIds() const override { return _cache.Ids; }

private:
    CachedData _cache;
};
BOOST_DESCRIBE_STRUCT(LocalCloud::CachedData, (), (Ids))

} // namespace Tessel
