#pragma once

#include "Tessel/Modules/CustomEvents/legacy/IosPreferences.h"

namespace Tessel
{

/// Moves values out of the iOS preferences, once. A migrator overrides the hooks of the kinds that it has.
class ABaseIosMigrator
{
public:
    /// Null off iOS, where every key then reads as absent. Making a migrator sets it afresh.
    static std::shared_ptr<IiOSNativeSystemPreferences>& PreferencesSystem();

    ABaseIosMigrator() { PreferencesSystem() = FactoryPrefsIosSystem::CreatePrefsSystemForThisPlatform(); }
    virtual ~ABaseIosMigrator() = default;

    virtual std::string MigrationKey() const = 0;
    virtual bool HasData() const = 0;
    virtual void Migrate(bool deleteKey, bool force) = 0;
    virtual void ClearMigrationKey() = 0;
    virtual std::string GetStateString() const = 0;
    bool HasMigrated() const;

protected:
    virtual void OnMigrateDoubleKey(const std::string& /*key*/, std::optional<double> /*value*/) {}
    virtual void OnMigrateIntKey(const std::string& /*key*/, std::optional<int> /*value*/) {}
    virtual void OnMigrateBoolKey(const std::string& /*key*/, std::optional<bool> /*value*/) {}
    virtual void OnMigrateStringKey(const std::string& /*key*/, const std::optional<std::string>& /*value*/) {}

    void MigrateDoubleKey(const std::string& key, bool deleteKey);
    void MigrateIntKey(const std::string& key, bool deleteKey);
    void MigrateBoolKey(const std::string& key, bool deleteKey);
    void MigrateStringKey(const std::string& key, bool deleteKey);

    /// PreferencesSystem, or one that holds nothing.
    static IiOSNativeSystemPreferences& Preferences();
    static bool HasKey(const std::string& key) { return Preferences().HasKey(key); }
    static void RemoveKey(const std::string& key);

    /// One line about a key, for display.
    static std::string DescribeKey(const std::string& key, const std::string& value);
    static std::string DescribeIntKey(const std::string& key);

private:
    static void FinishKey(const std::string& key, bool deleteKey);
};

} // namespace Tessel
