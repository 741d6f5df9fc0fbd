// The answers that older versions of the app stored under other keys. Each migration gives the old answer and removes
// its key, or gives none when there is nothing to migrate.
#pragma once

#include <optional>

namespace Tessel
{

namespace V2TermsMigrator
{
std::optional<bool> MigrateData();
}

namespace V2CcpaMigrator
{
std::optional<bool> MigrateData();
}

namespace V2DefaultConsentMigrator
{
std::optional<bool> MigrateData();
}

/// Consent in either of the two records above counts. Only without both is the oldest key looked at.
namespace V2TargetedAdsMigrator
{
std::optional<bool> MigrateData();
}

} // namespace Tessel
