/*
 * Keeps one analytics record per run: loaded at the first Get, from a file if there is one and
 * otherwise from the data cache, and written only by Save.
 */
#include "Tessel/Modules/Analytics/trackers/Data.h"

#include "Tessel/diagnostics/Debug.h"
#include "Tessel/persistence/DataCache.h"
#include "engine/Runtime.h"

namespace Tessel::AnalyticsSystem
{
namespace
{

using Engine::Files;

void LogFailureOf(const Engine::Action& step)
{
    try
    {
        step();
    }
    catch (const std::exception& error)
    {
        Debug::LogException(error);
    }
}

// A file that cannot be parsed stays where it is, but does not hide the stored record.
Data Load()
{
    std::optional<Data> record;
    LogFailureOf([&] {
        const Engine::Path file = Data::DataSavingPath();
        if (const std::string text = Files().Exists(file) ? Files().Read(file) : ""; !text.empty())
        {
            record = DataCache::Deserialize<std::optional<Data>>(text);
            // Removed only after parsing, since a throw above must leave the file in place.
            Files().Remove(file);
        }
    });
    if (!record)
        LogFailureOf([&] { record = DataCache::LoadData<Data>(Data::DataPrefsName); });
    return record.value_or(Data());
}

std::optional<Data>& Current()
{
    return Engine::PerRun<std::optional<Data>>();
}

} // namespace

Data& Data::Get()
{
    if (!Current())
        Current() = Load();
    return *Current();
}

void Data::Set(const Data& record)
{
    // Changes the record in memory only. A Set before the first Get means that nothing is loaded.
    Current() = record;
}

void Data::Save() const
{
    // A failed save is logged and not reported to the caller.
    LogFailureOf([this] { DataCache::SaveData(DataPrefsName, *this, true); });
}

} // namespace Tessel::AnalyticsSystem
