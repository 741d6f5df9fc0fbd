#include "Tessel/persistence/DataCacheIntMigrator.h"

#include "Tessel/persistence/DataCache.h"
#include "engine/io/PreferenceStore.h"

namespace Tessel
{

void DataCacheIntMigrator::MigrateData()
{
    if (DataCache::HasData(DataCacheIntMigration))
        return;

    for (const char* key : {"consent3_terms", "targeted_ads", "notifications_endround_events"})
        if (const std::optional<int> number = Engine::ParseInteger<int>(Engine::Prefs().GetString(key)))
            DataCache::SaveInt(key, *number);
    DataCache::SaveInt(DataCacheIntMigration, 1);
}

} // namespace Tessel
