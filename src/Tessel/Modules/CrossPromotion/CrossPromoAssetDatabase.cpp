/*
 * Turns the asset's list of games into an ordered register with an index by id.
 */
#include "Tessel/Modules/CrossPromotion/CrossPromoAssetDatabase.h"

#include "Tessel/diagnostics/Debug.h"
#include "engine/io/Resources.h"

namespace Tessel
{

std::string GameEntry::ToString() const
{
    return fmt::format("{} ({})\n - IconName: {}\n - TrackId: {}\n - AppAction: {}", AppName, Id, IconName, TrackId,
                       AppAction);
}

CrossPromoAssetDatabase::CrossPromoAssetDatabase(std::vector<GameEntry> entries) : _register(std::move(entries))
{
    // The loop stops at the first bad id: with a, b, a, c the index holds a=0 and b=1, while
    // Entries() still has all four.
    for (const GameEntry& entry : _register)
        if (entry.IsEmpty() || !_positions.emplace(entry.Id, _positions.size()).second)
        {
            Debug::LogErrorFormat("Cross-promotion database: the id \"{}\" is empty or repeated", entry.Id);
            return;
        }
}

CrossPromoAssetDatabase CrossPromoAssetDatabase::Load(const std::string& assetName)
{
    using Asset = std::map<std::string, GameEntries>;
    // A missing asset becomes an empty map, in which [] creates an empty list, so both cases give
    // an empty database.
    return CrossPromoAssetDatabase(Engine::Resources::LoadAsset<Asset>(assetName).value_or(Asset())["register"]);
}

} // namespace Tessel
