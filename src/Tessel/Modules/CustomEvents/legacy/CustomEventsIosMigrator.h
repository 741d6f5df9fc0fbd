#pragma once

#include "Tessel/Modules/CustomEvents/ICustomEventLib.h"
#include "Tessel/Modules/CustomEvents/legacy/ABaseIosMigrator.h"

namespace Tessel
{

/// Moves the former iOS edition's counters and sent events into the custom-events record, so that an update neither
/// loses the counts nor sends an event twice. Start-up does not run it.
class CustomEventsIosMigrator final : public ABaseIosMigrator
{
public:
    static constexpr const char* MigrationKeyName = "customEvents_ios_conversion";

    /// Only the first call does anything. The target must last for the run.
    static void Initialize(ICustomEventLibIosMig& customEventsInstance);
    /// Null until Initialize.
    static CustomEventsIosMigrator* Instance();

    explicit CustomEventsIosMigrator(ICustomEventLibIosMig& target) : _target(target) {}
    ICustomEventLibIosMig& CustomEventsInstance() const { return _target; }

    std::string MigrationKey() const override { return MigrationKeyName; }
    bool HasData() const override;
    void Migrate(bool deleteKey, bool force) override;
    void ClearMigrationKey() override;
    std::string GetStateString() const override;

protected:
    void OnMigrateDoubleKey(const std::string& key, std::optional<double> value) override;
    void OnMigrateIntKey(const std::string& key, std::optional<int> value) override;
    void OnMigrateStringKey(const std::string& key, const std::optional<std::string>& value) override;

private:
    void MigrateDispatchedEvents();

    ICustomEventLibIosMig& _target;
};

} // namespace Tessel
