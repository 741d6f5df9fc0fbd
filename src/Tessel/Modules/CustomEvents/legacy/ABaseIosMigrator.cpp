/*
 * Carries one preference at a time from the iOS store to a hook of the derived class. The typed
 * migrate methods read the value, hand it to their hook, and let FinishKey erase the key if asked.
 * The derived class chooses the keys and writes the marker that HasMigrated looks for.
 */
#include "Tessel/Modules/CustomEvents/legacy/ABaseIosMigrator.h"

#include "Tessel/diagnostics/Debug.h"
#include "Tessel/persistence/DataCache.h"
#include "engine/Runtime.h"

namespace Tessel
{

std::shared_ptr<IiOSNativeSystemPreferences>& ABaseIosMigrator::PreferencesSystem()
{
    return Engine::PerRun<std::shared_ptr<IiOSNativeSystemPreferences>>();
}

bool ABaseIosMigrator::HasMigrated() const
{
    return DataCache::HasData(MigrationKey());
}

void ABaseIosMigrator::MigrateDoubleKey(const std::string& key, bool deleteKey)
{
    // The hook runs before the key is erased, so an exception in it leaves the old value in place.
    // An absent value reaches the hook as an empty optional.
    OnMigrateDoubleKey(key, Preferences().GetPreferenceDouble(key));
    FinishKey(key, deleteKey);
}

void ABaseIosMigrator::MigrateIntKey(const std::string& key, bool deleteKey)
{
    OnMigrateIntKey(key, Preferences().GetPreferenceInt(key));
    FinishKey(key, deleteKey);
}

void ABaseIosMigrator::MigrateBoolKey(const std::string& key, bool deleteKey)
{
    OnMigrateBoolKey(key, Preferences().GetPreferenceBool(key));
    FinishKey(key, deleteKey);
}

void ABaseIosMigrator::MigrateStringKey(const std::string& key, bool deleteKey)
{
    OnMigrateStringKey(key, Preferences().GetPreferenceString(key));
    FinishKey(key, deleteKey);
}

IiOSNativeSystemPreferences& ABaseIosMigrator::Preferences()
{
    // The pointer is read at each call, so a replaced system takes effect at once.
    return PreferencesSystem() ? *PreferencesSystem() : Engine::PerRun<NativeiOSPrefsSystem>();
}

void ABaseIosMigrator::RemoveKey(const std::string& key)
{
    Preferences().RemoveKey(key);
    Debug::Log(key + " has been erased successfully");
}

std::string ABaseIosMigrator::DescribeKey(const std::string& key, const std::string& value)
{
    return fmt::format("{0} -> HasData {1}, Value: {2}\n", key, Engine::BoolText(HasKey(key)), value);
}

std::string ABaseIosMigrator::DescribeIntKey(const std::string& key)
{
    const std::optional<int> value = Preferences().GetPreferenceInt(key);
    // HasKey and the value are reported apart, so a key that is present but yields no int can be
    // told from a missing one.
    return fmt::format("{0}-> HasData {1}, Value: {2}\n", key, Engine::BoolText(HasKey(key)),
                       value ? std::to_string(*value) : "null");
}

void ABaseIosMigrator::FinishKey(const std::string& key, bool deleteKey)
{
    if (deleteKey)
        RemoveKey(key);
    Debug::Log(key + " has been migrated successfully");
}

} // namespace Tessel
