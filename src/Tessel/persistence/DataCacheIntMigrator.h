#pragma once

namespace Tessel::DataCacheIntMigrator
{

inline constexpr const char* DataCacheIntMigration = "DataCacheIntLongMigration";

/// A load hook. Once, turns the values that older versions stored as decimal text into ints.
void MigrateData();

} // namespace Tessel::DataCacheIntMigrator
